// The baseline for the start-up benchmark: a bare Qt program that shows an empty window of the
// main window's size and exits as soon as it is drawn.

#include <QApplication>
#include <QWidget>

#include "first_frame.h"

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  bench::QuitAfterFirstFrame quit;
  QWidget window;
  window.resize(727, 630);
  window.show();
  return app.exec();
}
