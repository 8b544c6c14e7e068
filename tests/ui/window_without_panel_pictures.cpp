// Writes a picture of the main window after each of the steps of window_steps.h into DIR, as
// NAME.png. Built from a commit before the extension panel, it made the pictures in
// window_without_panel/ that window_without_panel_test compares the window with.

#include <QApplication>
#include <QDir>
#include <cstdio>

#include "ui/main/main_window.h"
#include "window_steps.h"

int main(int argc, char* argv[]) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication application(argc, argv);
  if (argc != 2) {
    std::fputs("usage: window_without_panel_pictures DIR\n", stderr);
    return 2;
  }
  const QDir dir(QString::fromLocal8Bit(argv[1]));
  Form入力1 window;
  window.Show();
  for (const testing_support::WindowStep& step : testing_support::WindowSteps()) {
    const QString file = dir.filePath(QString::fromUtf8(step.name) + QStringLiteral(".png"));
    if (!step.run(window) || !testing_support::WindowPicture(window).save(file, "PNG")) {
      std::fprintf(stderr, "window_without_panel_pictures: step %s failed\n", step.name);
      return 1;
    }
  }
  return 0;
}
