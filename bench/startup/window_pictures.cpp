// Writes what boltlen's start shows, both windows as drawn once the start is done, to
// DIR/main.png and DIR/splash.png, so that a change meant to be invisible can be compared pixel
// by pixel (picture_difference) with the pictures taken before it.

#include <QApplication>
#include <QDir>
#include <QTimer>
#include <cstdio>

#include "app/start.h"

int main(int argc, char* argv[]) {
  if (argc != 2) {
    std::fputs("usage: window_pictures DIR\n", stderr);
    return 2;
  }
  QApplication application(argc, argv);
  app::SetIdentity();
  const QDir dir(QString::fromLocal8Bit(argv[1]));
  const std::unique_ptr<app::Windows> windows = app::Start();
  QTimer::singleShot(0, &application, [&] {
    const bool saved =
        windows->main.grab().save(dir.filePath(QStringLiteral("main.png")), "PNG") &&
        windows->splash.grab().save(dir.filePath(QStringLiteral("splash.png")), "PNG");
    if (!saved) std::fprintf(stderr, "window_pictures: cannot write into %s\n", argv[1]);
    QCoreApplication::exit(saved ? 0 : 1);
  });
  return application.exec();
}
