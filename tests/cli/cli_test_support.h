#pragma once

// Running boltlen-calc inside the test process, and reading what it printed.

#include <cstddef>
#include <optional>
#include <streambuf>
#include <string>
#include <string_view>
#include <vector>

#include "rows/language.h"

namespace cli_test {

// The results of a joint, in the order a bolt list's columns and a report's JSON keys give them.
inline const std::vector<std::string> kResultNames{"total_thickness",
                                                   "flat_washer_total",
                                                   "spring_washer_total",
                                                   "washer_total",
                                                   "l1",
                                                   "l2",
                                                   "l3",
                                                   "min_length",
                                                   "max_length",
                                                   "message",
                                                   "recommended_length",
                                                   "stock_lengths",
                                                   "shortest_stock_length_above_minimum",
                                                   "recommended_thread",
                                                   "longest_stock_length_below_minimum"};

struct CliRun {
  int status = -1;
  std::string out;
  std::string err;
};

// Runs the command line as the executable does, with the given standard input, in an environment
// that asks for the given language (Japanese, whatever the developer's own asks for).
CliRun RunCli(const std::vector<std::string>& args, const std::string& input = {},
              rows::Language environment = rows::Language::kJapanese);

// The value printed after a caption in the text report: the rest of the line that starts with
// the caption followed by a blank. Unset when no line has the caption.
std::optional<std::string> ValueAfterCaption(std::string_view report, std::string_view caption);

// Rows of a CSV text, read with libcsv, independently of the bolt list reader under test.
std::vector<std::vector<std::string>> ParseCsv(std::string_view text);

std::vector<std::string> Lines(std::string_view text);

// A file name in the test temporary folder that no other test process uses: ctest runs the
// tests of this suite as parallel processes.
std::string UniqueTempPath(std::string_view name);

// A stream that never ends as far as a reader can tell: its first text, then another text again
// and again, until most bytes have been given, so that a run that would read for ever fails a
// test instead of hanging it. Given() tells how far the reader got.
class EndlessText : public std::streambuf {
 public:
  EndlessText(std::string first, std::string repeated, std::size_t most);
  std::size_t Given() const { return given_; }

 protected:
  int_type underflow() override;

 private:
  std::string first_;
  std::string repeated_;
  std::size_t most_;
  std::size_t given_ = 0;
  std::string buffer_;
};

}  // namespace cli_test
