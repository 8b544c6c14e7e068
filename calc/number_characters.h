#pragma once

// The characters the number readers treat specially: the blanks they skip around a number and
// the digits. Both the shortcut and the general readers use these, so they agree on every text.

namespace calc {

constexpr bool IsBlank(char c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}
constexpr bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}

}  // namespace calc
