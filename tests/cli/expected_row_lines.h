#pragma once

// The line numbers a bolt list's rows must carry, worked out apart from the reader under test:
// lines end at LF, a CR right before it belongs to the line end, a line of blanks (spaces and
// tabs) gives no row, and the first line that is not blank is the header. Shared by the tests
// and the fuzzer.

#include <cstddef>
#include <string_view>
#include <vector>

namespace cli_test {

inline std::vector<std::size_t> ExpectedRowLines(std::string_view list) {
  constexpr std::string_view kBom = "\xEF\xBB\xBF";
  if (list.starts_with(kBom)) list.remove_prefix(kBom.size());
  std::vector<std::size_t> numbers;
  bool headerSeen = false;
  for (std::size_t number = 1; !list.empty(); ++number) {
    const std::size_t end = list.find('\n');
    std::string_view line = list.substr(0, end);
    list.remove_prefix(end == std::string_view::npos ? list.size() : end + 1);
    if (end != std::string_view::npos && line.ends_with('\r')) line.remove_suffix(1);
    if (line.find_first_not_of(" \t") == std::string_view::npos) continue;
    if (headerSeen) numbers.push_back(number);
    headerSeen = true;
  }
  return numbers;
}

}  // namespace cli_test
