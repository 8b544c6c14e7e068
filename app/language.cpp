#include "language.h"

#include <QLocale>

namespace app {

Language ChooseLanguage(std::optional<Language> fromCommandLine, const QStringList& uiLanguages) {
  if (fromCommandLine) return *fromCommandLine;
  if (uiLanguages.isEmpty()) return Language::Japanese;
  return QLocale(uiLanguages.first()).language() == QLocale::English ? Language::English
                                                                     : Language::Japanese;
}

std::optional<Language> LanguageNamed(const QString& name) {
  if (name == u"ja") return Language::Japanese;
  if (name == u"en") return Language::English;
  return std::nullopt;
}

}  // namespace app
