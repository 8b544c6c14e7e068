#include "start.h"

#include <QGuiApplication>

namespace app {

void SetIdentity() {
  QCoreApplication::setApplicationName(QStringLiteral("boltlen"));
  QCoreApplication::setApplicationVersion(QStringLiteral(BOLTLEN_VERSION));
  QGuiApplication::setApplicationDisplayName(QStringLiteral("ボルト長さ計算"));
  // Lets Wayland compositors match the windows to the menu entry and its icon.
  QGuiApplication::setDesktopFileName(QStringLiteral("boltlen"));
}

std::unique_ptr<Windows> Start() {
  auto windows = std::make_unique<Windows>();
  windows->splash.Show();
  return windows;
}

}  // namespace app
