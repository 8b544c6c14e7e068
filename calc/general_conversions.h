#pragma once

// The conversions of conversions.h for every text and every value, without the shortcut for
// short decimals that conversions.cpp tries first. The shortcut must give the same result
// wherever it answers; keeping these callable lets the tests and the fuzzer hold it to that.

#include <optional>
#include <string>
#include <string_view>

namespace calc {

double GeneralLeadingNumber(std::string_view text);
std::optional<double> GeneralStrictNumber(std::string_view text);
std::string GeneralNumberText(double value);

}  // namespace calc
