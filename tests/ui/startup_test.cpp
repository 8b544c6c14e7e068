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
  QCOMPARE(w.LabelNut1->backColour(), colours::kLightPink);
  QCOMPARE(w.LabelHukuro->backColour(), colours::kPaleYellow);
  QCOMPARE(w.LabelCut->backColour(), colours::kPaleYellow);
  QCOMPARE(w.Shapenatto->leftTwips(), 180);
  QCOMPARE(w.Shapenatto->widthTwips(), 2475);
  QCOMPARE(w.Labeltype->caption(), u"六角ナット１種の場合"_s);
  QCOMPARE(w.Labelboltl3->caption(), u"  L3 (mm)  最小"_s);

  // Washer fields, thickness fields and the keypad.
  QCOMPARE(w.Textwkazu->text(), u"2"_s);
  QCOMPARE(w.Textskazu->text(), u"1"_s);
  QCOMPARE(w.Text平W厚->text(), u"0"_s);
  QCOMPARE(w.TextSW厚->text(), u"0"_s);
  for (const toolkit::TextField* plate : {w.Textatu1, w.Textatu2, w.Textatu3}) {
    QCOMPARE(plate->text(), QString());
  }
  QCOMPARE(w.Textatu1->backColour(), colours::kLightYellow);
  QCOMPARE(w.Readout->caption(), u"0."_s);
  QCOMPARE(w.JOTAI(), ui::Keypad::Jotai::NONE);
  QCOMPARE(w.SHOSU(), false);
  QCOMPARE(w.ATUNO, 0);

  // No size yet: the list keeps its prompt, the lengths stay empty.
  QCOMPARE(w.Combom->ListIndex(), -1);
  QCOMPARE(w.Combom->currentText(), u"input  M"_s);
  QCOMPARE(w.Combom->count(), 9);
  QCOMPARE(w.Textcb->text(), QString());
  QVERIFY(!w.state.Boltd.has_value());

  // The first calculation has run.
  QCOMPARE(w.Textatumit->text(), u"0"_s);
  QCOMPARE(w.Label平W厚計->caption(), u"0"_s);
  QCOMPARE(w.LabelSW厚計->caption(), u"0"_s);
  QCOMPARE(w.Label平SW厚計->caption(), u"0"_s);
  QCOMPARE(w.Textboltl1->text(), u"0"_s);
  QCOMPARE(w.Labelminlh->caption(), QString());
  QCOMPARE(w.Labelmaxlh->caption(), QString());
  QCOMPARE(w.Textboltl2->text(), QString());
  QCOMPARE(w.Textboltl3->text(), QString());
  QVERIFY(!w.Labelinfo->isVisible());
  QCOMPARE(w.Labelminlh->toolTip(), QString());
}

void StartupTest::loadRunsOnce() {
  Form入力1 w;
  w.Show();
  // Anything the user changed survives the window being shown again.
  QTest::mouseClick(w.Imagecutanchor, Qt::LeftButton);
  w.Number_Click(5);
  QCOMPARE(w.Combom->count(), 9);
  w.Hide();
  w.Show();
  w.Show();
  QCOMPARE(w.Combom->count(), 9);
  QCOMPARE(w.state.NATTO, std::optional<std::int16_t>(3));
  QCOMPARE(w.Readout->caption(), u"5."_s);
}

BOLTLEN_WIDGET_TEST_MAIN(StartupTest)
#include "startup_test.moc"
