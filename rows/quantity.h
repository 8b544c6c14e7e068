#pragma once

// How many of a joint's bolt to order: the last column of a saved order list. The window's spin
// box and a list read back from a file hold to the same range, so the rule lives here once.

#include <optional>
#include <string>
#include <string_view>

#include "language.h"

namespace rows {

inline constexpr int kMinQuantity = 1;
inline constexpr int kMaxQuantity = 99999;

// The quantity a cell gives: a whole number from 1 to 99,999 in ASCII or full-width digits,
// blanks around it allowed; none when the cell does not read as one.
// An empty cell gives 1, the quantity a joint has when none is written, as every other empty
// cell of a list takes its default; a cell of blanks alone is not empty and gives none, as a plate
// of blanks alone is not a number. Blanks are spaces, tabs and the ideographic space (U+3000).
// No sign, point, exponent or thousands separator: "+5", "5.0", "1e3" and "1,000" give none.
std::optional<int> QuantityValue(std::string_view cell);

// Why a quantity cell does not read, as a row's error (English) or standard error tells it.
// Only for a cell that QuantityValue refuses.
std::string QuantityErrorText(std::string_view cell, Language language);

}  // namespace rows
