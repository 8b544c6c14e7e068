#pragma once

// Conversions between the texts shown in the window and numbers. Every value travels between
// fields as text, so these four decide what the user reads. All texts are UTF-8.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace calc {

// Both readers take the full-width characters a Japanese input method types as their ASCII
// counterparts: the digits ０ to ９, "．", "＋", "－" and "−" (U+2212), "Ｅ" and "ｅ", and the
// ideographic space U+3000 as a blank. "１２．５" reads as 12.5.

// Lenient: skips blanks, tabs and line breaks anywhere, reads an optional sign, digits with at
// most one '.', an optional exponent (E or e), and stops at the first character that cannot
// continue the number. No digit read gives 0. Never fails; a value beyond the range of a double
// gives +-infinity.
double LeadingNumber(std::string_view text);

// Strict: the whole text, apart from blanks around it, must be a number of the same form.
// Anything else, the empty text included, gives no value.
std::optional<double> StrictNumber(std::string_view text);

// 15 significant digits, no trailing zeros, no trailing point, '-' for negatives. Magnitudes of
// 1e15 and more or below 1e-4 use the exponent form "1.5E+15". A value that is not finite gives
// empty text, so an absurd input never shows garbage.
std::string NumberText(double value);
std::string NumberText(const std::optional<double>& value);  // unset gives empty text

// NumberText written into a buffer of kNumberTextCapacity characters, for writers that build no
// string per number. Returns the end of the text.
inline constexpr std::size_t kNumberTextCapacity = 40;
char* WriteNumberText(double value, char* buffer);

// The number NumberText(value) reads back as, without writing the text; unset where the text
// is empty. A result computed from a shown result starts from what the user reads.
std::optional<double> ShownValue(double value);

std::string IntegerText(std::int16_t value);

}  // namespace calc
