#pragma once

// Small text rules the whole command line shares: how a cell or caption is trimmed, and how a
// list of choices reads. A value in a message stands between the message's own quotes, 'abc' or
// 「abc」, as EchoedValue shows it.

#include <span>
#include <string>
#include <string_view>

namespace rows {

// Without the blanks and tabs around it.
std::string_view Trimmed(std::string_view text);

// The code points of UTF-8 text, read as a terminal counts them: each lead byte says how many
// bytes its character takes, and a character cut off at the end keeps what it has.
std::u32string CodePoints(std::string_view text);

// "a, b or c" with separator ", " and last " or "; "a,b,c" with both ",".
std::string Joined(std::span<const std::string_view> items, std::string_view separator,
                   std::string_view last);

}  // namespace rows
