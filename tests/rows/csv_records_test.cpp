// Lines without quotes are split without the CSV parser; every record, cell and problem must
// come out as the parser gives them.

#include "rows/csv_records.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace {

struct Kept {
  std::size_t line;
  std::vector<std::string> cells;
  std::size_t cellCount;
  std::string problem;
  friend bool operator==(const Kept&, const Kept&) = default;
  friend void PrintTo(const Kept& k, std::ostream* os) {
    *os << "line " << k.line << " (" << k.cellCount << " cells";
    for (const auto& cell : k.cells) *os << " [" << cell << "]";
    *os << ") " << k.problem;
  }
};

class Collect final : public rows::CsvRecordSink {
 public:
  bool Record(const rows::CsvRecord& record) override {
    records.push_back({record.line,
                       {record.cells.begin(), record.cells.end()},
                       record.cellCount,
                       std::string(record.problem)});
    return true;
  }
  std::vector<Kept> records;
};

std::vector<Kept> Read(const std::string& text, rows::LineSplitting splitting) {
  std::istringstream in(text);
  Collect sink;
  EXPECT_TRUE(rows::ReadCsvRecords(in, sink, splitting));
  return sink.records;
}

struct SplitCase {
  const char* name;
  std::string text;
  friend void PrintTo(const SplitCase& c, std::ostream* os) { *os << c.name; }
};

// The reader looks for the end of a cell eight characters at a time: a comma, blank, tab,
// carriage return or quote at any place in a long run of letters.
std::string EachSpecialAtEachOffset() {
  std::string text;
  for (const char special : {',', ' ', '\t', '\r', '"', '+', '-'}) {
    for (std::size_t at = 0; at < 20; ++at) {
      std::string line(20, 'x');
      line[at] = special;
      text += line + ",y\n";
    }
  }
  return text;
}

class DirectSplitTest : public testing::TestWithParam<SplitCase> {};

TEST_P(DirectSplitTest, GivesTheParsersRecords) {
  const auto parsed = Read(GetParam().text, rows::LineSplitting::kParserOnly);
  ASSERT_FALSE(parsed.empty());
  EXPECT_EQ(Read(GetParam().text, rows::LineSplitting::kDirectWhereUnquoted), parsed);
}

INSTANTIATE_TEST_SUITE_P(
    Lines, DirectSplitTest,
    testing::Values(
        SplitCase{"plain_rows", "size,kind\nM12,hex\nM8,cap\n"},
        SplitCase{"blanks_and_tabs_around_cells", " M12 ,\thex\t, 1 0 \n"},
        SplitCase{"empty_cells", ",,\n,\n"}, SplitCase{"blank_lines", "a\n\n   \n\t\nb\n"},
        SplitCase{"blanks_then_a_comma", "  ,  \n"}, SplitCase{"crlf", "a,b\r\nc,d\r\n\r\n"},
        SplitCase{"carriage_returns_inside", "a\r,b\nc\r\r\n\r\r\n"},
        SplitCase{"more_cells_than_kept", std::string(40, ',') + "x\n"},
        SplitCase{"last_line_without_feed", "a,b\nc,d"},
        SplitCase{"quoted_lines_between", "a,b\n\"x,y\",z\nc, d\n\"open\nnext,row\n"},
        SplitCase{"stray_quote", "a,b\"c\nd,e\n"}, SplitCase{"non_ascii", "Ｍ１２,六角\n"},
        SplitCase{"long_cells", "abcdefgh,ijklmnopq,r\n0123456789abcdef0123, 1234567 ,x\n"},
        SplitCase{"long_non_ascii_cells", "ＭＭＭ１２,六角ナット１種の場合,x\n"},
        SplitCase{"each_special_at_each_offset", EachSpecialAtEachOffset()}),
    [](const auto& info) { return std::string(info.param.name); });

struct FlagCase {
  const char* name;
  std::string line;
  bool unquoted;
  bool joined;
  friend void PrintTo(const FlagCase& c, std::ostream* os) { *os << c.name; }
};

class RecordFlagsTest : public testing::TestWithParam<FlagCase> {};

// The writer copies the cells of a record read as unquoted without a look for what needs quotes,
// and the whole line of a record read as joined in place of its cells.
TEST_P(RecordFlagsTest, SayWhatTheLineHolds) {
  struct Flags final : rows::CsvRecordSink {
    bool Record(const rows::CsvRecord& record) override {
      unquoted = record.unquoted;
      joined = record.joined;
      bytes = record.bytes;
      return true;
    }
    bool unquoted = false;
    bool joined = false;
    std::string bytes;
  } sink;
  std::istringstream in(GetParam().line);
  ASSERT_TRUE(rows::ReadCsvRecords(in, sink));
  EXPECT_EQ(sink.unquoted, GetParam().unquoted);
  EXPECT_EQ(sink.joined, GetParam().joined);
  if (sink.joined) {
    EXPECT_EQ(sink.bytes + '\n', GetParam().line);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Lines, RecordFlagsTest,
    testing::Values(FlagCase{"plain", "M12,hex,10\n", true, true},
                    FlagCase{"empty_cells", "M12,,,\n", true, true},
                    FlagCase{"blanks_trimmed", " M12 , hex\n", true, false},
                    FlagCase{"tab_trimmed", "M12,hex\t\n", true, false},
                    FlagCase{"blank_inside_kept", "M12,h x\n", true, true},
                    FlagCase{"more_cells_than_kept",
                             std::string(rows::kMaxKeptCells + 4, ',') + "\n", true, false},
                    FlagCase{"carriage_return_in_a_cell", "M12,he\rx\n", false, true},
                    FlagCase{"carriage_return_after_eight", "M12,hexhexhex\r,1\n", false, true},
                    FlagCase{"quoted_cell", "M12,\"hex\"\n", false, false}),
    [](const auto& info) { return std::string(info.param.name); });

// Lines across the reader's 64 KiB blocks, some cut at the carriage return of CR LF.
TEST(DirectSplit, LinesAcrossBlocksGiveTheParsersRecords) {
  std::string text;
  for (int i = 0; text.size() < 200'000; ++i) {
    text += 'M';
    text += std::to_string(i);
    text += i % 7 == 0 ? ",\"q\"" : ", x ";
    text += i % 3 ? "\r\n" : "\n";
  }
  const auto parsed = Read(text, rows::LineSplitting::kParserOnly);
  ASSERT_GT(parsed.size(), 10'000u);
  EXPECT_EQ(Read(text, rows::LineSplitting::kDirectWhereUnquoted), parsed);
}

}  // namespace
