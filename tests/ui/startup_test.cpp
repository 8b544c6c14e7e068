// The main window as it opens, before the user has done anything.

#include <QTest>

#include "ui/main/colours.h"
#include "ui/main/main_window.h"
#include "ui/toolkit/drop_down_list.h"
#include "ui/toolkit/label.h"
#include "ui/toolkit/picture.h"
#include "ui/toolkit/rectangle_shape.h"
#include "ui/toolkit/text_field.h"
#include "widget_test_support.h"

using namespace Qt::StringLiterals;
using testing_support::Field;
using testing_support::Label;
using testing_support::List;
using testing_support::Picture;
using testing_support::Shape;

class StartupTest : public QObject {
  Q_OBJECT

 private slots:
  void startUpState();
  void loadRunsOnce();
};

void StartupTest::startUpState() {
  Form入力1 w;
  w.Show();

  // The hex nut is chosen, with its presets and its frame on its drawing.
  QCOMPARE(w.state.NATTO, std::optional<std::int16_t>(1));
  QCOMPARE(w.state.HW, std::optional<std::int16_t>(2));
  QCOMPARE(Label(w, u"LabelNut1")->backColour(), colours::kLightPink);
  QCOMPARE(Label(w, u"LabelHukuro")->backColour(), colours::kPaleYellow);
  QCOMPARE(Label(w, u"LabelCut")->backColour(), colours::kPaleYellow);
  QCOMPARE(Shape(w, u"Shapenatto")->leftTwips(), 180);
  QCOMPARE(Shape(w, u"Shapenatto")->widthTwips(), 2475);
  QCOMPARE(Label(w, u"Labeltype")->caption(), u"六角ナット１種の場合"_s);
  QCOMPARE(Label(w, u"Labelboltl3")->caption(), u"  L3 (mm)  最小"_s);

  // Washer fields, thickness fields and the keypad.
  QCOMPARE(Field(w, u"Textwkazu")->text(), u"2"_s);
  QCOMPARE(Field(w, u"Textskazu")->text(), u"1"_s);
  QCOMPARE(Field(w, u"Text平W厚")->text(), u"0"_s);
  QCOMPARE(Field(w, u"TextSW厚")->text(), u"0"_s);
  for (const toolkit::TextField* plate :
       {Field(w, u"Textatu1"), Field(w, u"Textatu2"), Field(w, u"Textatu3")}) {
    QCOMPARE(plate->text(), QString());
  }
  QCOMPARE(Field(w, u"Textatu1")->backColour(), colours::kLightYellow);
  QCOMPARE(Label(w, u"Readout")->caption(), u"0."_s);
  QCOMPARE(w.JOTAI(), ui::Keypad::Jotai::NONE);
  QCOMPARE(w.SHOSU(), false);
  QCOMPARE(w.ATUNO, 0);

  // No size yet: the list keeps its prompt, the lengths stay empty.
  QCOMPARE(List(w, u"Combom")->ListIndex(), -1);
  QCOMPARE(List(w, u"Combom")->currentText(), u"input  M"_s);
  QCOMPARE(List(w, u"Combom")->count(), 9);
  QCOMPARE(Field(w, u"Textcb")->text(), QString());
  QVERIFY(!w.state.Boltd.has_value());

  // The first calculation has run.
  QCOMPARE(Field(w, u"Textatumit")->text(), u"0"_s);
  QCOMPARE(Label(w, u"Label平W厚計")->caption(), u"0"_s);
  QCOMPARE(Label(w, u"LabelSW厚計")->caption(), u"0"_s);
  QCOMPARE(Label(w, u"Label平SW厚計")->caption(), u"0"_s);
  QCOMPARE(Field(w, u"Textboltl1")->text(), u"0"_s);
  QCOMPARE(Label(w, u"Labelminlh")->caption(), QString());
  QCOMPARE(Label(w, u"Labelmaxlh")->caption(), QString());
  QCOMPARE(Field(w, u"Textboltl2")->text(), QString());
  QCOMPARE(Field(w, u"Textboltl3")->text(), QString());
  QVERIFY(!Label(w, u"Labelinfo")->isVisible());
  QCOMPARE(Label(w, u"Labelminlh")->toolTip(), QString());
}

void StartupTest::loadRunsOnce() {
  Form入力1 w;
  w.Show();
  // Anything the user changed survives the window being shown again.
  QTest::mouseClick(Picture(w, u"Imagecutanchor"), Qt::LeftButton);
  w.Number_Click(5);
  QCOMPARE(List(w, u"Combom")->count(), 9);
  w.Hide();
  w.Show();
  w.Show();
  QCOMPARE(List(w, u"Combom")->count(), 9);
  QCOMPARE(w.state.NATTO, std::optional<std::int16_t>(3));
  QCOMPARE(Label(w, u"Readout")->caption(), u"5."_s);
}

BOLTLEN_WIDGET_TEST_MAIN(StartupTest)
#include "startup_test.moc"
