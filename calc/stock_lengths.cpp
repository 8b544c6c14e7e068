#include "stock_lengths.h"

#include <array>
#include <cmath>
#include <cstdint>

#include "conversions.h"
#include "size_table.h"

namespace calc {
namespace {

// The minimum and maximum as shown are short plain decimals such as "45.25". For those, m / 10^k
// with m below 2^53 and k at most 22 divides two exact doubles and rounds once, so it is the
// value the full conversion gives, at a fraction of its cost over a long bolt list. Any other
// text takes the full conversion.
std::optional<double> ShownNumber(std::string_view text) {
  static constexpr std::array<double, 16> kPowersOfTen{
      1e0, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};
  constexpr int kMaxDigits = 15;
  std::uint64_t mantissa = 0;
  int digits = 0;
  int fractionDigits = -1;  // -1 before the point
  for (const char c : text) {
    if (c >= '0' && c <= '9') {
      if (++digits > kMaxDigits) return StrictNumber(text);
      mantissa = mantissa * 10 + static_cast<std::uint64_t>(c - '0');
      if (fractionDigits >= 0) ++fractionDigits;
    } else if (c == '.' && fractionDigits < 0) {
      fractionDigits = 0;
    } else {
      return StrictNumber(text);
    }
  }
  if (digits == 0) return StrictNumber(text);
  return static_cast<double>(mantissa) /
         kPowersOfTen[static_cast<std::size_t>(fractionDigits < 0 ? 0 : fractionDigits)];
}

// For every whole k up to the longest length, the index of the first preferred length of at least
// k mm. The lengths are whole millimetres, so the first one at or above a value is the first one
// at or above the value rounded up; a table spares the binary searches their mispredicted
// branches, which a long bolt list pays for on every row.
constexpr auto kFirstAtLeast = [] {
  std::array<std::uint8_t, kPreferredLengths.back() + 1> first{};
  std::size_t i = 0;
  for (std::size_t k = 0; k < first.size(); ++k) {
    while (kPreferredLengths[i] < static_cast<int>(k)) ++i;
    first[k] = static_cast<std::uint8_t>(i);
  }
  return first;
}();

// The first preferred length at or above a finite value, as an index; the count when none is.
std::size_t FirstAtLeast(double value) {
  if (value <= 0) return 0;
  if (value > kPreferredLengths.back()) return kPreferredLengths.size();
  auto k = static_cast<std::size_t>(value);
  if (static_cast<double>(k) < value) ++k;  // rounded up
  return kFirstAtLeast[k];
}

// The first preferred length above a finite value, as an index; the count when none is.
std::size_t FirstAbove(double value) {
  if (value < 0) return 0;
  if (value >= kPreferredLengths.back()) return kPreferredLengths.size();
  return kFirstAtLeast[static_cast<std::size_t>(value) + 1];  // the whole mm above, rounded down
}

}  // namespace

StockLengths StockLengthsFor(double minimum, double maximum, std::size_t sizeIndex) {
  StockLengths result;
  result.fullyThreaded = kFullyThreadedRanges.at(sizeIndex);
  if (!std::isfinite(minimum) || !std::isfinite(maximum)) return result;

  const auto first = kPreferredLengths.begin() + FirstAtLeast(minimum);
  const auto last = kPreferredLengths.begin() + FirstAbove(maximum);
  if (first < last) {
    result.inRange = std::span<const int>(first, last);
    result.recommended = *first;
  } else if (first != kPreferredLengths.end()) {
    result.shortestAboveMinimum = *first;
  }
  return result;
}

StockLengths StockLengthsAbove(double minimum, std::size_t sizeIndex) {
  StockLengths result;
  result.fullyThreaded = kFullyThreadedRanges.at(sizeIndex);
  if (!std::isfinite(minimum)) return result;
  const auto first = kPreferredLengths.begin() + FirstAtLeast(minimum);
  if (first != kPreferredLengths.end()) {
    result.inRange = std::span<const int>(first, 1);
    result.recommended = *first;
  }
  return result;
}

std::optional<StockLengths> StockLengthsFor(const KeisanOutputs& outputs, std::size_t sizeIndex) {
  if (sizeIndex >= kSizeTable.size()) return std::nullopt;
  if (!outputs.Labelminlh.empty() && outputs.Labelmaxlh.empty()) {
    const auto minimum = ShownNumber(outputs.Labelminlh);
    if (!minimum) return std::nullopt;
    return StockLengthsAbove(*minimum, sizeIndex);
  }
  const auto minimum = ShownNumber(outputs.Labelminlh);
  const auto maximum = ShownNumber(outputs.Labelmaxlh);
  if (!minimum || !maximum || sizeIndex >= kSizeTable.size()) return std::nullopt;
  return StockLengthsFor(*minimum, *maximum, sizeIndex);
}

}  // namespace calc
