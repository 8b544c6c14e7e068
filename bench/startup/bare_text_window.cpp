// A second, fairer baseline for the start-up benchmark: the same bare window with one line of
// Japanese text in the window's face. It pays what every window of Japanese text pays (the font
// database, one face loaded, glyphs drawn), which the empty window never does.

#include <QApplication>
#include <QFont>
#include <QLabel>
#include <QWidget>

#include "first_frame.h"

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  bench::QuitAfterFirstFrame quit;
  QWidget window;
  window.resize(727, 630);
  QLabel title(QStringLiteral("ボルト 長さ 設計"), &window);
  QFont font(QStringLiteral("IPAPGothic"));
  font.setPixelSize(29);
  title.setFont(font);
  title.move(204, 8);
  window.show();
  return app.exec();
}
