#include "language.h"

#include <QLocale>

#include "rows/language.h"

namespace app {

Language ChooseLanguage(std::optional<Language> fromCommandLine, const QStringList& uiLanguages) {
  if (fromCommandLine) return *fromCommandLine;
  if (uiLanguages.isEmpty()) return Language::Japanese;
  return QLocale(uiLanguages.first()).language() == QLocale::English ? Language::English
                                                                     : Language::Japanese;
}

std::optional<Language> LanguageNamed(const QString& name) {
  // The names boltlen-calc's --lang takes.
  const auto named = rows::LanguageNamed(name.toStdString());
  if (!named) return std::nullopt;
  return *named == rows::Language::kEnglish ? Language::English : Language::Japanese;
}

}  // namespace app
