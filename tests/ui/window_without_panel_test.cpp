// The window with its extension panel closed is the window it was before the panel: after each
// step of window_steps.h it is drawn as the pictures in window_without_panel/ show it, made by the
// build before the panel, but for the button that opens the panel, which lies where those
// pictures show nothing but the window's background. Opening and closing the panel on the way
// changes nothing either.

#include <QTest>

#include "ui/main/main_window.h"
#include "widget_test_support.h"
#include "window_steps.h"

using namespace Qt::StringLiterals;
using testing_support::Button;
using testing_support::WindowPicture;

namespace {

// Where the two pictures differ outside the allowed box, as "(x,y)", the first few.
QStringList DifferencesOutside(const QImage& before, const QImage& after, const QRect& allowed) {
  QStringList where;
  for (int y = 0; y < before.height(); ++y) {
    for (int x = 0; x < before.width(); ++x) {
      if (before.pixel(x, y) != after.pixel(x, y) && !allowed.contains(x, y)) {
        where << u"(%1,%2)"_s.arg(x).arg(y);
        if (where.size() == 10) return where;
      }
    }
  }
  return where;
}

QImage Baseline(const char* step) {
  return QImage(QStringLiteral(BOLTLEN_WINDOW_WITHOUT_PANEL_DIR "/%1.png").arg(QString::fromUtf8(step)))
      .convertToFormat(QImage::Format_RGB32);
}

}  // namespace

class WindowWithoutPanelTest : public QObject {
  Q_OBJECT

 private slots:
  void sameAsBeforeThePanel_data();
  void sameAsBeforeThePanel();
};

void WindowWithoutPanelTest::sameAsBeforeThePanel_data() {
  QTest::addColumn<bool>("openAndClose");
  QTest::newRow("panel never opened") << false;
  QTest::newRow("panel opened and closed before each picture") << true;
}

void WindowWithoutPanelTest::sameAsBeforeThePanel() {
  QFETCH(bool, openAndClose);
  Form入力1 w;
  w.Show();
  QPushButton* const panelButton = Button(w, u"CmdPanel");
  const QRect button = panelButton->geometry();
  for (const testing_support::WindowStep& step : testing_support::WindowSteps()) {
    QVERIFY2(step.run(w), step.name);
    if (openAndClose) {
      QTest::mouseClick(panelButton, Qt::LeftButton);
      QVERIFY(w.IsPanelOpen());
      QTest::mouseClick(panelButton, Qt::LeftButton);
      QVERIFY(!w.IsPanelOpen());
      // The pointer away from the button, which the style would draw as hovered.
      QTest::mouseMove(&w, QPoint(1, 1));
    }
    const QImage before = Baseline(step.name);
    QVERIFY2(!before.isNull(), step.name);
    const QImage now = WindowPicture(w);
    QCOMPARE(now.size(), before.size());
    const QStringList outside = DifferencesOutside(before, now, button);
    QVERIFY2(outside.isEmpty(), qPrintable(u"%1: differs at %2"_s.arg(QString::fromUtf8(step.name),
                                                                      outside.join(u' '))));
    // Before the panel the button's box held background alone: the button covers nothing.
    const QRgb background = before.pixel(button.topLeft());
    for (int y = button.top(); y <= button.bottom(); ++y) {
      for (int x = button.left(); x <= button.right(); ++x) {
        QVERIFY2(
            before.pixel(x, y) == background,
            qPrintable(
                u"%1: (%2,%3) under the button"_s.arg(QString::fromUtf8(step.name)).arg(x).arg(y)));
      }
    }
  }
}

BOLTLEN_WIDGET_TEST_MAIN(WindowWithoutPanelTest)
#include "window_without_panel_test.moc"
