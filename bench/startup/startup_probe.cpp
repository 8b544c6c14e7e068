// boltlen's own start, as main() runs it, ended once both windows are drawn: the main window
// loaded with its first calculation done, the splash in front of it. With STARTUP_PROBE_EXTENDED
// set, the window starts with its extension panel open, as `boltlen --extended` does, and the
// order list takes up the list remembered in the user's application data.

#include <QApplication>
#include <QLocale>
#include <cstdio>

#include "app/platform.h"
#include "app/qt_messages.h"
#include "app/qt_translations.h"
#include "app/start.h"
#include "first_frame.h"

int main(int argc, char* argv[]) {
  app::platform::FontConfigurationReader fontConfiguration;
  app::InstallQtMessageFilter();
  QApplication application(argc, argv);
  app::PlatformStarted();
  app::SetIdentity();
  const QLocale system = QLocale::system();
  app::LoadQtTranslations(system);
  app::LoadProgramTranslation(app::ChooseLanguage(std::nullopt, system.uiLanguages()));
  bench::QuitAfterFirstFrame quit;
  fontConfiguration.Wait();
  const std::unique_ptr<app::Windows> windows =
      app::Start(qEnvironmentVariableIsSet("STARTUP_PROBE_EXTENDED"));
  // A start that went wrong must not be timed as a fast one.
  if (!windows->main.isVisible() || !windows->splash.isVisible() || !windows->main.state.NATTO) {
    std::fputs("startup_probe: the windows did not start\n", stderr);
    return 2;
  }
  return application.exec();
}
