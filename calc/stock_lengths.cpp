#include "stock_lengths.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "conversions.h"
#include "size_table.h"

namespace calc {

StockLengths StockLengthsFor(double minimum, double maximum, std::size_t sizeIndex) {
  StockLengths result;
  result.fullyThreaded = kFullyThreadedRanges.at(sizeIndex);
  if (!std::isfinite(minimum) || !std::isfinite(maximum)) return result;

  const auto first = std::lower_bound(kPreferredLengths.begin(), kPreferredLengths.end(), minimum,
                                      [](int length, double value) { return length < value; });
  const auto last = std::upper_bound(first, kPreferredLengths.end(), maximum,
                                     [](double value, int length) { return value < length; });
  if (first < last) {
    result.inRange = std::span<const int>(first, last);
    result.recommended = *first;
  } else if (first != kPreferredLengths.end()) {
    result.shortestAboveMinimum = *first;
  }
  return result;
}

std::optional<StockLengths> StockLengthsFor(const KeisanOutputs& outputs, std::size_t sizeIndex) {
  const auto minimum = StrictNumber(outputs.Labelminlh);
  const auto maximum = StrictNumber(outputs.Labelmaxlh);
  if (!minimum || !maximum || sizeIndex >= kSizeTable.size()) return std::nullopt;
  return StockLengthsFor(*minimum, *maximum, sizeIndex);
}

std::optional<StockLengths> StockLengthsFor(const KeisanOutputs& outputs,
                                            std::string_view sizeIndexText) {
  for (std::size_t index = 0; index < kSizeTable.size(); ++index) {
    if (IntegerText(static_cast<std::int16_t>(index)) == sizeIndexText)
      return StockLengthsFor(outputs, index);
  }
  return std::nullopt;
}

}  // namespace calc
