#include <QApplication>
#include <QLocale>
#include <QProcessEnvironment>
#include <QTimer>
#include <cstdio>

#include "app/command_line.h"
#include "app/font_configuration.h"
#include "app/qt_messages.h"
#include "app/qt_translations.h"
#include "app/start.h"

namespace {

QStringList Arguments(int argc, char* argv[]) {
  QStringList arguments;
  for (int i = 0; i < argc; ++i) arguments << QString::fromLocal8Bit(argv[i]);
  return arguments;
}

}  // namespace

int main(int argc, char* argv[]) {
  app::FontConfigurationReader fontConfiguration;
  app::InstallQtMessageFilter();
  switch (app::ChoosePlatform(Arguments(argc, argv), QProcessEnvironment::systemEnvironment())) {
    case app::Platform::None:
      std::fprintf(stderr, "%s\n", qUtf8Printable(app::NoDisplayMessage()));
      return 1;
    case app::Platform::Offscreen:
      qputenv("QT_QPA_PLATFORM", "offscreen");
      break;
    case app::Platform::AsGiven:
      break;
  }

  QApplication application(argc, argv);
  app::SetIdentity();
  const app::Options options = app::ReadOptions(QCoreApplication::arguments());
  // After the options: --help and its errors stay in English, as the manual pages are made
  // from them.
  const QLocale system = QLocale::system();
  app::LoadQtTranslations(app::QtLocaleFor(options.language, system));
  app::LoadProgramTranslation(app::ChooseLanguage(options.language, system.uiLanguages()));
  fontConfiguration.Wait();
  const std::unique_ptr<app::Windows> windows = app::Start();

  if (options.screenshot) {
    const QString file = *options.screenshot;
    QTimer::singleShot(0, &application, [&windows, file] {
      if (windows->main.grab().save(file, "PNG")) {
        QCoreApplication::exit(0);
      } else {
        std::fprintf(stderr, "boltlen: cannot write %s\n", qUtf8Printable(file));
        QCoreApplication::exit(1);
      }
    });
  }
  return application.exec();
}
