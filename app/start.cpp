#include "start.h"

#include <QGuiApplication>

#include "version.h"

namespace app {

void SetIdentity() {
  // No application display name: Qt would add it to every window title, and the splash's title
  // is "opening" alone.
  QCoreApplication::setApplicationName(QStringLiteral("boltlen"));
  QCoreApplication::setApplicationVersion(QString::fromLatin1(boltlen::kVersion));
  // Lets Wayland compositors match the windows to the menu entry and its icon.
  QGuiApplication::setDesktopFileName(QStringLiteral("io.github.boltlen.Boltlen"));
}

std::unique_ptr<Windows> Start() {
  auto windows = std::make_unique<Windows>();
  windows->splash.Show();
  return windows;
}

}  // namespace app
