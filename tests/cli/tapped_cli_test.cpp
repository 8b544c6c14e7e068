// boltlen-calc --kind tapped: a bolt screwed into a tapped hole, for one joint and in bolt lists,
// and what it refuses.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "cli_test_support.h"
#include "joint_args.h"
#include "tests/shared/tapped_joints.h"

namespace {

using cli_test::ArgsOf;
using cli_test::Lines;
using cli_test::ParseCsv;
using cli_test::RunCli;
using cli_test::ValueAfterCaption;
using worked_joints::TappedJoint;
using Args = std::vector<std::string>;

std::string CaseName(const testing::TestParamInfo<TappedJoint>& info) {
  return info.param.name;
}

class TappedReportTest : public testing::TestWithParam<TappedJoint> {};

TEST_P(TappedReportTest, TextNamesEngagementAndDepth) {
  const TappedJoint& c = GetParam();
  const worked_joints::Results& e = c.expected;
  const auto run = RunCli(ArgsOf(c));
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.err, "");
  const std::vector<std::string> lines = Lines(run.out);
  ASSERT_FALSE(lines.empty());
  EXPECT_EQ(lines.front(), "めねじ（タップ穴）の場合");
  EXPECT_EQ(ValueAfterCaption(run.out, "L1 (mm)"), e.l1);
  EXPECT_EQ(ValueAfterCaption(run.out, "平＋SW厚合計  mm"), e.washerTotal);
  // The window's L2 and L3 captions never stand in a tapped joint's report.
  EXPECT_EQ(run.out.find("ネジ部"), std::string::npos) << run.out;
  EXPECT_EQ(run.out.find("L3 (mm)"), std::string::npos) << run.out;
  const bool shallow = c.tooShallow;
  EXPECT_EQ(run.out.find(worked_joints::kTooShallowMessage) != std::string::npos, shallow);
  if (shallow) {
    for (const char* caption : {"めねじ深さ", "ねじ込み長さ", "最小長さ", "最大長さ", "推奨長さ"})
      EXPECT_EQ(ValueAfterCaption(run.out, caption), std::nullopt) << caption;
    return;
  }
  EXPECT_EQ(ValueAfterCaption(run.out, "めねじ深さ"), e.l2);
  EXPECT_EQ(ValueAfterCaption(run.out, "ねじ込み長さ"), e.l3);
  EXPECT_EQ(ValueAfterCaption(run.out, "最小長さ"), e.min);
  EXPECT_EQ(ValueAfterCaption(run.out, "最大長さ"), e.max);
  const std::optional<std::string> recommended =
      *c.recommended
          ? std::optional<std::string>(std::string(c.recommended) + " mm（" + c.form + "）")
          : std::nullopt;
  EXPECT_EQ(ValueAfterCaption(run.out, "推奨長さ"), recommended);
  const std::string maximumRule =
      c.threadDepth ? "最大長さ：めねじ深さまで" : "最大長さ：めねじ深さの指定なし";
  EXPECT_NE(std::find(lines.begin(), lines.end(), maximumRule), lines.end()) << run.out;
}

std::string JsonText(const nlohmann::json& value) {
  return value.is_null() ? std::string() : value.dump();
}

TEST_P(TappedReportTest, JsonAddsMaterialAndFactor) {
  const TappedJoint& c = GetParam();
  const worked_joints::Results& e = c.expected;
  Args args = ArgsOf(c);
  args.insert(args.end(), {"--format", "json"});
  const auto run = RunCli(args);
  ASSERT_EQ(run.status, 0) << run.err;
  const auto json = nlohmann::ordered_json::parse(run.out);
  const std::vector<std::pair<const char*, const char*>> expected{
      {"total_thickness", e.total},
      {"washer_total", e.washerTotal},
      {"l1", e.l1},
      {"l2", e.l2},
      {"l3", e.l3},
      {"min_length", e.min},
      {"max_length", e.max},
      {"recommended_length", c.recommended},
      {"engagement_factor", c.factor}};
  for (const auto& [key, text] : expected) {
    ASSERT_TRUE(json.contains(key)) << key;
    EXPECT_EQ(JsonText(json[key]), text) << key;
  }
  EXPECT_EQ(json["material"], c.material ? c.material : "steel");
  if (c.tooShallow) {
    EXPECT_EQ(json["message"], std::string(worked_joints::kTooShallowMessage));
  } else {
    EXPECT_TRUE(json["message"].is_null());
  }
  // The other kinds' keys, in their order, then the tapped hole's two.
  std::vector<std::string> keys;
  for (const auto& item : json.items()) keys.push_back(item.key());
  EXPECT_EQ(keys, (std::vector<std::string>{
                      "total_thickness", "flat_washer_total", "spring_washer_total", "washer_total",
                      "l1", "l2", "l3", "min_length", "max_length", "message", "recommended_length",
                      "stock_lengths", "shortest_stock_length_above_minimum", "recommended_thread",
                      "longest_stock_length_below_minimum", "material", "engagement_factor"}));
}

INSTANTIATE_TEST_SUITE_P(WorkedJoints, TappedReportTest,
                         testing::ValuesIn(worked_joints::kTappedJoints), CaseName);

// The example, character for character.
TEST(TappedReportTest, M12SteelPlate10Report) {
  const auto run = RunCli({"--size", "M12", "--kind", "tapped", "--plate", "10"});
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.out,
            "めねじ（タップ穴）の場合\n"
            "ボルトサイズ          M12\n"
            "ピッチ並目            1.75\n"
            "締める厚さ 1 (mm)     10\n"
            "平W 枚数              1\n"
            "平W厚/枚  mm          2.5\n"
            "スプリング W 枚数     1\n"
            "SW厚/枚  mm           3\n"
            "締める厚さ計          10\n"
            "平W厚合計  mm         2.5\n"
            "SW厚合計  mm          3\n"
            "平＋SW厚合計  mm      5.5\n"
            "L1 (mm)               15.5\n"
            "めねじ深さ            \n"
            "ねじ込み長さ          12\n"
            "最小長さ              27.5\n"
            "最大長さ              \n"
            "最小長さ：ねじ込み長さ＝呼び径×1.0（鋼）で計算\n"
            "最大長さ：めねじ深さの指定なし\n"
            "推奨長さ              30 mm（全ねじ）\n"
            "規格長さ              30（全ねじ）\n");
}

struct RefusalCase {
  const char* name;
  Args args;
  std::vector<std::string> named;  // texts the error line must contain
};

void PrintTo(const RefusalCase& c, std::ostream* os) {
  *os << c.name;
}

class TappedRefusalTest : public testing::TestWithParam<RefusalCase> {};

TEST_P(TappedRefusalTest, OneLineNamingOptionAndValue) {
  const RefusalCase& c = GetParam();
  const auto run = RunCli(c.args, {}, rows::Language::kEnglish);
  EXPECT_EQ(run.status, 2);
  EXPECT_EQ(run.out, "");
  ASSERT_EQ(Lines(run.err).size(), 1u) << run.err;
  EXPECT_TRUE(run.err.starts_with("boltlen-calc: ")) << run.err;
  for (const std::string& text : c.named)
    EXPECT_NE(run.err.find(text), std::string::npos) << run.err;
}

const Args kTapped{"--size", "M12", "--kind", "tapped", "--plate", "10"};

Args Tapped(std::initializer_list<std::string> more) {
  Args args = kTapped;
  args.insert(args.end(), more);
  return args;
}

INSTANTIATE_TEST_SUITE_P(
    CommandLines, TappedRefusalTest,
    testing::Values(
        RefusalCase{"UnknownMaterial",
                    Tapped({"--material", "wood"}),
                    {"--material", "'wood'", "steel, cast-iron or aluminium"}},
        RefusalCase{"EngagementZero", Tapped({"--engagement", "0"}), {"--engagement", "'0'"}},
        RefusalCase{
            "EngagementNegative", Tapped({"--engagement", "-12"}), {"--engagement", "'-12'"}},
        RefusalCase{
            "EngagementNotANumber", Tapped({"--engagement", "12mm"}), {"--engagement", "'12mm'"}},
        RefusalCase{"ThreadDepthZero", Tapped({"--thread-depth", "0"}), {"--thread-depth", "'0'"}},
        RefusalCase{
            "ThreadDepthNegative", Tapped({"--thread-depth", "-1"}), {"--thread-depth", "'-1'"}},
        RefusalCase{"ThreadDepthBeyondRange",
                    Tapped({"--thread-depth", "1e999"}),
                    {"--thread-depth", "'1e999'"}},
        RefusalCase{"MaterialWithTheHexNut",
                    {"--size", "M12", "--plate", "10", "--material", "steel"},
                    {"--material", "'steel'", "tapped"}},
        RefusalCase{"EngagementWithTheCapNut",
                    {"--size", "M12", "--kind", "cap", "--engagement", "12"},
                    {"--engagement", "'12'", "tapped"}},
        RefusalCase{"ThreadDepthWithTheCutAnchor",
                    {"--size", "M12", "--kind", "anchor", "--thread-depth", "20"},
                    {"--thread-depth", "'20'", "tapped"}},
        RefusalCase{"MaterialTwice",
                    Tapped({"--material", "steel", "--material", "aluminium"}),
                    {"--material", "'steel'", "'aluminium'"}},
        RefusalCase{"ThreadDepthBesideBatch",
                    {"--batch", "-", "--thread-depth", "20"},
                    {"--thread-depth", "--batch"}}),
    [](const testing::TestParamInfo<RefusalCase>& info) { return std::string(info.param.name); });

TEST(TappedHelpTest, DocumentsTheKindAndItsOptions) {
  const auto run = RunCli({"--help"});
  EXPECT_EQ(run.status, 0);
  for (const char* text : {"tapped", "--material", "--engagement", "--thread-depth", "cast-iron",
                           "aluminium", "material,engagement,thread_depth"}) {
    EXPECT_NE(run.out.find(text), std::string::npos) << text;
  }
}

// Output columns by name.
std::string Cell(const std::vector<std::vector<std::string>>& table, std::size_t row,
                 const std::string& column) {
  const auto& header = table.at(0);
  const auto at = std::find(header.begin(), header.end(), column);
  if (at == header.end()) {
    ADD_FAILURE() << "no column " << column;
    return {};
  }
  return table.at(row + 1).at(static_cast<std::size_t>(at - header.begin()));
}

// A bolt list with every kind, the tapped hole's columns and bad rows among good ones.
struct ListRow {
  const char* name;
  const char* row;
  const char* l3;
  const char* min;
  const char* max;
  const char* recommended;
  const char* message;
  const char* error;  // a text the error must contain; empty for none
};

const std::vector<ListRow>& MixedRows() {
  static const std::vector<ListRow> rows{
      {"HexNut", "M12,hex,10,12,,,,,,,,", "15.25", "45.25", "81.5", "50", "", ""},
      {"CapNut", "M12,cap,10,12,,,,,,,,", "15", "35.25", "45", "40", "", ""},
      {"CutAnchor", "M12,anchor,10,12,,,,,,,,", "37.5", "38", "65", "40", "", ""},
      {"TappedDefaults", "M12,tapped,10,,,,,,,,,", "12", "27.5", "", "30", "", ""},
      {"TappedCastIronDepth", "M12,tapped,10,,,,,,,cast-iron,,24", "18", "33.5", "39.5", "35", "",
       ""},
      {"TappedGivenEngagement", "M12,tapped,10,,,,,,,aluminium,15,", "15", "30.5", "", "35", "",
       ""},
      {"TappedTooShallow", "M12,tapped,10,,,,,,,,,10", "", "", "", "",
       "めねじ深さがねじ込み長さより浅いです。", ""},
      {"UnknownMaterial", "M12,tapped,10,,,,,,,wood,,", "", "", "", "", "", "material: 'wood'"},
      {"ZeroEngagement", "M12,tapped,10,,,,,,,,0,", "", "", "", "", "", "engagement: '0'"},
      {"NegativeDepth", "M12,tapped,10,,,,,,,,,-5", "", "", "", "", "", "thread_depth: '-5'"},
      {"MaterialOnAHexNut", "M12,hex,10,,,,,,,steel,,", "", "", "", "", "", "material: 'steel'"},
      {"NineCellsInATwelveColumnList", "M12,hex,10,12,,,,,", "", "", "", "", "", "column count"},
      {"RowAfterTheBadOnesStillComputed", "M8,tapped,6,4,,,,,,,,12", "8", "21.6", "25.6", "25", "",
       ""},
  };
  return rows;
}

TEST(TappedBoltListTest, EveryKindAndBadRowsMixed) {
  std::string list =
      "size,kind,plate1,plate2,plate3,flat_washers,flat_washer_thickness,spring_washers,"
      "spring_washer_thickness,material,engagement,thread_depth\n";
  for (const ListRow& row : MixedRows()) list += std::string(row.row) + "\n";
  const auto run = RunCli({"--batch", "-"}, list);
  EXPECT_EQ(run.status, 1);
  const auto table = ParseCsv(run.out);
  ASSERT_EQ(table.size(), MixedRows().size() + 1) << run.out;
  EXPECT_EQ(table[0].size(), 1u + 12 + 15 + 1);
  std::size_t errors = 0;
  for (std::size_t i = 0; i < MixedRows().size(); ++i) {
    const ListRow& c = MixedRows()[i];
    SCOPED_TRACE(c.name);
    EXPECT_EQ(Cell(table, i, "l3"), c.l3);
    EXPECT_EQ(Cell(table, i, "min_length"), c.min);
    EXPECT_EQ(Cell(table, i, "max_length"), c.max);
    EXPECT_EQ(Cell(table, i, "recommended_length"), c.recommended);
    EXPECT_EQ(Cell(table, i, "message"), c.message);
    const std::string error = Cell(table, i, "error");
    EXPECT_EQ(error.empty(), std::string(c.error).empty()) << error;
    EXPECT_NE(error.find(c.error), std::string::npos) << error;
    if (*c.error) ++errors;
  }
  EXPECT_EQ(Lines(run.err).size(), errors) << run.err;
}

// One optional column is enough to echo all twelve; the others take their defaults.
TEST(TappedBoltListTest, AnyOptionalColumnEchoesAllTwelve) {
  const auto run = RunCli({"--batch", "-", "--format", "json"},
                          "thread_depth,size,kind,plate1,plate2,plate3,flat_washers,"
                          "flat_washer_thickness,spring_washers,spring_washer_thickness\n"
                          "20,M12,tapped,10,,,,,,\n");
  ASSERT_EQ(run.status, 0) << run.err;
  const auto rows = nlohmann::json::parse(run.out);
  ASSERT_EQ(rows.size(), 1u);
  EXPECT_EQ(rows[0]["material"], "");
  EXPECT_EQ(rows[0]["engagement"], "");
  EXPECT_EQ(rows[0]["thread_depth"], "20");
  EXPECT_EQ(rows[0]["max_length"].dump(), "35.5");
  EXPECT_EQ(rows[0]["recommended_length"].dump(), "30");
}

// Without the optional columns a list's output is exactly what it always was.
TEST(TappedBoltListTest, ListWithoutTheNewColumnsKeepsItsOutput) {
  const auto run = RunCli({"--batch", "-"},
                          "size,kind,plate1,plate2,plate3,flat_washers,flat_washer_thickness,"
                          "spring_washers,spring_washer_thickness\nM12,hex,10,12,,,,,\n");
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.out,
            "line,size,kind,plate1,plate2,plate3,flat_washers,flat_washer_thickness,spring_washers,"
            "spring_washer_thickness,total_thickness,flat_washer_total,spring_washer_total,"
            "washer_total,l1,l2,l3,min_length,max_length,message,recommended_length,stock_lengths,"
            "shortest_stock_length_above_minimum,recommended_thread,longest_stock_length_below_"
            "minimum,error\n"
            "2,M12,hex,10,12,,,,,,22,5,3,8,30,10,15.25,45.25,81.5,,50,50FP 55FP 60F 65F 70F 80F,,"
            "full-or-part,,\n");
}

}  // namespace
