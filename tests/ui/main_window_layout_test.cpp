// The main window's layout: every control where the layout's twips put it by the rule that turns
// twips into pixels, the stacking of overlapping controls, where clicks land, and the keyboard
// focus order.

#include <QPushButton>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>
#include <cmath>
#include <memory>

#include "ui/main/main_window.h"
#include "ui/toolkit/control_table.h"
#include "ui/toolkit/drop_down_list.h"
#include "ui/toolkit/label.h"
#include "ui/toolkit/line_shape.h"
#include "ui/toolkit/picture.h"
#include "ui/toolkit/rectangle_shape.h"
#include "ui/toolkit/text_field.h"
#include "version.h"
#include "widget_test_support.h"

using namespace Qt::StringLiterals;
using testing_support::Find;

namespace {

// Adds one data row for controls(), named after the control it checks. The first column repeats
// that name so the test can look the control up. Kind's meta-object class name becomes the
// expected kind, so Kind must be a QObject type with Q_OBJECT.
template <typename Kind>
void Row(const char* name, const QString& caption, QRect twips, int pixelSize, bool bold,
         bool visible) {
  // The values are streamed in the same order as the columns declared in controls_data(); adding
  // or reordering a column means changing both.
  QTest::newRow(name) << QString::fromUtf8(name) << QString(Kind::staticMetaObject.className())
                      << caption << twips << pixelSize << bold << visible;
}

// The rule the layout's boxes follow, worked out here apart from the toolkit's conversion: 15
// twips to a pixel (1440 to the inch at 96 dpi), to the nearest pixel. The window is laid out in
// Qt's logical pixels, which these tests check on the offscreen platform, at one device pixel
// to the logical pixel.
int Pixels(int twips) {
  // Multiplying by 96/1440 is dividing by 15, so 7 twips gives 0.47 and rounds to 0, and 8 gives
  // 0.53 and rounds to 1. An integer twips value divided by 15 is never exactly half a pixel, so
  // lround's tie rule never comes into play.
  return static_cast<int>(std::lround(twips * 96.0 / 1440.0));
}

QRect PixelBox(const QRect& twips) {
  // Each of the four values is rounded on its own, not the right edge. So twips (8, 23, 8, 23)
  // become (1, 2, 1, 2): the right edge is at pixel 2, although 16 twips is nearer to 1 pixel.
  return QRect(Pixels(twips.x()), Pixels(twips.y()), Pixels(twips.width()), Pixels(twips.height()));
}

// The text each kind shows: a label's caption, a field's or list's text, a button's text, or a
// picture's resource path. Shapes and any other kind give an empty string, which is what the
// RectangleShape rows expect.
QString Caption(const QWidget* control) {
  if (auto* label = qobject_cast<const toolkit::Label*>(control)) return label->caption();
  if (auto* field = qobject_cast<const toolkit::TextField*>(control)) return field->text();
  if (auto* list = qobject_cast<const toolkit::DropDownList*>(control)) return list->text();
  if (auto* button = qobject_cast<const QPushButton*>(control)) return button->text();
  if (auto* picture = qobject_cast<const toolkit::Picture*>(control)) return picture->resource();
  return {};
}

// The control's clicked signal, whichever kind of control it is.
std::unique_ptr<QSignalSpy> ClickSpy(QWidget* control) {
  // Each kind is tried in turn. A kind not listed here, such as a drop-down list, gets no spy, and
  // clicks() then fails on its QVERIFY.
  if (auto* p = qobject_cast<toolkit::Picture*>(control))
    return std::make_unique<QSignalSpy>(p, &toolkit::Picture::clicked);
  if (auto* l = qobject_cast<toolkit::Label*>(control))
    return std::make_unique<QSignalSpy>(l, &toolkit::Label::clicked);
  if (auto* t = qobject_cast<toolkit::TextField*>(control))
    return std::make_unique<QSignalSpy>(t, &toolkit::TextField::clicked);
  if (auto* b = qobject_cast<QPushButton*>(control))
    return std::make_unique<QSignalSpy>(b, &QPushButton::clicked);
  // No recognised clickable kind: callers treat a null spy as failure.
  return nullptr;
}

// The named control a widget belongs to (the list's own text line belongs to the list).
QString OwnerName(const QWidget* widget, const QWidget* window) {
  while (widget && widget->parentWidget() != window) widget = widget->parentWidget();
  // A widget outside the window climbs to a null parent, and a null focus widget stays null; both
  // give an empty name, which cannot match any expected entry.
  return widget ? widget->objectName() : QString();
}

}  // namespace

// Builds a fresh main window for every test and checks its layout against fixed numbers. The
// checks cover boxes converted from twips, fonts and captions, line end points, sibling stacking,
// click routing, Tab order and fixed geometry under resizing.
class MainWindowLayoutTest : public QObject {
  Q_OBJECT

 private slots:
  // Qt calls this before every test function and before every data row, so no row sees state left
  // by another.
  void init();
  // Destroys the window after each row, so a window shown by one test never carries over into the
  // next.
  void cleanup();

  void controls_data();
  void controls();
  void pixelBoxes_data();
  void pixelBoxes();
  void twipsRule_data();
  void twipsRule();
  void lines_data();
  void lines();
  void window();
  void stacking_data();
  void stacking();
  void clicks_data();
  void clicks();
  void focusOrder();
  void resizingMovesNothing();

 private:
  // The window under test, owned here and replaced for each row.
  std::unique_ptr<Form入力1> m_window;
};

void MainWindowLayoutTest::init() {
  // The window is created but not shown; tests that need a platform window call Show() themselves.
  m_window = std::make_unique<Form入力1>();
}

void MainWindowLayoutTest::cleanup() {
  m_window.reset();
}

// One row per control, checked by controls() without showing the window.
void MainWindowLayoutTest::controls_data() {
  QTest::addColumn<QString>("name");
  QTest::addColumn<QString>("kind");
  QTest::addColumn<QString>("caption");
  QTest::addColumn<QRect>("twips");
  // Pictures and rectangle shapes use 0 here, so their font and bold columns are ignored.
  QTest::addColumn<int>("pixelSize");  // 0: no font of its own to check
  QTest::addColumn<bool>("bold");
  QTest::addColumn<bool>("visible");

  // Boxes in twips, as the layout table gives them; fonts as pixel sizes at 96 dpi; controls
  // without a font of their own use the window's 9-point (12-pixel) Gothic.
  Row<toolkit::Label>("Label5", u"もふらん くん"_s, QRect(60, 60, 1575, 315), 15, false, true);
  // Sizes such as 19 or 29 pixels correspond to point sizes times 96/72; for example, 9 points
  // gives 12 pixels.
  Row<toolkit::Label>("LabelT1", u"簡単"_s, QRect(2220, 240, 975, 315), 19, false, true);
  Row<toolkit::Label>("LabelTitl", u"ボルト 長さ 設計"_s, QRect(3060, 120, 3375, 495), 29, false,
                      true);
  Row<toolkit::Label>("LabelT2", u"プログラム"_s, QRect(6420, 240, 1395, 315), 19, false, true);
  Row<toolkit::Label>("Label6", u"（ぱぴとろ）"_s, QRect(8280, 360, 1215, 255), 12, false, true);
  Row<toolkit::Label>("LabelVer", u"Ver  "_s + QString::fromLatin1(boltlen::kVersion),
                      QRect(9240, 60, 1575, 255), 12, false, true);
  Row<toolkit::Label>("Labelナット選択", u"ナット種類を選択　（図をクリック）"_s,
                      QRect(180, 720, 8235, 375), 21, true, true);
  Row<toolkit::Label>("LabelNut1", u"六角ナット１種"_s, QRect(540, 1140, 1635, 255), 15, false,
                      true);
  Row<toolkit::Label>("LabelHukuro", u"袋ナット３形"_s, QRect(3300, 1140, 1635, 255), 15, false,
                      true);
  Row<toolkit::Label>("LabelCut", u"カットアンカー"_s, QRect(6060, 1140, 1635, 255), 15, false,
                      true);
  Row<toolkit::Picture>("Imageナット", u":/pictures/hex_nut.svg"_s, QRect(180, 1260, 2475, 3645), 0,
                        false, true);
  Row<toolkit::Picture>("Image袋ナット", u":/pictures/cap_nut.svg"_s, QRect(2880, 1260, 2475, 3645),
                        0, false, true);
  Row<toolkit::Picture>("Imagecutanchor", u":/pictures/cut_anchor.svg"_s,
                        QRect(5580, 1260, 2820, 3645), 0, false, true);
  Row<toolkit::RectangleShape>("Shapenatto", u""_s, QRect(660, 1260, 2475, 3615), 0, false, true);
  Row<toolkit::Label>("Label1", u"締める厚さ 1 (mm)"_s, QRect(3000, 5160, 1815, 255), 13, false,
                      true);
  Row<toolkit::TextField>("Textatu1", u""_s, QRect(2880, 5400, 1695, 495), 21, true, true);
  Row<toolkit::Label>("Label2", u"締める厚さ 2 (mm)"_s, QRect(3000, 6240, 1695, 255), 12, false,
                      true);
  Row<toolkit::TextField>("Textatu2", u""_s, QRect(2880, 6480, 1695, 495), 21, true, true);
  Row<toolkit::Label>("Label3", u"締める厚さ 3(mm)"_s, QRect(3000, 7440, 1695, 255), 12, false,
                      true);
  Row<toolkit::TextField>("Textatu3", u""_s, QRect(2880, 7680, 1695, 495), 21, true, true);
  Row<toolkit::Picture>("ImageAtumi", u":/pictures/thickness.svg"_s, QRect(4740, 6780, 1890, 1530),
                        0, false, true);
  Row<toolkit::Label>("Labelatumit", u"締める厚さ計"_s, QRect(6840, 7440, 1395, 375), 15, false,
                      true);
  Row<toolkit::TextField>("Textatumit", u"0"_s, QRect(6720, 7740, 1515, 495), 21, true, true);
  Row<toolkit::Label>("Readout", u"0."_s, QRect(4920, 5340, 2400, 375), 16, true, true);
  Row<QPushButton>("Bs", u"BS"_s, QRect(7320, 5340, 480, 360), 12, false, true);
  Row<QPushButton>("Cancel", u"C"_s, QRect(7800, 5340, 480, 360), 12, false, true);
  Row<QPushButton>("Command入力", u"←入力"_s, QRect(4920, 5700, 975, 495), 15, true, true);
  Row<QPushButton>("Number(1)", u"1"_s, QRect(5880, 5700, 480, 480), 16, false, true);
  Row<QPushButton>("Number(2)", u"2"_s, QRect(6360, 5700, 480, 480), 16, false, true);
  Row<QPushButton>("Number(3)", u"3"_s, QRect(6840, 5700, 480, 480), 16, false, true);
  Row<QPushButton>("Number(4)", u"4"_s, QRect(7320, 5700, 480, 480), 16, false, true);
  Row<QPushButton>("Number(5)", u"5"_s, QRect(7800, 5700, 480, 480), 16, false, true);
  Row<QPushButton>("Number(0)", u"0"_s, QRect(4920, 6180, 960, 480), 16, false, true);
  Row<QPushButton>("Number(6)", u"6"_s, QRect(5880, 6180, 480, 480), 16, false, true);
  Row<QPushButton>("Number(7)", u"7"_s, QRect(6360, 6180, 480, 480), 16, false, true);
  Row<QPushButton>("Number(8)", u"8"_s, QRect(6840, 6180, 480, 480), 16, false, true);
  Row<QPushButton>("Number(9)", u"9"_s, QRect(7320, 6180, 480, 480), 16, false, true);
  Row<QPushButton>("Decimal", u"．"_s, QRect(7800, 6180, 480, 480), 19, true, true);
  Row<toolkit::Label>("Labelkaju", u"ボルトサイズ"_s, QRect(8520, 840, 1815, 375), 19, true, true);
  Row<toolkit::Label>("Labelピッチ", u"ピッチ並目"_s, QRect(10140, 780, 675, 495), 15, false, true);
  Row<toolkit::DropDownList>("Combom", u"input  M"_s, QRect(8520, 1260, 1575, 405), 19, false,
                             true);
  Row<toolkit::TextField>("Textピッチ", u""_s, QRect(10080, 1260, 675, 375), 16, false, true);
  // Labelinfo and Textcb are the only rows expected to be hidden, while still existing with a box.
  Row<toolkit::Label>("Labelinfo", u""_s, QRect(8520, 1800, 2295, 1035), 19, false, false);
  Row<toolkit::Label>("Labelkajumo", u"平W 枚数"_s, QRect(8520, 2880, 1095, 495), 15, false, true);
  Row<toolkit::Label>("Labelkajumage", u"スプリング W 枚数"_s, QRect(9600, 2880, 1155, 495), 15,
                      false, true);
  Row<toolkit::TextField>("Textwkazu", u"0"_s, QRect(8520, 3360, 1095, 450), 19, true, true);
  Row<toolkit::TextField>("Textskazu", u"0"_s, QRect(9600, 3360, 1155, 450), 19, true, true);
  Row<toolkit::Label>("Label平W厚", u"平W厚/枚  mm"_s, QRect(8520, 3840, 1095, 435), 15, false,
                      true);
  Row<toolkit::Label>("LabelSW厚", u"SW厚/枚  mm"_s, QRect(9600, 3840, 1155, 435), 15, false, true);
  Row<toolkit::TextField>("Text平W厚", u"0"_s, QRect(8520, 4260, 1095, 435), 19, false, true);
  Row<toolkit::TextField>("TextSW厚", u"0"_s, QRect(9600, 4260, 1155, 435), 19, false, true);
  Row<toolkit::Label>("Label平W厚計", u"平W厚合計  mm"_s, QRect(8520, 4740, 1095, 435), 19, false,
                      true);
  Row<toolkit::Label>("LabelSW厚計", u"SW厚合計  mm"_s, QRect(9660, 4740, 1095, 435), 19, false,
                      true);
  Row<toolkit::Label>("Label平SW厚計", u"平＋SW厚合計  mm"_s, QRect(8880, 5640, 1455, 435), 19,
                      false, true);
  Row<toolkit::Label>("Labelboltl1", u"L1 (mm)"_s, QRect(8880, 6780, 1455, 315), 16, false, true);
  Row<toolkit::TextField>("Textboltl1", u""_s, QRect(8820, 7080, 1575, 495), 21, false, true);
  Row<toolkit::Label>("Labeltype", u""_s, QRect(240, 5280, 2475, 975), 24, true, true);
  Row<toolkit::Label>("Label4", u"ボルトの長さ"_s, QRect(240, 6600, 2475, 375), 21, true, true);
  Row<toolkit::Label>("Labeljmage", u"最小長さ"_s, QRect(360, 7140, 1095, 315), 16, true, true);
  Row<toolkit::Label>("Labeljtawami", u"最大長さ"_s, QRect(1740, 7140, 1095, 375), 16, true, true);
  Row<toolkit::Label>("Labelminlh", u""_s, QRect(240, 7560, 1095, 615), 19, false, true);
  Row<toolkit::Label>("Label面積", u"～"_s, QRect(1260, 7680, 615, 375), 27, true, true);
  Row<toolkit::Label>("Labelmaxlh", u""_s, QRect(1620, 7560, 1095, 615), 19, false, true);
  Row<toolkit::Label>("Labelsaishou", u"最小長さ："_s, QRect(300, 8580, 4515, 255), 15, false,
                      true);
  Row<toolkit::Label>("Labelsaidai", u"最大長さ："_s, QRect(300, 9000, 4575, 255), 15, false, true);
  Row<toolkit::Label>("Labelboltl3", u"L3 (mm)"_s, QRect(5100, 8460, 1275, 495), 16, false, true);
  Row<toolkit::TextField>("Textboltl3", u""_s, QRect(5100, 8940, 1275, 375), 16, false, true);
  Row<toolkit::Label>("Labelboltl2", u"  L2 (mm)  ネジ部"_s, QRect(6480, 8460, 1155, 495), 16,
                      false, true);
  Row<toolkit::TextField>("Textboltl2", u""_s, QRect(6420, 8940, 1215, 375), 16, false, true);
  Row<QPushButton>("CmdPrin", u"印刷"_s, QRect(7800, 8880, 975, 495), 12, false, true);
  Row<QPushButton>("Commandend", u"おわり"_s, QRect(8820, 8880, 1815, 495), 16, false, true);
  Row<toolkit::RectangleShape>("Shape1", u""_s, QRect(8460, 720, 2415, 7695), 0, false, true);
  Row<toolkit::RectangleShape>("Shape2", u""_s, QRect(6660, 7320, 1695, 975), 0, false, true);
  Row<toolkit::RectangleShape>("Shape3", u""_s, QRect(2760, 5040, 5655, 3375), 0, false, true);
  Row<toolkit::RectangleShape>("Shape4", u""_s, QRect(180, 5040, 2595, 3375), 0, false, true);
  Row<toolkit::TextField>("Textcb", u""_s, QRect(3540, 8700, 495, 375), 15, false, false);
}

// Compares each control's kind, text, pixel box, font and visibility with its row. The box comes
// from the twips by the local Pixels rule, not by the toolkit's own conversion.
void MainWindowLayoutTest::controls() {
  QFETCH(QString, name);
  QFETCH(QString, kind);
  QFETCH(QString, caption);
  QFETCH(QRect, twips);
  QFETCH(int, pixelSize);
  QFETCH(bool, bold);
  QFETCH(bool, visible);
  // Labelナット選択 at (180, 720, 8235, 375) twips becomes (12, 48, 549, 25), as pixelBoxes() also
  // checks directly.
  const QRect box = PixelBox(twips);

  // Only direct children count, so a control nested inside another widget would be reported
  // missing even if its name matched.
  QWidget* control = m_window->findChild<QWidget*>(name, Qt::FindDirectChildrenOnly);
  QVERIFY2(control, "missing");
  // inherits() accepts subclasses, so a control derived from the expected kind passes.
  QVERIFY2(control->inherits(kind.toLatin1()), control->metaObject()->className());
  QCOMPARE(Caption(control), caption);
  // The geometry is relative to the window, the direct parent.
  QCOMPARE(control->geometry(), box);
  if (pixelSize > 0) {
    QCOMPARE(control->font().pixelSize(), pixelSize);
    QCOMPARE(control->font().bold(), bold);
  }
  // isVisibleTo() judges visibility relative to the window, so it works before the window itself
  // is shown.
  QCOMPARE(control->isVisibleTo(m_window.get()), visible);
  // Every listed control, hidden ones included, must be enabled.
  QVERIFY(control->isEnabled());
  if (auto* picture = qobject_cast<toolkit::Picture*>(control)) {
    // The drawing fills its box exactly, one picture pixel per pixel.
    QVERIFY2(picture->hasPicture(), "picture not embedded");
    // A drawing whose own size differed from its box would be scaled, so its size must equal the
    // pixel box: 188 by 243 for Imagecutanchor.
    QCOMPARE(picture->pictureSize(), box.size());
  }
}

// A few controls in pixels as the window has always placed them, one from each part of the
// window, so that a rule changed alike here and in the toolkit still fails.
void MainWindowLayoutTest::pixelBoxes_data() {
  // Fixed pixel values, written out rather than computed, so a change made to both Pixels() and
  // the toolkit's conversion would still fail here.
  QTest::addColumn<QString>("name");
  QTest::addColumn<QRect>("box");
  QTest::newRow("title band") << u"Label5"_s << QRect(4, 4, 105, 21);
  QTest::newRow("nut kind caption") << u"Labelナット選択"_s << QRect(12, 48, 549, 25);
  QTest::newRow("widest drawing") << u"Imagecutanchor"_s << QRect(372, 84, 188, 243);
  QTest::newRow("thickness field") << u"Textatu1"_s << QRect(192, 360, 113, 33);
  QTest::newRow("double-width key") << u"Number(0)"_s << QRect(328, 412, 64, 32);
  QTest::newRow("size list") << u"Combom"_s << QRect(568, 84, 105, 27);
  QTest::newRow("right column's frame") << u"Shape1"_s << QRect(564, 48, 161, 513);
  QTest::newRow("bottom right button") << u"Commandend"_s << QRect(588, 592, 121, 33);
}

// Find is the shared lookup; each box here equals PixelBox of that control's twips row in
// controls_data().
void MainWindowLayoutTest::pixelBoxes() {
  QFETCH(QString, name);
  QFETCH(QRect, box);
  QCOMPARE(Find(*m_window, name)->geometry(), box);
}

// The rule between whole pixels too, where a row's twips are not a multiple of 15, on a control
// made from a row as the window makes its own.
void MainWindowLayoutTest::twipsRule_data() {
  // The twips are chosen around the rounding point: 7 and 22 round down to 0 and 1, while 8 and 23
  // round up to 1 and 2.
  QTest::addColumn<QRect>("twips");
  QTest::newRow("a pixel's twips") << QRect(15, 30, 45, 60);
  QTest::newRow("less than half a pixel") << QRect(7, 22, 7, 22);
  QTest::newRow("half a pixel and more") << QRect(8, 23, 8, 23);
}

// Creates a lone control from a row through toolkit::CreateControl, as the window does, and checks
// it against the independent Pixels rule.
void MainWindowLayoutTest::twipsRule() {
  QFETCH(QRect, twips);
  // A bare parent on the stack, which is destroyed with the control it owns when the row ends.
  QWidget window;
  // The Label kind is used only as a vehicle for the box; only the geometry is compared.
  const toolkit::ControlRow row{.name = "Probe",
                                .kind = toolkit::Kind::Label,
                                .caption = "",
                                .left = twips.x(),
                                .top = twips.y(),
                                .width = twips.width(),
                                .height = twips.height()};
  const QWidget* control = toolkit::CreateControl(&window, row, "Form入力1");
  QCOMPARE(control->geometry(), PixelBox(twips));
}

// End points in window pixels; Line3 and Line4 are vertical and Line8 is horizontal across the
// top.
void MainWindowLayoutTest::lines_data() {
  QTest::addColumn<QString>("name");
  QTest::addColumn<QPoint>("from");
  QTest::addColumn<QPoint>("to");
  QTest::newRow("Line8") << u"Line8"_s << QPoint(4, 40) << QPoint(724, 40);
  QTest::newRow("Line1") << u"Line1"_s << QPoint(604, 352) << QPoint(620, 372);
  QTest::newRow("Line2") << u"Line2"_s << QPoint(684, 352) << QPoint(668, 372);
  QTest::newRow("Line3") << u"Line3"_s << QPoint(640, 412) << QPoint(640, 444);
  QTest::newRow("Line6") << u"Line6"_s << QPoint(640, 444) << QPoint(652, 436);
  QTest::newRow("Line4") << u"Line4"_s << QPoint(640, 508) << QPoint(640, 536);
  QTest::newRow("Line7") << u"Line7"_s << QPoint(640, 508) << QPoint(628, 516);
  QTest::newRow("Line5") << u"Line5"_s << QPoint(640, 536) << QPoint(564, 536);
}

// Checks each line's end points and that the line's own box encloses both of them.
void MainWindowLayoutTest::lines() {
  QFETCH(QString, name);
  QFETCH(QPoint, from);
  QFETCH(QPoint, to);
  // Unlike controls(), this search also finds lines nested below direct children.
  auto* line = m_window->findChild<toolkit::LineShape*>(name);
  QVERIFY2(line, "missing");
  QCOMPARE(line->from(), from);
  QCOMPARE(line->to(), to);
  // The line is drawn inside its control: both ends are within its box.
  QVERIFY(line->geometry().contains(from));
  QVERIFY(line->geometry().contains(to));
}

// Checks the window's name, title and icon, then shows it to check its size and position.
void MainWindowLayoutTest::window() {
  QCOMPARE(m_window->objectName(), u"Form入力1"_s);
  QCOMPARE(m_window->windowTitle(), u"ボルト長さ計算"_s);
  QVERIFY(!m_window->windowIcon().isNull());
  m_window->Show();
  QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
  // The client size once shown; for comparison, Shape1's box (564, 48, 161, 513) ends at x = 725,
  // inside the 727-pixel width.
  QCOMPARE(m_window->size(), QSize(727, 630));
  // Centred on the screen (the frame, if any, shifts it by its own size only).
  const QPoint screenCentre = m_window->screen()->availableGeometry().center();
  const QPoint windowCentre = m_window->geometry().center();
  // A tolerance of 40 pixels of Manhattan distance allows for a frame offset or odd-pixel rounding
  // when centring.
  QVERIFY2((screenCentre - windowCentre).manhattanLength() <= 40,
           qPrintable(u"window centre %1,%2"_s.arg(windowCentre.x()).arg(windowCentre.y())));
}

// Pairs of overlapping siblings; the first of each pair must lie in front of the second.
void MainWindowLayoutTest::stacking_data() {
  QTest::addColumn<QString>("front");
  QTest::addColumn<QString>("back");
  QTest::newRow("hex nut caption over its drawing") << u"LabelNut1"_s << u"Imageナット"_s;
  QTest::newRow("cap nut caption over its drawing") << u"LabelHukuro"_s << u"Image袋ナット"_s;
  QTest::newRow("cut anchor caption over its drawing") << u"LabelCut"_s << u"Imagecutanchor"_s;
  QTest::newRow("frame over the hex nut drawing") << u"Shapenatto"_s << u"Imageナット"_s;
  QTest::newRow("frame over the cap nut drawing") << u"Shapenatto"_s << u"Image袋ナット"_s;
  QTest::newRow("frame over the cut anchor drawing") << u"Shapenatto"_s << u"Imagecutanchor"_s;
  QTest::newRow("minimum length over the tilde") << u"Labelminlh"_s << u"Label面積"_s;
  QTest::newRow("maximum length over the tilde") << u"Labelmaxlh"_s << u"Label面積"_s;
  QTest::newRow("rule over the title") << u"Line8"_s << u"LabelTitl"_s;
  QTest::newRow("text field over its frame") << u"Textatumit"_s << u"Shape2"_s;
  QTest::newRow("text field over the frontmost label") << u"Textatu1"_s << u"Line8"_s;
  QTest::newRow("list over the right column's frame") << u"Combom"_s << u"Shape1"_s;
  QTest::newRow("button over the frontmost label") << u"Number(0)"_s << u"Line8"_s;
}

// Compares positions in the window's children list, so the test needs no painting and no shown
// window.
void MainWindowLayoutTest::stacking() {
  QFETCH(QString, front);
  QFETCH(QString, back);
  // Qt paints siblings in the order of the children list: later ones lie in front.
  const QObjectList& children = m_window->children();
  const auto position = [&](const QString& name) {
    return children.indexOf(Find(*m_window, name));
  };
  QVERIFY(position(front) > position(back));
}

// Points in window pixels, and the control that must emit clicked for each.
void MainWindowLayoutTest::clicks_data() {
  QTest::addColumn<QPoint>("point");
  QTest::addColumn<QString>("receiver");
  QTest::newRow("middle of the hex nut drawing, inside the frame")
      << QPoint(94, 205) << u"Imageナット"_s;
  QTest::newRow("frame's right edge over the cap nut drawing")
      << QPoint(207, 205) << u"Image袋ナット"_s;
  QTest::newRow("middle of the cut anchor drawing") << QPoint(466, 205) << u"Imagecutanchor"_s;
  // x = 14 is left of Shapenatto (which starts at 44), so only the drawing lies under this point.
  QTest::newRow("background corner of a drawing") << QPoint(14, 236) << u"Imageナット"_s;
  // LabelNut1 spans y 76 to 93 and the drawing starts at y 84, so at y = 87 both overlap; the
  // caption must win.
  QTest::newRow("caption strip over the hex nut drawing") << QPoint(90, 87) << u"LabelNut1"_s;
  QTest::newRow("caption strip over the cut anchor drawing") << QPoint(458, 87) << u"LabelCut"_s;
  QTest::newRow("thickness field") << QPoint(230, 376) << u"Textatu1"_s;
  QTest::newRow("thickness figure inside the keypad's frame")
      << QPoint(410, 510) << u"ImageAtumi"_s;
  QTest::newRow("through the transparent size caption to the pitch caption")
      << QPoint(682, 70) << u"Labelピッチ"_s;
}

// Shows the window, so the click has a real platform window to land in.
void MainWindowLayoutTest::clicks() {
  QFETCH(QPoint, point);
  QFETCH(QString, receiver);
  m_window->Show();
  QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
  const auto spy = ClickSpy(Find(*m_window, receiver));
  // A receiver kind without a clicked signal yields no spy, and the row fails here.
  QVERIFY(spy);
  // Through the window, so Qt finds the control under the point as it does for a real click.
  QTest::mouseClick(m_window->windowHandle(), Qt::LeftButton, {}, point);
  // QTRY waits for the event to be delivered; exactly one emission is required, so no double
  // delivery.
  QTRY_COMPARE(spy->count(), 1);
}

// Tabs through the window from its initial focus and records which named control owns focus at
// each step.
void MainWindowLayoutTest::focusOrder() {
  // Controls absent from this list, such as labels, pictures and the hidden Textcb, must never
  // take focus. The last entry repeats the first, so the Tab cycle has to close.
  const QStringList expected = {
      u"Commandend"_s, u"Textboltl1"_s, u"TextSW厚"_s,   u"Text平W厚"_s,   u"Textatumit"_s,
      u"Textピッチ"_s, u"Textskazu"_s,  u"Textwkazu"_s,  u"Command入力"_s, u"Number(7)"_s,
      u"Number(8)"_s,  u"Number(9)"_s,  u"Cancel"_s,     u"Number(4)"_s,   u"Number(5)"_s,
      u"Number(6)"_s,  u"Number(1)"_s,  u"Number(2)"_s,  u"Number(3)"_s,   u"Number(0)"_s,
      u"Decimal"_s,    u"Bs"_s,         u"Combom"_s,     u"Textatu1"_s,    u"Textatu2"_s,
      u"Textatu3"_s,   u"Textboltl2"_s, u"Textboltl3"_s, u"CmdPrin"_s,
      u"Commandend"_s,  // and round again
  };
  m_window->Show();
  // Focus only exists in an active window, so being exposed is not enough here.
  QVERIFY(QTest::qWaitForWindowActive(m_window.get()));

  // The first entry is where focus lands on activation, before any Tab key; the drop-down list's
  // inner editor is reported as Combom.
  QStringList visited{OwnerName(QApplication::focusWidget(), m_window.get())};
  // With 30 expected entries, this presses Tab 29 times.
  while (visited.size() < expected.size()) {
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    visited << OwnerName(QApplication::focusWidget(), m_window.get());
  }
  QCOMPARE(visited, expected);
}

// Records every direct child's box, then grows and shrinks the window; no box may change.
void MainWindowLayoutTest::resizingMovesNothing() {
  m_window->Show();
  QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
  QHash<QWidget*, QRect> boxes;
  for (QWidget* control : m_window->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
    boxes.insert(control, control->geometry());
  // 300 by 200 is smaller than the laid-out content, so the window must also accept a size that
  // cuts controls off.
  for (const QSize size : {QSize(1000, 800), QSize(300, 200)}) {
    m_window->resize(size);
    // Resizing a shown window may be applied asynchronously, so this waits until the new size has
    // taken effect.
    QTRY_COMPARE(m_window->size(), size);
    for (auto it = boxes.cbegin(); it != boxes.cend(); ++it)
      QCOMPARE(it.key()->geometry(), it.value());
  }
}

BOLTLEN_WIDGET_TEST_MAIN(MainWindowLayoutTest)
#include "main_window_layout_test.moc"
