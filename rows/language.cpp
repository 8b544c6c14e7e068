#include "language.h"

namespace rows {

std::optional<Language> LanguageNamed(std::string_view name) {
  if (name == "ja") return Language::kJapanese;
  if (name == "en") return Language::kEnglish;
  return std::nullopt;
}

Language EnvironmentLanguage(const EnvironmentVariable& variable) {
  for (const char* name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* value = variable(name);
    if (!value || !*value) continue;
    // LANGUAGE lists languages by preference, "en_GB:en:ja"; an empty entry names none, as
    // gettext and Qt read it.
    std::string_view list(value);
    while (list.starts_with(':')) list.remove_prefix(1);
    if (list.empty()) continue;
    const std::string_view first = list.substr(0, list.find(':'));
    return first.starts_with("en") ? Language::kEnglish : Language::kJapanese;
  }
  return Language::kJapanese;
}

}  // namespace rows
