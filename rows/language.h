#pragma once

// The language of boltlen-calc's text output and --help. JSON and CSV never change with it.

#include <functional>
#include <optional>
#include <string_view>

namespace rows {

enum class Language { kJapanese, kEnglish };

// "ja" or "en", as --lang takes them; nothing for any other text.
std::optional<Language> LanguageNamed(std::string_view name);

// The value of an environment variable, or nullptr when it is not set: std::getenv's shape.
using EnvironmentVariable = std::function<const char*(const char*)>;

// The language the environment asks for, by the rule the window follows too: the first of
// LANGUAGE (its first entry of the colon-separated list), LC_ALL, LC_MESSAGES and LANG that is
// set and not empty names it; English when that starts with "en", Japanese for anything else,
// C and POSIX included, and when none is set.
Language EnvironmentLanguage(const EnvironmentVariable& variable);

}  // namespace rows
