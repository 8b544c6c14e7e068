// The baseline for the start-up benchmark: a bare Qt program that shows an empty window of the
// main window's size and exits as soon as it is on the screen.

#include <QApplication>
#include <QTimer>
#include <QWidget>

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  QWidget window;
  window.resize(727, 630);
  window.show();
  QTimer::singleShot(0, &app, &QCoreApplication::quit);
  return app.exec();
}
