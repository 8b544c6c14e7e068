/*
 * Runs the command line in process, with string streams as its standard streams, and offers
 * helpers that read what it printed: line splitting, finding a captioned value, and CSV parsing
 * through libcsv callbacks that gather cells into rows. UniqueTempPath builds per-process,
 * per-test file names. EndlessText is a stream buffer whose underflow refills a fresh block on
 * each read until a byte limit.
 */
#include "cli_test_support.h"

#include <csv.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <sstream>
#include <utility>

#include "cli/run.h"

namespace cli_test {

CliRun RunCli(const std::vector<std::string>& args, const std::string& input,
              rows::Language environment) {
  std::istringstream in(input);
  std::ostringstream out;
  std::ostringstream err;
  CliRun run;
  run.status = cli::Run(args, in, out, err, environment);
  run.out = out.str();
  run.err = err.str();
  return run;
}

std::vector<std::string> Lines(std::string_view text) {
  std::vector<std::string> lines;
  // A final '\n' adds no empty last line: "a\nb\n" gives {"a","b"}, "a\n\nb" keeps the empty
  // middle line, and empty text gives no lines.
  while (!text.empty()) {
    const auto end = text.find('\n');
    lines.emplace_back(text.substr(0, end));
    if (end == std::string_view::npos) break;
    text.remove_prefix(end + 1);
  }
  return lines;
}

std::optional<std::string> ValueAfterCaption(std::string_view report, std::string_view caption) {
  for (const std::string& line : Lines(report)) {
    // The blank must follow the caption directly, so a longer caption that merely starts with this
    // one does not match; a line of the caption and blanks only gives an empty value.
    if (line.size() > caption.size() && line.starts_with(caption) && line[caption.size()] == ' ') {
      const auto value = line.find_first_not_of(' ', caption.size());
      return value == std::string::npos ? std::string() : line.substr(value);
    }
  }
  return std::nullopt;
}

namespace {

struct CsvRows {
  std::vector<std::vector<std::string>> rows;
  std::vector<std::string> row;
};

void OnCell(void* bytes, std::size_t size, void* data) {
  static_cast<CsvRows*>(data)->row.emplace_back(static_cast<const char*>(bytes), size);
}

void OnRowEnd(int, void* data) {
  auto& rows = *static_cast<CsvRows*>(data);
  // The row is cleared after the move so the next row starts empty whatever the moved-from vector
  // holds.
  rows.rows.push_back(std::move(rows.row));
  rows.row.clear();
}

}  // namespace

std::vector<std::vector<std::string>> ParseCsv(std::string_view text) {
  csv_parser parser;
  csv_init(&parser, CSV_STRICT);
  CsvRows rows;
  csv_parse(&parser, text.data(), text.size(), OnCell, OnRowEnd, &rows);
  // csv_fini hands over the last row when the text does not end with a line end.
  csv_fini(&parser, OnCell, OnRowEnd, &rows);
  csv_free(&parser);
  return rows.rows;
}

std::string UniqueTempPath(std::string_view name) {
  const auto* test = testing::UnitTest::GetInstance()->current_test_info();
  std::string unique = testing::TempDir() + "boltlen-" + std::to_string(::getpid()) + "-";
  if (test) unique += std::string(test->test_suite_name()) + "." + test->name() + "-";
  // A parameterised test's names hold '/', which would name folders that do not exist.
  std::replace(unique.begin() + static_cast<std::ptrdiff_t>(testing::TempDir().size()),
               unique.end(), '/', '_');
  return unique + std::string(name);
}

EndlessText::EndlessText(std::string first, std::string repeated, std::size_t most)
    : first_(std::move(first)), repeated_(std::move(repeated)), most_(most) {}

std::streambuf::int_type EndlessText::underflow() {
  if (given_ >= most_) return traits_type::eof();
  buffer_.clear();
  if (given_ == 0) buffer_ = first_;
  while (buffer_.size() < (1 << 16)) buffer_ += repeated_;
  // Cut to the bytes still allowed: with most 70000, a second 65536-byte block is cut to 4464.
  buffer_.resize(std::min(buffer_.size(), most_ - given_));
  given_ += buffer_.size();
  setg(buffer_.data(), buffer_.data(), buffer_.data() + buffer_.size());
  return traits_type::to_int_type(buffer_.front());
}

}  // namespace cli_test
