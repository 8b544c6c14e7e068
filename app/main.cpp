#include <QApplication>

#include "ui/main/main_window.h"

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("boltlen"));
  QApplication::setApplicationDisplayName(QStringLiteral("ボルト長さ計算"));

  Form入力1 window;
  window.Show();
  return app.exec();
}
