#pragma once

// The characters the number readers treat specially: the blanks they skip around a number and
// the digits. Both the shortcut and the general readers use these, so they agree on every text.
//
// A Japanese input method in its usual full-width mode types "１２．５" for 12.5, so the
// full-width digits, full stop, plus and minus signs (and the minus sign U+2212), the exponent
// letters Ｅ and ｅ and the ideographic space stand for their ASCII counterparts. Each is three
// bytes in UTF-8, none of them ASCII; a text of ASCII alone is read as it always was.

#include <cstddef>
#include <string>
#include <string_view>

namespace calc {

constexpr bool IsBlank(char c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}
constexpr bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}
// The lead or a continuation byte of a character beyond ASCII.
constexpr bool IsBeyondAscii(char c) {
  return static_cast<unsigned char>(c) >= 0x80;
}

// The ASCII character that the three bytes at text[at] stand for in a number, or 0.
constexpr char FullWidthCounterpart(std::string_view text, std::size_t at) {
  if (text.size() - at < 3) return 0;
  const auto b0 = static_cast<unsigned char>(text[at]);
  const auto b1 = static_cast<unsigned char>(text[at + 1]);
  const auto b2 = static_cast<unsigned char>(text[at + 2]);
  if (b0 == 0xEF && b1 == 0xBC) {                                               // U+FF00 to U+FF3F
    if (b2 >= 0x90 && b2 <= 0x99) return static_cast<char>('0' + (b2 - 0x90));  // ０ to ９
    if (b2 == 0x8E) return '.';                                                 // ．
    if (b2 == 0x8B) return '+';                                                 // ＋
    if (b2 == 0x8D) return '-';                                                 // －
    if (b2 == 0xA5) return 'E';                                                 // Ｅ
    return 0;
  }
  if (b0 == 0xEF && b1 == 0xBD && b2 == 0x85) return 'e';  // ｅ U+FF45
  if (b0 == 0xE2 && b1 == 0x88 && b2 == 0x92) return '-';  // − U+2212
  if (b0 == 0xE3 && b1 == 0x80 && b2 == 0x80) return ' ';  // U+3000, the ideographic space
  return 0;
}

// The text with every full-width character of a number replaced by its ASCII counterpart; every
// other byte stays as it is.
inline std::string FoldedToAscii(std::string_view text) {
  std::string folded;
  folded.reserve(text.size());
  for (std::size_t i = 0; i < text.size();) {
    if (IsBeyondAscii(text[i])) {
      if (const char ascii = FullWidthCounterpart(text, i)) {
        folded += ascii;
        i += 3;
        continue;
      }
    }
    folded += text[i++];
  }
  return folded;
}

inline bool HasBeyondAscii(std::string_view text) {
  for (const char c : text) {
    if (IsBeyondAscii(c)) return true;
  }
  return false;
}

}  // namespace calc
