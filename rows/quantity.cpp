#include "quantity.h"

#include "batch_writer.h"
#include "calc/number_characters.h"
#include "calc/translatable.h"
#include "echoed_value.h"
#include "translation.h"

namespace rows {
namespace {

constexpr std::string_view kNotAQuantity =
    BOLTLEN_TEXT("boltlen-calc/messages", "%1 の値「%2」は %3 から %4 までの整数ではありません。");

// The ASCII character that the character at text[at] stands for, and its length in bytes: a
// full-width digit or the ideographic space as its ASCII counterpart, any other byte as itself.
std::pair<char, std::size_t> CharacterAt(std::string_view text, std::size_t at) {
  if (calc::IsBeyondAscii(text[at])) {
    const char ascii = calc::FullWidthCounterpart(text, at);
    // The full-width signs, point and exponent letters stand for characters no quantity holds.
    if (calc::IsDigit(ascii) || ascii == ' ') return {ascii, 3};
    return {'\0', 1};
  }
  return {text[at], 1};
}

}  // namespace

std::optional<int> QuantityValue(std::string_view cell) {
  if (cell.empty()) return kMinQuantity;
  bool digits = false;
  bool digitsEnded = false;  // by a blank after them
  long value = 0;
  for (std::size_t at = 0; at < cell.size();) {
    const auto [c, length] = CharacterAt(cell, at);
    at += length;
    if (c == ' ' || c == '\t') {
      digitsEnded = digits;
    } else if (calc::IsDigit(c) && !digitsEnded) {
      digits = true;
      // Leading zeros read as the number they lead; a longer run stops counting past the range.
      if (value <= kMaxQuantity) value = value * 10 + (c - '0');
    } else {
      return std::nullopt;
    }
  }
  if (!digits || value < kMinQuantity || value > kMaxQuantity) return std::nullopt;
  return static_cast<int>(value);
}

std::string QuantityErrorText(std::string_view cell, Language language) {
  return Message(language, kNotAQuantity,
                 {kQuantityColumn, EchoedValue(cell), std::to_string(kMinQuantity),
                  std::to_string(kMaxQuantity)});
}

}  // namespace rows
