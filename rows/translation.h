#pragma once

// The texts of the command line in the language asked for. The Japanese texts are the ones in
// the code; their English comes from the table written from translations/boltlen_en.ts.

#include <initializer_list>
#include <span>
#include <string>
#include <string_view>

#include "language.h"

namespace rows {

// The contexts the command line's texts are marked with.
inline constexpr std::string_view kReportContext = "boltlen-calc/report";
inline constexpr std::string_view kHelpContext = "boltlen-calc/help";
inline constexpr std::string_view kMessagesContext = "boltlen-calc/messages";

// The English of a marked text, or the text itself when the table has none: the shape of
// calc::TextLookup.
std::string_view EnglishText(std::string_view context, std::string_view text);

// The text itself under Japanese, its English under English.
std::string_view Translated(Language language, std::string_view context, std::string_view text);

// A message of kMessagesContext in the language, its %1, %2 … filled with the parts, which each
// language places where its word order needs them.
std::string Message(Language language, std::string_view pattern,
                    std::initializer_list<std::string_view> parts = {});

// "a, b or c" in English, "a、b または c" in Japanese: a list of names in a message.
std::string ListOf(Language language, std::span<const std::string_view> names);

}  // namespace rows
