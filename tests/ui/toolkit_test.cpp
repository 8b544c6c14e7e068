// The toolkit adapter: the behaviour the windows rely on that plain Qt widgets do not give.

#include <QClipboard>
#include <QGuiApplication>
#include <QImage>
#include <QPushButton>
#include <QRawFont>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>
#include <memory>

#include "ui/toolkit/colour_value.h"
#include "ui/toolkit/drop_down_list.h"
#include "ui/toolkit/fonts.h"
#include "ui/toolkit/label.h"
#include "ui/toolkit/line_shape.h"
#include "ui/toolkit/picture.h"
#include "ui/toolkit/rectangle_shape.h"
#include "ui/toolkit/text_field.h"
#include "ui/toolkit/window.h"
#include "widget_test_support.h"

using namespace Qt::StringLiterals;
using toolkit::ColourValue;

namespace {

// Counts loads and remembers whether the window was already visible during the first one.
class LoadRecorder : public toolkit::Window {
 public:
  int loads = 0;
  bool visibleDuringLoad = false;

 protected:
  void Form_Load() override {
    ++loads;
    visibleDuringLoad = isVisible();
  }
};

// Rows of ink (dark pixels) in an image, grouped into bands separated by blank rows: one band per
// line of text.
int TextLines(const QImage& image) {
  int bands = 0;
  bool inBand = false;
  for (int y = 0; y < image.height(); ++y) {
    bool ink = false;
    for (int x = 0; x < image.width() && !ink; ++x) ink = qGray(image.pixel(x, y)) < 100;
    if (ink && !inBand) ++bands;
    inBand = ink;
  }
  return bands;
}

}  // namespace

class ToolkitTest : public QObject {
  Q_OBJECT

 private slots:
  void colourValues_data();
  void colourValues();
  void textFieldClicks_data();
  void textFieldClicks();
  void labelWrapping_data();
  void labelWrapping();
  void sunkenLabelHasTheFieldsEdge();
  void textFieldsTakeAnyLength_data();
  void textFieldsTakeAnyLength();
  void clicksReachWhatLiesBelow_data();
  void clicksReachWhatLiesBelow();
  void dropDownList_data();
  void dropDownList();
  void windowLoadsOnceBeforeShowing_data();
  void windowLoadsOnceBeforeShowing();
  void japaneseFaces_data();
  void japaneseFaces();
  void titleBarStaysOnScreen_data();
  void titleBarStaysOnScreen();
};

void ToolkitTest::colourValues_data() {
  QTest::addColumn<quint32>("value");
  QTest::addColumn<QColor>("expected");
  const QPalette palette = QApplication::palette();
  QTest::newRow("light yellow, the keypad target") << 0x0080FFFFu << QColor(255, 255, 128);
  QTest::newRow("light pink, the chosen kind") << 0x00C0C0FFu << QColor(255, 192, 192);
  QTest::newRow("navy keeps blue in the high byte") << 0x00800000u << QColor(0, 0, 128);
  QTest::newRow("button face") << 0x8000000Fu << palette.color(QPalette::Button);
  QTest::newRow("menu background") << 0x80000004u << palette.color(QPalette::Window);
}

void ToolkitTest::colourValues() {
  QFETCH(quint32, value);
  QFETCH(QColor, expected);
  QCOMPARE(toolkit::ToQColor(ColourValue{value}, QApplication::palette()), expected);
}

void ToolkitTest::textFieldClicks_data() {
  QTest::addColumn<QString>("how");
  QTest::addColumn<int>("clicks");
  QTest::newRow("left click") << u"left click"_s << 1;
  QTest::newRow("right click") << u"right click"_s << 0;
  QTest::newRow("press inside, release outside") << u"drag out"_s << 0;
  QTest::newRow("focus moved in by Tab") << u"tab"_s << 0;
}

void ToolkitTest::textFieldClicks() {
  QFETCH(QString, how);
  QFETCH(int, clicks);
  QWidget window;
  QPushButton before(u"before"_s, &window);
  toolkit::TextField field(&window);
  field.setGeometry(0, 40, 100, 30);
  window.show();
  QVERIFY(QTest::qWaitForWindowActive(&window));
  QSignalSpy spy(&field, &toolkit::TextField::clicked);

  const QPoint inside(50, 15);
  if (how == u"left click") {
    QTest::mouseClick(&field, Qt::LeftButton, {}, inside);
  } else if (how == u"right click") {
    QTest::mouseClick(&field, Qt::RightButton, {}, inside);
  } else if (how == u"drag out") {
    QTest::mousePress(&field, Qt::LeftButton, {}, inside);
    QTest::mouseRelease(&field, Qt::LeftButton, {}, QPoint(150, 15));
  } else {
    before.setFocus();
    QTest::keyClick(&before, Qt::Key_Tab);
    QTRY_VERIFY(field.hasFocus());
  }
  QCOMPARE(spy.count(), clicks);
}

void ToolkitTest::labelWrapping_data() {
  QTest::addColumn<QString>("caption");
  QTest::addColumn<QSize>("box");
  QTest::addColumn<int>("pixelSize");
  QTest::addColumn<int>("lines");
  QTest::newRow("short caption on one line") << u"L1 (mm)"_s << QSize(97, 21) << 16 << 1;
  QTest::newRow("kind caption wraps inside its box")
      << u"六角ナット１種の場合"_s << QSize(165, 65) << 24 << 2;
  QTest::newRow("no-anchor message takes three lines")
      << u"このサイズのカットアンカーはありません。"_s << QSize(153, 69) << 19 << 3;
  QTest::newRow("a word without breaks still wraps") << u"WWWWWWWW"_s << QSize(100, 69) << 19 << 2;
  // Height 0 stands for a box exactly one line high.
  QTest::newRow("lines below the box are cut off")
      << u"このサイズのカットアンカーはありません。"_s << QSize(153, 0) << 19 << 1;
}

void ToolkitTest::labelWrapping() {
  QFETCH(QString, caption);
  QFETCH(QSize, box);
  QFETCH(int, pixelSize);
  QFETCH(int, lines);
  toolkit::Label label;
  label.setFont(toolkit::MakeFont(toolkit::kGothicFace, pixelSize * 0.75));
  label.setBackColour(ColourValue::Rgb(255, 255, 255));
  label.setCaption(caption);
  if (box.height() == 0) box.setHeight(QFontMetrics(label.font()).height());
  label.resize(box);
  const QImage image = label.grab().toImage();
  QCOMPARE(TextLines(image), lines);
  // The caption starts at the top of the box.
  QVERIFY(TextLines(image.copy(0, 0, box.width(), pixelSize)) == 1);
}

void ToolkitTest::sunkenLabelHasTheFieldsEdge() {
  // A result label and a text field of one size and colour, side by side: their edges, the
  // outer ring of pixels as wide as the style's frame, must be the same pixels.
  const ColourValue orange = ColourValue::Rgb(255, 192, 128);
  QWidget window;
  toolkit::Label label(&window);
  label.setSunken(true);
  label.setBackColour(orange);
  label.setGeometry(10, 10, 73, 41);
  toolkit::TextField field(&window);
  field.setBackColour(orange);
  field.setGeometry(100, 10, 73, 41);
  const QImage labelImage = window.grab(label.geometry()).toImage();
  const QImage fieldImage = window.grab(field.geometry()).toImage();
  const int edge = label.contentsRect().left();
  QVERIFY(edge > 0);
  for (int y = 0; y < labelImage.height(); ++y) {
    for (int x = 0; x < labelImage.width(); ++x) {
      const bool onEdge =
          x < edge || y < edge || x >= labelImage.width() - edge || y >= labelImage.height() - edge;
      if (!onEdge) continue;
      QVERIFY2(labelImage.pixel(x, y) == fieldImage.pixel(x, y),
               qPrintable(u"(%1, %2): label %3, field %4"_s.arg(x).arg(y).arg(
                   QColor(labelImage.pixel(x, y)).name(), QColor(fieldImage.pixel(x, y)).name())));
    }
  }
  // Inside the edge the label keeps its own colour.
  QCOMPARE(QColor(labelImage.pixel(36, 20)), QColor(255, 192, 128));
}

void ToolkitTest::textFieldsTakeAnyLength_data() {
  QTest::addColumn<QString>("how");
  QTest::newRow("set from code, as the keypad does") << u"set"_s;
  QTest::newRow("pasted") << u"paste"_s;
}

void ToolkitTest::textFieldsTakeAnyLength() {
  QFETCH(QString, how);
  // Longer than QLineEdit's default limit of 32,767 characters.
  const QString text = QString(40000, u'1') + u".5"_s;
  toolkit::TextField field;
  if (how == u"set") {
    field.setText(text);
  } else {
    QApplication::clipboard()->setText(text);
    field.paste();
  }
  QCOMPARE(field.text().size(), text.size());
}

void ToolkitTest::clicksReachWhatLiesBelow_data() {
  QTest::addColumn<QString>("overlay");
  QTest::addColumn<bool>("reachesPicture");
  QTest::newRow("rectangle outline over a picture") << u"rectangle"_s << true;
  QTest::newRow("line over a picture") << u"line"_s << true;
  QTest::newRow("transparent label over a picture") << u"transparent label"_s << true;
  QTest::newRow("opaque label takes the click itself") << u"opaque label"_s << false;
}

void ToolkitTest::clicksReachWhatLiesBelow() {
  QFETCH(QString, overlay);
  QFETCH(bool, reachesPicture);
  QWidget window;
  window.resize(200, 200);
  toolkit::Picture picture(u":/pictures/thickness.svg"_s, &window);
  picture.setGeometry(20, 20, 160, 160);
  QSignalSpy pictureClicks(&picture, &toolkit::Picture::clicked);

  const QPoint centre(100, 100);
  std::unique_ptr<QWidget> above;
  std::unique_ptr<QSignalSpy> labelClicks;
  if (overlay == u"rectangle") {
    auto rectangle = std::make_unique<toolkit::RectangleShape>(&window);
    rectangle->setBorder(5);
    rectangle->setGeometry(10, 10, 180, 180);
    above = std::move(rectangle);
  } else if (overlay == u"line") {
    auto line = std::make_unique<toolkit::LineShape>(&window);
    line->setEnds(QPoint(0, 100), QPoint(199, 100));
    above = std::move(line);
  } else {
    auto label = std::make_unique<toolkit::Label>(&window);
    label->setCaption(u"～"_s);
    label->setTransparent(overlay == u"transparent label");
    label->setGeometry(60, 60, 80, 80);
    labelClicks = std::make_unique<QSignalSpy>(label.get(), &toolkit::Label::clicked);
    above = std::move(label);
  }
  above->raise();
  window.show();
  QVERIFY(QTest::qWaitForWindowExposed(&window));

  // Through the window, so Qt finds the control under the point as it does for a real click.
  QTest::mouseClick(window.windowHandle(), Qt::LeftButton, {}, centre);
  QTRY_COMPARE(pictureClicks.count(), reachesPicture ? 1 : 0);
  if (labelClicks) QCOMPARE(labelClicks->count(), reachesPicture ? 0 : 1);
}

void ToolkitTest::dropDownList_data() {
  QTest::addColumn<QStringList>("steps");
  QTest::addColumn<int>("listIndex");
  QTest::addColumn<QString>("text");
  QTest::addColumn<int>("picks");
  QTest::addColumn<int>("edits");
  QTest::newRow("filling selects nothing and keeps the text")
      << QStringList{} << -1 << u"input  M"_s << 0 << 0;
  QTest::newRow("picking an entry") << QStringList{u"pick M5"_s} << 1 << u"M5"_s << 1 << 0;
  QTest::newRow("typing after a pick")
      << QStringList{u"pick M5"_s, u"type 0"_s} << -1 << u"M50"_s << 1 << 1;
  QTest::newRow("arrow key on the closed list picks")
      << QStringList{u"key down"_s} << 0 << u"M4"_s << 1 << 0;
  QTest::newRow("typing before any pick")
      << QStringList{u"type 1"_s} << -1 << u"input  M1"_s << 0 << 1;
  QTest::newRow("Enter inserts nothing")
      << QStringList{u"type 9"_s, u"enter"_s} << -1 << u"input  M9"_s << 0 << 1;
  QTest::newRow("typing an entry's text and Enter is no pick")
      << QStringList{u"replace M5"_s, u"enter"_s} << -1 << u"M5"_s << 0 << 2;
  QTest::newRow("typing an entry's text and leaving is no pick")
      << QStringList{u"replace M6"_s, u"leave"_s} << -1 << u"M6"_s << 0 << 2;
}

void ToolkitTest::dropDownList() {
  QFETCH(QStringList, steps);
  QFETCH(int, listIndex);
  QFETCH(QString, text);
  QFETCH(int, picks);
  QFETCH(int, edits);
  QWidget window;
  toolkit::DropDownList list(&window);
  list.setGeometry(10, 10, 105, 27);
  QLineEdit elsewhere(&window);
  elsewhere.setGeometry(10, 50, 105, 27);
  list.setText(u"input  M"_s);
  for (const QString& size : {u"M4"_s, u"M5"_s, u"M6"_s}) list.AddItem(size);
  window.show();
  QVERIFY(QTest::qWaitForWindowActive(&window));
  QSignalSpy pickSpy(&list, &toolkit::DropDownList::picked);
  QSignalSpy editSpy(&list, &toolkit::DropDownList::edited);

  for (const QString& step : steps) {
    const QString argument = step.section(u' ', 1);
    if (step.startsWith(u"pick")) {
      QVERIFY(testing_support::PickEntry(list, argument));
    } else if (step.startsWith(u"type")) {
      list.lineEdit()->setFocus();
      list.lineEdit()->end(false);
      QTest::keyClicks(list.lineEdit(), argument);
    } else if (step == u"key down") {
      list.setFocus();
      QTest::keyClick(&list, Qt::Key_Down);
    } else if (step.startsWith(u"replace")) {
      list.lineEdit()->setFocus();
      list.lineEdit()->selectAll();
      QTest::keyClicks(list.lineEdit(), argument);
    } else if (step == u"enter") {
      QTest::keyClick(list.lineEdit(), Qt::Key_Return);
    } else if (step == u"leave") {
      QTest::keyClick(list.lineEdit(), Qt::Key_Tab);
      QTRY_VERIFY(elsewhere.hasFocus());
    } else {
      QFAIL(qPrintable(u"unknown step: "_s + step));
    }
  }
  QCOMPARE(list.ListIndex(), listIndex);
  QCOMPARE(list.text(), text);
  QCOMPARE(list.count(), 3);
  QCOMPARE(pickSpy.count(), picks);
  QCOMPARE(editSpy.count(), edits);
}

void ToolkitTest::windowLoadsOnceBeforeShowing_data() {
  QTest::addColumn<QStringList>("calls");
  QTest::newRow("Show") << QStringList{u"Show"_s};
  QTest::newRow("Qt's show") << QStringList{u"show"_s};
  QTest::newRow("Show twice") << QStringList{u"Show"_s, u"Show"_s};
  QTest::newRow("Show, Hide, Show") << QStringList{u"Show"_s, u"Hide"_s, u"Show"_s};
  QTest::newRow("Load, then Show") << QStringList{u"Load"_s, u"Show"_s};
}

void ToolkitTest::windowLoadsOnceBeforeShowing() {
  QFETCH(QStringList, calls);
  LoadRecorder window;
  for (const QString& call : calls) {
    if (call == u"Show") {
      window.Show();
    } else if (call == u"show") {
      window.show();
    } else if (call == u"Hide") {
      window.Hide();
    } else if (call == u"Load") {
      window.Load();
    } else {
      QFAIL(qPrintable(u"unknown call: "_s + call));
    }
  }
  QCOMPARE(window.loads, 1);
  QVERIFY(!window.visibleDuringLoad);
  QVERIFY(window.isVisible());
}

void ToolkitTest::titleBarStaysOnScreen_data() {
  QTest::addColumn<int>("extra");  // height beyond the screen's, in pixels
  QTest::newRow("fits: centred") << -100;
  QTest::newRow("taller than the screen: top on it") << 150;
}

// A window is centred on its screen, but never with its top above the screen, where its title
// bar could not be reached.
void ToolkitTest::titleBarStaysOnScreen() {
  QFETCH(int, extra);
  toolkit::Window w;
  const QRect available = QGuiApplication::primaryScreen()->availableGeometry();
  w.resize(300, available.height() + extra);
  w.Show();
  QCOMPARE(w.geometry().center().x(), available.center().x());
  if (extra < 0) {
    QCOMPARE(w.geometry().center().y(), available.center().y());
  } else {
    QCOMPARE(w.frameGeometry().top(), available.top());
  }
}

void ToolkitTest::japaneseFaces_data() {
  QTest::addColumn<QString>("face");
  QTest::addColumn<double>("points");
  QTest::addColumn<int>("pixelSize");
  QTest::newRow("Gothic 11.25") << QStringView(toolkit::kGothicFace).toString() << 11.25 << 15;
  QTest::newRow("Gothic 21.75") << QStringView(toolkit::kGothicFace).toString() << 21.75 << 29;
  QTest::newRow("Mincho 12") << QStringView(toolkit::kMinchoFace).toString() << 12.0 << 16;
}

void ToolkitTest::japaneseFaces() {
  QFETCH(QString, face);
  QFETCH(double, points);
  QFETCH(int, pixelSize);
  const QFont font = toolkit::MakeFont(face, points);
  QCOMPARE(font.pixelSize(), pixelSize);
  // The face that is actually used must have the glyphs, or the window shows empty boxes.
  const QRawFont raw = QRawFont::fromFont(font, QFontDatabase::Japanese);
  for (const QChar c : u"ボルト長さ計算　平＋ＳＷ厚合計～"_s) {
    QVERIFY2(raw.supportsCharacter(c), qPrintable(raw.familyName() + u" lacks "_s + c));
  }
}

BOLTLEN_WIDGET_TEST_MAIN(ToolkitTest)
#include "toolkit_test.moc"
