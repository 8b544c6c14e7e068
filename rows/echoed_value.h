#pragma once

// A value the user gave, as an error message shows it. A bolt list cell can hold anything: NUL
// bytes, terminal escape sequences, a megabyte of digits. None of that may reach the terminal,
// so a message shows the first few characters, each control character and each byte that is not
// UTF-8 as \xNN, and "…" where the value was cut. A character that prints as nothing or turns the
// text around (a byte order mark, a zero-width space, a direction mark) is named, "<U+FEFF>",
// so that a cell that looks right and is refused shows why.

#include <cstddef>
#include <string>
#include <string_view>

namespace rows {

inline constexpr std::size_t kEchoedCharacters = 40;

// maxCharacters: how many characters of the value to show; an escaped byte counts as one.
std::string EchoedValue(std::string_view value, std::size_t maxCharacters = kEchoedCharacters);

}  // namespace rows
