// Prints where every named control of the main window sits as the program starts, one line
// each: its name, whether it shows, and its box within the window, then the window's own size.
// The layout is in twips, so the Windows program under Wine must print the very lines the Linux
// program prints; scripts/windows/test compares the two.

#include <QApplication>
#include <QLocale>
#include <QTimer>
#include <algorithm>
#include <cstdio>

#include "app/command_line.h"
#include "app/language.h"
#include "app/qt_translations.h"
#include "app/start.h"

int main(int argc, char* argv[]) {
  QApplication application(argc, argv);
  // The language as the program chooses it, --lang included.
  const app::Options options = app::ReadOptions(QCoreApplication::arguments());
  const QLocale system = QLocale::system();
  app::LoadQtTranslations(app::QtLocaleFor(options.language, system));
  app::LoadProgramTranslation(app::ChooseLanguage(options.language, system.uiLanguages()));
  const std::unique_ptr<app::Windows> windows = app::Start();
  QTimer::singleShot(0, &application, [&windows] {
    QWidget& window = windows->main;
    QStringList lines;
    for (const QWidget* control : window.findChildren<QWidget*>()) {
      const QString name = control->objectName();
      if (name.isEmpty() || name.startsWith(QStringLiteral("qt_"))) continue;
      const QPoint at = control->mapTo(&window, QPoint(0, 0));
      lines << QStringLiteral("%1 %2 %3,%4 %5x%6")
                   .arg(name, control->isVisibleTo(&window) ? QStringLiteral("shown")
                                                            : QStringLiteral("hidden"))
                   .arg(at.x())
                   .arg(at.y())
                   .arg(control->width())
                   .arg(control->height());
    }
    std::sort(lines.begin(), lines.end());
    for (const QString& line : lines) std::printf("%s\n", qUtf8Printable(line));
    std::printf("window %dx%d\n", window.width(), window.height());
    std::fflush(stdout);
    QCoreApplication::exit(0);
  });
  return application.exec();
}
