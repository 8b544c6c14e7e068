#pragma once

// The language of the windows. Japanese is the program's own; English is a translation of every
// text the user sees.

#include <QStringList>
#include <optional>

namespace app {

enum class Language { Japanese, English };

// --lang wins; otherwise English when the desktop's first UI language is English, and Japanese
// for any other, the C locale included, so that nobody who saw Japanese before sees English now.
Language ChooseLanguage(std::optional<Language> fromCommandLine, const QStringList& uiLanguages);

// "ja" or "en" as --lang takes it; nothing for any other text.
std::optional<Language> LanguageNamed(const QString& name);

}  // namespace app
