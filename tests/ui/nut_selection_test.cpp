// Choosing the fastening kind by clicking its drawing or its caption, on the real widgets.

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
using testing_support::Find;
using testing_support::Label;
using testing_support::List;
using testing_support::PickEntry;
using testing_support::Picture;
using testing_support::Shape;
using testing_support::TypeInto;

namespace {

// What a user can see of the selection and its results.
QStringList Snapshot(const Form入力1& w) {
  QStringList shown;
  for (const toolkit::Label* label :
       {Label(w, u"LabelNut1"), Label(w, u"LabelHukuro"), Label(w, u"LabelCut")}) {
    shown << QString::number(label->backColour().value, 16);
  }
  for (const toolkit::Label* label :
       {Label(w, u"Labeltype"), Label(w, u"Labelsaishou"), Label(w, u"Labelsaidai"),
        Label(w, u"Labelboltl3"), Label(w, u"Labelminlh"), Label(w, u"Labelmaxlh"),
        Label(w, u"Label平W厚計"), Label(w, u"Label平SW厚計"), Label(w, u"Labelinfo")}) {
    shown << label->caption();
  }
  for (const toolkit::TextField* field :
       {Field(w, u"Textwkazu"), Field(w, u"Textskazu"), Field(w, u"Textboltl1"),
        Field(w, u"Textboltl2"), Field(w, u"Textboltl3")}) {
    shown << field->text();
  }
  const toolkit::RectangleShape* frame = Shape(w, u"Shapenatto");
  shown << QString::number(frame->leftTwips()) << QString::number(frame->widthTwips())
        << QString::number(frame->x()) << (Label(w, u"Labelinfo")->isVisible() ? u"info"_s : u"-"_s)
        << QString::number(*w.state.NATTO) << QString::number(*w.state.HW);
  return shown;
}

// The M12 joint of plates 10 and 12, entered as a user does.
void EnterM12Joint(Form入力1& w) {
  QVERIFY(PickEntry(*List(w, u"Combom"), u"M12"_s));
  TypeInto(*Field(w, u"Textatu1"), u"10"_s);
  TypeInto(*Field(w, u"Textatu2"), u"12"_s);
}

}  // namespace

class NutSelectionTest : public QObject {
  Q_OBJECT

 private slots:
  void selection_data();
  void selection();
  void captionEqualsDrawing_data();
  void captionEqualsDrawing();
  void presetsDiscardTypedCounts();
  void noAnchorForTheSize();
};

void NutSelectionTest::selection_data() {
  QTest::addColumn<QString>("control");
  QTest::addColumn<int>("kind");
  QTest::addColumn<int>("pinkLabel");  // 0 LabelNut1, 1 LabelHukuro, 2 LabelCut
  QTest::addColumn<int>("frameLeft");
  QTest::addColumn<int>("frameWidth");
  QTest::addColumn<QStringList>("captions");  // Labeltype, Labelsaishou, Labelsaidai, Labelboltl3
  QTest::addColumn<QStringList>("results");   // Textwkazu, Textboltl1, L3, min, max, L2

  const QStringList hex{u"六角ナット１種の場合"_s, u"最小長さ：余長を3山で計算"_s,
                        u"最大長さ：とりあえずダブルナット＋10山で計算"_s, u"  L3 (mm)  最小"_s};
  const QStringList cap{u" 六角袋ナット  ３形の場合"_s, u"最小長さ：ネジ部引掛りを3山で計算"_s,
                        u"最大長さ：袋ナットの深さで決定"_s, u"  L3 (mm)  最大"_s};
  const QStringList anchor{u"カットアンカーの場合"_s, u"最小長さ：ネジ部引掛りを6山で計算"_s,
                           u"最大長さ：カットアンカーネジ長さ＋10山で計算"_s, u"  L3 (mm)  最大"_s};
  const QStringList hexResults{u"2"_s, u"30"_s, u"15.25"_s, u"45.25"_s, u"81.5"_s, u"10"_s};
  const QStringList capResults{u"2"_s, u"30"_s, u"15"_s, u"35.25"_s, u"45"_s, u"10"_s};
  const QStringList anchorResults{u"1"_s, u"27.5"_s, u"37.5"_s, u"38"_s, u"65"_s, u"20"_s};

  QTest::newRow("hex nut drawing")
      << u"Imageナット"_s << 1 << 0 << 180 << 2475 << hex << hexResults;
  QTest::newRow("hex nut caption") << u"LabelNut1"_s << 1 << 0 << 180 << 2475 << hex << hexResults;
  QTest::newRow("cap nut drawing")
      << u"Image袋ナット"_s << 2 << 1 << 2880 << 2475 << cap << capResults;
  QTest::newRow("cap nut caption")
      << u"LabelHukuro"_s << 2 << 1 << 2880 << 2475 << cap << capResults;
  QTest::newRow("cut anchor drawing")
      << u"Imagecutanchor"_s << 3 << 2 << 5580 << 2820 << anchor << anchorResults;
  QTest::newRow("cut anchor caption")
      << u"LabelCut"_s << 3 << 2 << 5580 << 2820 << anchor << anchorResults;
}

void NutSelectionTest::selection() {
  QFETCH(QString, control);
  QFETCH(int, kind);
  QFETCH(int, pinkLabel);
  QFETCH(int, frameLeft);
  QFETCH(int, frameWidth);
  QFETCH(QStringList, captions);
  QFETCH(QStringList, results);

  // From each kind to the clicked one, so no row passes by starting where it ends.
  for (const char* start : {"Imageナット", "Image袋ナット", "Imagecutanchor"}) {
    Form入力1 w;
    w.Show();
    EnterM12Joint(w);
    QTest::mouseClick(Find(w, QString::fromUtf8(start)), Qt::LeftButton);
    QTest::mouseClick(Find(w, control), Qt::LeftButton);

    QCOMPARE(*w.state.NATTO, kind);
    const toolkit::Label* labels[] = {Label(w, u"LabelNut1"), Label(w, u"LabelHukuro"),
                                      Label(w, u"LabelCut")};
    for (int i = 0; i < 3; ++i) {
      QCOMPARE(labels[i]->backColour(),
               (i == pinkLabel ? colours::kLightPink : colours::kPaleYellow));
    }
    const toolkit::RectangleShape* frame = Shape(w, u"Shapenatto");
    QCOMPARE(frame->leftTwips(), frameLeft);
    QCOMPARE(frame->widthTwips(), frameWidth);
    QCOMPARE(frame->heightTwips(), 3615);
    QCOMPARE(
        (QStringList{Label(w, u"Labeltype")->caption(), Label(w, u"Labelsaishou")->caption(),
                     Label(w, u"Labelsaidai")->caption(), Label(w, u"Labelboltl3")->caption()}),
        captions);
    QCOMPARE((QStringList{Field(w, u"Textwkazu")->text(), Field(w, u"Textboltl1")->text(),
                          Field(w, u"Textboltl3")->text(), Label(w, u"Labelminlh")->caption(),
                          Label(w, u"Labelmaxlh")->caption(), Field(w, u"Textboltl2")->text()}),
             results);
    QCOMPARE(Field(w, u"Textskazu")->text(), u"1"_s);
    QVERIFY(!Label(w, u"Labelinfo")->isVisible());
  }
}

void NutSelectionTest::captionEqualsDrawing_data() {
  QTest::addColumn<QString>("caption");
  QTest::addColumn<QString>("drawing");
  QTest::newRow("hex nut") << u"LabelNut1"_s << u"Imageナット"_s;
  QTest::newRow("cap nut") << u"LabelHukuro"_s << u"Image袋ナット"_s;
  QTest::newRow("cut anchor") << u"LabelCut"_s << u"Imagecutanchor"_s;
}

void NutSelectionTest::captionEqualsDrawing() {
  QFETCH(QString, caption);
  QFETCH(QString, drawing);
  Form入力1 byCaption;
  Form入力1 byDrawing;
  for (Form入力1* w : {&byCaption, &byDrawing}) {
    w->Show();
    EnterM12Joint(*w);
    TypeInto(*Field(*w, u"Textwkazu"), u"4"_s);
  }
  QTest::mouseClick(Find(byCaption, caption), Qt::LeftButton);
  // The drawing is clicked in its middle, where the frame may lie over it.
  QTest::mouseClick(Find(byDrawing, drawing), Qt::LeftButton);
  QCOMPARE(Snapshot(byCaption), Snapshot(byDrawing));
}

void NutSelectionTest::presetsDiscardTypedCounts() {
  Form入力1 w;
  w.Show();
  EnterM12Joint(w);
  TypeInto(*Field(w, u"Textwkazu"), u"5"_s);
  TypeInto(*Field(w, u"Textskazu"), u"3"_s);
  QCOMPARE(Field(w, u"Textboltl1")->text(), u"43.5"_s);  // 22 + 5 × 2.5 + 3 × 3

  // Choosing the kind that is already chosen still resets both counts and recalculates.
  QTest::mouseClick(Picture(w, u"Imageナット"), Qt::LeftButton);
  QCOMPARE(Field(w, u"Textwkazu")->text(), u"2"_s);
  QCOMPARE(Field(w, u"Textskazu")->text(), u"1"_s);
  QCOMPARE(Field(w, u"Textboltl1")->text(), u"30"_s);

  // Between the two nuts the counts stay at their presets; the anchor takes one flat washer.
  QTest::mouseClick(Picture(w, u"Image袋ナット"), Qt::LeftButton);
  QCOMPARE(Field(w, u"Textwkazu")->text(), u"2"_s);
  QTest::mouseClick(Picture(w, u"Imagecutanchor"), Qt::LeftButton);
  QCOMPARE(Field(w, u"Textwkazu")->text(), u"1"_s);
  QCOMPARE(Field(w, u"Textskazu")->text(), u"1"_s);
}

void NutSelectionTest::noAnchorForTheSize() {
  Form入力1 w;
  w.Show();
  QVERIFY(PickEntry(*List(w, u"Combom"), u"M5"_s));
  TypeInto(*Field(w, u"Textatu1"), u"10"_s);
  QTest::mouseClick(Label(w, u"LabelCut"), Qt::LeftButton);

  // The selection completes all the same; the calculation says there is no anchor.
  QVERIFY(Label(w, u"Labelinfo")->isVisible());
  QCOMPARE(Label(w, u"Labelinfo")->caption(), u"このサイズのカットアンカーはありません。"_s);
  QCOMPARE(Shape(w, u"Shapenatto")->widthTwips(), 2820);
  QCOMPARE(Label(w, u"Labelminlh")->caption(), QString());
  QCOMPARE(Field(w, u"Textboltl3")->text(), QString());
  QCOMPARE(Field(w, u"Textboltl1")->text(), u"12.3"_s);  // 10 + 1 + 1.3

  // A larger size, or another kind, hides it again.
  QVERIFY(PickEntry(*List(w, u"Combom"), u"M6"_s));
  QVERIFY(!Label(w, u"Labelinfo")->isVisible());
  QVERIFY(PickEntry(*List(w, u"Combom"), u"M4"_s));
  QVERIFY(Label(w, u"Labelinfo")->isVisible());
  QTest::mouseClick(Picture(w, u"Imageナット"), Qt::LeftButton);
  QVERIFY(!Label(w, u"Labelinfo")->isVisible());
}

BOLTLEN_WIDGET_TEST_MAIN(NutSelectionTest)
#include "nut_selection_test.moc"
