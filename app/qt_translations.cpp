#include "qt_translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include "ui/toolkit/picture_language.h"

namespace app {

bool LoadQtTranslations(const QLocale& locale) {
  // Owned by the application, so it lasts as long as the windows that use it.
  auto* translator = new QTranslator(QCoreApplication::instance());
  if (!translator->load(locale, QStringLiteral("qtbase"), QStringLiteral("_"),
                        QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
    delete translator;
    return false;
  }
  return QCoreApplication::installTranslator(translator);
}

QLocale QtLocaleFor(std::optional<Language> fromCommandLine, const QLocale& system) {
  // Without --lang, Qt's texts follow the desktop as they always have: a German desktop keeps
  // German print dialogs under the Japanese windows.
  if (!fromCommandLine) return system;
  return QLocale(*fromCommandLine == Language::English ? QLocale::English : QLocale::Japanese);
}

bool LoadProgramTranslation(Language language) {
  if (language == Language::Japanese) {
    toolkit::SetPictureLanguage(QString());
    return true;
  }
  auto* translator = new QTranslator(QCoreApplication::instance());
  if (!translator->load(QStringLiteral(":/i18n/boltlen_en.qm"))) {
    delete translator;
    return false;
  }
  toolkit::SetPictureLanguage(QStringLiteral("en"));
  return QCoreApplication::installTranslator(translator);
}

}  // namespace app
