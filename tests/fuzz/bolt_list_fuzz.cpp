// Properties of the bolt list reader on arbitrary bytes, checked by libFuzzer: no crash, exit
// status 0, 1 or 2 only, each line after the header that is not blank gives exactly one row
// numbered with it, the same records whether unquoted lines are split directly or parsed, no cell
// that needs quotes in a record read as unquoted, a record read as joined that is its cells joined
// by commas, one clean line on standard error per failed row or refusal, JSON output that
// parses, the same output in both languages, the Excel CSV the same bytes after its byte order
// mark, the same output from blocks full by bytes as from blocks full by rows, and, under a line
// limit short enough for a fuzzed line to pass, still a plain exit status, one row per failed
// line and one clean line for each on standard error.

#include <csv.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "../cli/expected_row_lines.h"
#include "cli/batch.h"
#include "cli/csv_records.h"

namespace {

[[noreturn]] void Fail(const char* what, std::string_view detail) {
  std::fprintf(stderr, "property broken: %s\n%.*s\n", what, static_cast<int>(detail.size()),
               detail.data());
  std::abort();
}

struct CsvRows {
  std::vector<std::vector<std::string>> rows;
  std::vector<std::string> row;
};

void OnCell(void* bytes, std::size_t size, void* data) {
  static_cast<CsvRows*>(data)->row.emplace_back(static_cast<const char*>(bytes), size);
}

void OnRowEnd(int, void* data) {
  auto& rows = *static_cast<CsvRows*>(data);
  rows.rows.push_back(std::move(rows.row));
  rows.row.clear();
}

// The output read back with a plain strict CSV reader, not the one under test.
std::vector<std::vector<std::string>> ParseCsv(std::string_view text) {
  csv_parser parser;
  csv_init(&parser, CSV_STRICT | CSV_STRICT_FINI);
  CsvRows rows;
  if (csv_parse(&parser, text.data(), text.size(), OnCell, OnRowEnd, &rows) != text.size() ||
      csv_fini(&parser, OnCell, OnRowEnd, &rows) != 0)
    Fail("the CSV output does not read back", text);
  csv_free(&parser);
  return rows.rows;
}

// Whole lines of printable text: no escape sequence or NUL of the input reaches the terminal.
std::size_t CleanLines(std::string_view err) {
  if (!err.empty() && err.back() != '\n') Fail("standard error ends inside a line", err);
  std::size_t lines = 0;
  for (const char c : err) {
    const auto byte = static_cast<unsigned char>(c);
    if (c == '\n') {
      ++lines;
    } else if (byte < 0x20 || byte == 0x7F) {
      Fail("a control character on standard error", err);
    }
  }
  return lines;
}

// Every record as one string, to compare the two ways of splitting lines.
class RecordText final : public cli::CsvRecordSink {
 public:
  bool Record(const cli::CsvRecord& record) override {
    // The writer echoes the cells of a record read as unquoted without looking at them.
    if (record.unquoted) {
      for (const std::string_view cell : record.cells) {
        const bool blankEnd = !cell.empty() && (cell.front() == ' ' || cell.front() == '\t' ||
                                                cell.back() == ' ' || cell.back() == '\t');
        if (blankEnd || cell.find_first_of(",\"\r\n") != std::string_view::npos)
          Fail("a record read as unquoted holds a cell that needs quotes", cell);
      }
    }
    // And it echoes the line of a record read as joined in place of its cells.
    if (record.joined) {
      std::string joined;
      for (std::size_t i = 0; i < record.cells.size(); ++i) {
        if (i > 0) joined += ',';
        joined += record.cells[i];
      }
      if (record.cells.size() != record.cellCount || joined != record.bytes)
        Fail("a record read as joined is not its cells joined by commas", record.bytes);
    }
    text += std::to_string(record.line) + ' ' + std::to_string(record.cellCount) + ' ';
    text += record.problem;
    for (const std::string_view cell : record.cells) {
      text += '\0';
      text += std::to_string(cell.size()) + ':';
      text += cell;
    }
    text += '\n';
    return true;
  }
  std::string text;
};

std::string Records(const std::string& list, cli::LineSplitting splitting) {
  std::istringstream in(list);
  RecordText sink;
  cli::ReadCsvRecords(in, sink, splitting);
  return sink.text;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string list(reinterpret_cast<const char*>(data), size);
  const std::vector<std::size_t> expected = cli_test::ExpectedRowLines(list);
  if (Records(list, cli::LineSplitting::kDirectWhereUnquoted) !=
      Records(list, cli::LineSplitting::kParserOnly))
    Fail("splitting lines directly gives other records than the parser", list);

  struct Variant {
    cli::Format format;
    cli::Language language;
  };
  std::string textOutput;  // of the first variant
  for (const Variant variant : {Variant{cli::Format::kText, cli::Language::kJapanese},
                                Variant{cli::Format::kText, cli::Language::kEnglish},
                                Variant{cli::Format::kExcel, cli::Language::kJapanese},
                                Variant{cli::Format::kJson, cli::Language::kJapanese}}) {
    const cli::Format format = variant.format;
    std::istringstream in(list);
    std::ostringstream out;
    std::ostringstream err;
    const int status = cli::RunBatch(in, out, err, {format, variant.language}, 0);
    const std::size_t errorLines = CleanLines(err.str());
    if (status == 2) {
      if (!out.str().empty()) Fail("a refused list wrote output", out.str());
      if (errorLines != 1) Fail("a refusal is not one line", err.str());
      continue;
    }
    if (status != 0 && status != 1) Fail("an exit status other than 0, 1 or 2", err.str());
    if (format == cli::Format::kText && variant.language == cli::Language::kJapanese) {
      textOutput = out.str();
    } else if (format == cli::Format::kText && out.str() != textOutput) {
      Fail("the CSV differs between the languages", out.str());
    } else if (format == cli::Format::kExcel &&
               out.str() != std::string(cli::kUtf8ByteOrderMark) + textOutput) {
      Fail("the Excel CSV is not the CSV after a byte order mark", out.str());
    }

    std::vector<std::size_t> lines;
    std::size_t failed = 0;
    if (format != cli::Format::kJson) {
      const auto rows = ParseCsv(std::string_view(out.str()).substr(
          format == cli::Format::kExcel ? cli::kUtf8ByteOrderMark.size() : 0));
      if (rows.empty()) Fail("no header row in the output", out.str());
      for (std::size_t i = 1; i < rows.size(); ++i) {
        if (rows[i].size() != rows[0].size()) Fail("a row with another column count", out.str());
        lines.push_back(std::stoul(rows[i].front()));
        if (!rows[i].back().empty()) ++failed;
      }
    } else {
      const auto rows = nlohmann::json::parse(out.str(), nullptr, false);
      if (!rows.is_array()) Fail("the JSON output is no array", out.str());
      for (const auto& row : rows) {
        lines.push_back(row.at("line").get<std::size_t>());
        if (!row.at("error").is_null()) ++failed;
      }
    }
    if (lines != expected) Fail("the rows are not the lines after the header", out.str());
    if (errorLines != failed) Fail("not one line on standard error per failed row", err.str());
    if (status != (failed > 0 ? 1 : 0)) Fail("the exit status does not match the rows", err.str());
  }

  const auto run = [&](const cli::BatchLimits& limits) {
    std::istringstream in(list);
    std::ostringstream out;
    std::ostringstream err;
    const int status =
        cli::RunBatch(in, out, err, {cli::Format::kText, cli::Language::kEnglish}, 0, limits);
    return std::tuple(status, out.str(), err.str());
  };
  // Blocks of a few bytes, as a list of long lines makes them.
  const auto byRows = run({});
  if (run({cli::kMaxLineBytes, {512, 16, 64}}) != byRows)
    Fail("blocks full by bytes give another output", std::get<1>(byRows));

  // Lines past a short limit: each is refused as too long, the header with the whole list.
  const auto [status, out, err] = run({48, {512, 16, 64}});
  const std::size_t errorLines = CleanLines(err);
  if (status == 2) {
    if (!out.empty()) Fail("a refused list wrote output under a short line limit", out);
    if (errorLines != 1) Fail("a refusal is not one line under a short line limit", err);
  } else {
    if (status != 0 && status != 1) Fail("an exit status other than 0, 1 or 2", err);
    const auto rows = ParseCsv(out);
    std::size_t failed = 0;
    for (std::size_t i = 1; i < rows.size(); ++i) {
      if (rows[i].size() != rows[0].size()) Fail("a row with another column count", out);
      if (!rows[i].back().empty()) ++failed;
    }
    if (errorLines != failed) Fail("not one line on standard error per failed row", err);
  }
  return 0;
}
