// The program's start and the splash window: the order in which the two windows appear, what
// dismisses the splash and what does not, the About box, and closing the splash.

#include <QScreen>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <memory>

#include "app/start.h"
#include "ui/toolkit/drop_down_list.h"
#include "ui/toolkit/label.h"
#include "ui/toolkit/picture.h"
#include "widget_test_support.h"

using namespace Qt::StringLiterals;
using testing_support::Label;
using testing_support::List;
using testing_support::Picture;

namespace {

// Watches every Show event of the two windows, and what the main window holds when it shows.
class ShowRecorder : public QObject {
 public:
  QStringList shown;           // objectNames, in the order the windows showed
  int entriesAtMainShow = -1;  // size list entries when the main window first showed
  bool splashVisibleAtMainShow = true;

  bool eventFilter(QObject* watched, QEvent* event) override {
    auto* widget = qobject_cast<QWidget*>(watched);
    if (event->type() != QEvent::Show || !widget || !widget->isWindow()) return false;
    shown << widget->objectName();
    if (widget->objectName() == u"Form入力1"_s && entriesAtMainShow < 0) {
      entriesAtMainShow = widget->findChild<toolkit::DropDownList*>(u"Combom"_s)->count();
      for (QWidget* other : QApplication::topLevelWidgets()) {
        if (other->objectName() == u"Form_opening"_s) splashVisibleAtMainShow = other->isVisible();
      }
    }
    return false;
  }
};

// Centred on its screen; the window frame may shift the client area by up to its own width.
bool Centred(const QWidget& window) {
  const QRect client = window.geometry();
  const QRect frame = window.frameGeometry();
  const QPoint offset = client.center() - window.screen()->availableGeometry().center();
  const int slackX = qMax(client.left() - frame.left(), frame.right() - client.right()) + 1;
  const int slackY = qMax(client.top() - frame.top(), frame.bottom() - client.bottom()) + 1;
  return qAbs(offset.x()) <= slackX && qAbs(offset.y()) <= slackY;
}

}  // namespace

class SplashWindowTest : public QObject {
  Q_OBJECT

 private slots:
  void init();
  void cleanup();

  void startUpOrder();
  void clicks_data();
  void clicks();
  void doubleClickOnPicture();
  void keys_data();
  void keys();
  void closingTheSplashLeavesTheMainWindow();

 private:
  void start();

  std::unique_ptr<app::Windows> m_windows;
  int m_abouts = 0;
};

void SplashWindowTest::init() {
  m_abouts = 0;
}

void SplashWindowTest::cleanup() {
  m_windows.reset();
}

// Starts the program as main() does, with the About box replaced by a counter.
void SplashWindowTest::start() {
  m_windows = app::Start();
  m_windows->splash.showAbout = [this](QWidget*) { ++m_abouts; };
  QVERIFY(QTest::qWaitForWindowExposed(&m_windows->splash));
}

void SplashWindowTest::startUpOrder() {
  ShowRecorder recorder;
  qApp->installEventFilter(&recorder);
  start();
  qApp->removeEventFilter(&recorder);
  Form入力1& main = m_windows->main;
  Form_opening& splash = m_windows->splash;

  // The main window showed first, already loaded, while the splash was still hidden.
  QCOMPARE(recorder.shown, QStringList({u"Form入力1"_s, u"Form_opening"_s}));
  QCOMPARE(recorder.entriesAtMainShow, 9);
  QVERIFY(!recorder.splashVisibleAtMainShow);

  // Both stay on the screen, centred, the splash active in front; the first calculation has run.
  QVERIFY(main.isVisible());
  QVERIFY(splash.isVisible());
  QTRY_COMPARE(QApplication::activeWindow(), &splash);
  QVERIFY2(Centred(splash), "splash not centred");
  QVERIFY2(Centred(main), "main window not centred");
  QCOMPARE(main.state.NATTO, std::optional<std::int16_t>(1));
  QCOMPARE(Label(main, u"Labeltype")->caption(), u"六角ナット１種の場合"_s);
}

// Points in the splash's client area, from its layout: the picture covers (8, 8) to (806, 551);
// "I am boku" (360, 368)–(441, 393) and "Please Click Mouse" (320, 408)–(529, 433) lie on it.
void SplashWindowTest::clicks_data() {
  QTest::addColumn<QPoint>("point");
  QTest::addColumn<bool>("dismisses");
  QTest::addColumn<int>("abouts");

  QTest::newRow("picture, away from the captions") << QPoint(150, 120) << true << 0;
  QTest::newRow("picture, its top left pixel") << QPoint(8, 8) << true << 0;
  QTest::newRow("picture, its bottom right pixel") << QPoint(805, 550) << true << 0;
  QTest::newRow("Please Click Mouse, on a letter") << QPoint(330, 420) << true << 0;
  QTest::newRow("Please Click Mouse, the blank end of its box") << QPoint(500, 430) << true << 0;
  QTest::newRow("I am boku") << QPoint(380, 380) << false << 1;
  QTest::newRow("I am boku, the blank end of its box") << QPoint(438, 390) << false << 1;
  QTest::newRow("margin left of the picture") << QPoint(3, 200) << false << 0;
  QTest::newRow("margin above the picture") << QPoint(400, 3) << false << 0;
  QTest::newRow("margin right of the picture") << QPoint(815, 300) << false << 0;
  QTest::newRow("margin below the picture") << QPoint(400, 557) << false << 0;
}

void SplashWindowTest::clicks() {
  QFETCH(QPoint, point);
  QFETCH(bool, dismisses);
  QFETCH(int, abouts);
  start();
  Form入力1& main = m_windows->main;
  Form_opening& splash = m_windows->splash;
  QTRY_COMPARE(QApplication::activeWindow(), &splash);

  QTest::mouseClick(splash.windowHandle(), Qt::LeftButton, {}, point);

  QCOMPARE(m_abouts, abouts);
  QCOMPARE(splash.isVisible(), !dismisses);
  QVERIFY(main.isVisible());
  QTRY_COMPARE(QApplication::activeWindow(), dismisses ? static_cast<QWidget*>(&main) : &splash);
  // Showing the main window again did not load it again.
  QCOMPARE(List(main, u"Combom")->count(), 9);
}

void SplashWindowTest::doubleClickOnPicture() {
  start();
  Form_opening& splash = m_windows->splash;
  const QPoint picture(150, 120);

  // The window system delivers the first click of a double-click as a click: the splash goes.
  QTest::mouseDClick(splash.windowHandle(), Qt::LeftButton, {}, picture);
  QVERIFY(!splash.isVisible());
  QVERIFY(m_windows->main.isVisible());
  QCOMPARE(List(m_windows->main, u"Combom")->count(), 9);

  // Should a double-click reach the picture, it asks for the About box and changes nothing else.
  const int aboutsBefore = m_abouts;
  splash.Show();
  toolkit::Picture* const image = Picture(splash, u"Image1");
  QTest::mouseDClick(image, Qt::LeftButton, {}, picture - image->pos());
  QCOMPARE(m_abouts, aboutsBefore + 1);
  QVERIFY(splash.isVisible());
}

void SplashWindowTest::keys_data() {
  QTest::addColumn<Qt::Key>("key");
  QTest::addColumn<bool>("dismisses");

  QTest::newRow("Enter") << Qt::Key_Return << true;
  QTest::newRow("Enter of the keypad") << Qt::Key_Enter << true;
  QTest::newRow("Esc") << Qt::Key_Escape << true;
  QTest::newRow("Space") << Qt::Key_Space << true;
  QTest::newRow("a letter") << Qt::Key_A << false;
  QTest::newRow("Tab") << Qt::Key_Tab << false;
  QTest::newRow("Backspace") << Qt::Key_Backspace << false;
  QTest::newRow("F1") << Qt::Key_F1 << false;
}

// A key goes where the window system sends it: to the active splash.
void SplashWindowTest::keys() {
  QFETCH(Qt::Key, key);
  QFETCH(bool, dismisses);
  start();
  Form入力1& main = m_windows->main;
  Form_opening& splash = m_windows->splash;
  QTRY_COMPARE(QApplication::activeWindow(), &splash);

  QTest::keyClick(splash.windowHandle(), key);

  QCOMPARE(splash.isVisible(), !dismisses);
  QCOMPARE(m_abouts, 0);
  QVERIFY(main.isVisible());
  QTRY_COMPARE(QApplication::activeWindow(), dismisses ? static_cast<QWidget*>(&main) : &splash);
  QCOMPARE(List(main, u"Combom")->count(), 9);
}

void SplashWindowTest::closingTheSplashLeavesTheMainWindow() {
  start();
  QSignalSpy lastWindowClosed(qApp, &QGuiApplication::lastWindowClosed);

  // Run the real event loop: only our own exit code may end it.
  QTimer::singleShot(0, &m_windows->splash, [this] { m_windows->splash.windowHandle()->close(); });
  QTimer::singleShot(0, qApp, [] { QCoreApplication::exit(42); });
  QCOMPARE(QCoreApplication::exec(), 42);

  QVERIFY(!m_windows->splash.isVisible());
  QVERIFY(m_windows->main.isVisible());
  QCOMPARE(lastWindowClosed.count(), 0);
}

BOLTLEN_WIDGET_TEST_MAIN(SplashWindowTest)
#include "splash_window_test.moc"
