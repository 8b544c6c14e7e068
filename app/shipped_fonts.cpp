#include "shipped_fonts.h"

#include <QCoreApplication>
#include <QDir>
#include <QFontDatabase>

#include "ui/toolkit/fonts.h"

namespace app {

void RegisterShippedFonts() {
#ifdef Q_OS_WIN
  const QStringList installed = QFontDatabase::families();
  const QStringList wanted = toolkit::FamiliesForFace(toolkit::kGothicFace);
  // The face by its Japanese name or its English one.
  if (installed.contains(wanted.value(0)) || installed.contains(wanted.value(1))) return;
  const QDir fonts(QCoreApplication::applicationDirPath() + QStringLiteral("/fonts"));
  for (const QString& file : fonts.entryList({QStringLiteral("*.ttf")}, QDir::Files, QDir::Name)) {
    if (QFontDatabase::addApplicationFont(fonts.filePath(file)) < 0) {
      qWarning("font %s could not be read", qUtf8Printable(fonts.filePath(file)));
    }
  }
#endif
}

}  // namespace app
