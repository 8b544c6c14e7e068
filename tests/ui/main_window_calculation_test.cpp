// The window side of the calculation: picking sizes from the list and typing into the fields,
// with every result read back from the controls the user reads.

#include <QSignalSpy>
#include <QTest>
#include <memory>

#include "calc/calculation_state.h"
#include "tests/shared/worked_joints.h"
#include "ui/main/main_window.h"
#include "ui/toolkit/drop_down_list.h"
#include "ui/toolkit/label.h"
#include "ui/toolkit/text_field.h"
#include "widget_test_support.h"

using namespace Qt::StringLiterals;
using testing_support::Find;
using testing_support::PickEntry;
using testing_support::TypeInto;

namespace {

const QString kNoAnchor = QString::fromUtf8(worked_joints::kNoAnchorMessage);

// The results a user reads, in one comparable row.
struct Results {
  QString Textatumit, Label平W厚計, LabelSW厚計, Label平SW厚計, Textboltl1, Textboltl3, Labelminlh,
      Labelmaxlh, Textboltl2;
  bool infoShown = false;
  QString Labelinfo;

  friend bool operator==(const Results&, const Results&) = default;
};

char* toString(const Results& r) {
  return QTest::toString(QStringList{
      r.Textatumit, r.Label平W厚計, r.LabelSW厚計, r.Label平SW厚計, r.Textboltl1, r.Textboltl3,
      r.Labelminlh, r.Labelmaxlh, r.Textboltl2, r.infoShown ? u"shown"_s : u"hidden"_s, r.Labelinfo}
                             .join(u" | "));
}

Results Read(const QWidget& w) {
  const auto text = [&](const char* name) { return Find<toolkit::TextField>(w, name)->text(); };
  const auto caption = [&](const char* name) {
    return Find<toolkit::Label>(w, QString::fromUtf8(name))->caption();
  };
  const auto* info = Find<toolkit::Label>(w, u"Labelinfo"_s);
  return {text("Textatumit"),       caption("Label平W厚計"), caption("LabelSW厚計"),
          caption("Label平SW厚計"), text("Textboltl1"),      text("Textboltl3"),
          caption("Labelminlh"),    caption("Labelmaxlh"),   text("Textboltl2"),
          info->isVisible(),        info->caption()};
}

}  // namespace

Q_DECLARE_METATYPE(Results)

class MainWindowCalculationTest : public QObject {
  Q_OBJECT

 private slots:
  void init();
  void cleanup();

  void sizeList_data();
  void sizeList();
  void joints_data();
  void joints();

 private:
  toolkit::TextField* field(const char* name) {
    return Find<toolkit::TextField>(*m_window, QString::fromUtf8(name));
  }
  toolkit::DropDownList* list() { return Find<toolkit::DropDownList>(*m_window, u"Combom"_s); }

  std::unique_ptr<Form入力1> m_window;
};

void MainWindowCalculationTest::init() {
  m_window = std::make_unique<Form入力1>();
  m_window->Show();
  QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
}

void MainWindowCalculationTest::cleanup() {
  m_window.reset();
}

void MainWindowCalculationTest::sizeList_data() {
  QTest::addColumn<QStringList>("steps");
  QTest::addColumn<QString>("index");  // Textcb
  QTest::addColumn<QString>("pitch");
  QTest::addColumn<QString>("spring");
  QTest::addColumn<QString>("flat");
  QTest::addColumn<QString>("listText");

  QTest::newRow("M12") << QStringList{u"pick M12"_s} << u"5"_s << u"1.75"_s << u"3"_s << u"2.5"_s
                       << u"M12"_s;
  QTest::newRow("M4") << QStringList{u"pick M4"_s} << u"0"_s << u"0.7"_s << u"1"_s << u"0.8"_s
                      << u"M4"_s;
  QTest::newRow("M24") << QStringList{u"pick M24"_s} << u"8"_s << u"3"_s << u"5.9"_s << u"4"_s
                       << u"M24"_s;
  QTest::newRow("typing into the list after M12 keeps M12's row")
      << QStringList{u"pick M12"_s, u"type list x"_s} << u"-1"_s << u"1.75"_s << u"3"_s << u"2.5"_s
      << u"M12x"_s;
  QTest::newRow("typing into the list before any size empties the size fields")
      << QStringList{u"type list 1"_s} << u"-1"_s << u""_s << u""_s << u""_s << u"input  M1"_s;
  QTest::newRow("typed washer thicknesses are lost on a pick")
      << QStringList{u"pick M12"_s, u"type TextSW厚 9.9"_s, u"type Text平W厚 7"_s, u"pick M16"_s}
      << u"6"_s << u"2"_s << u"4"_s << u"3"_s << u"M16"_s;
  QTest::newRow("typing another size's name and leaving the list loads nothing")
      << QStringList{u"pick M12"_s, u"type TextSW厚 9.9"_s, u"replace list M16"_s, u"leave"_s}
      << u"-1"_s << u"1.75"_s << u"3"_s << u"2.5"_s << u"M16"_s;
  QTest::newRow("typed washer thicknesses are restored after an edit of the list")
      << QStringList{u"pick M8"_s, u"type TextSW厚 9.9"_s, u"type list 0"_s} << u"-1"_s << u"1.25"_s
      << u"2"_s << u"1.6"_s << u"M80"_s;
}

void MainWindowCalculationTest::sizeList() {
  QFETCH(QStringList, steps);
  QFETCH(QString, index);
  QFETCH(QString, pitch);
  QFETCH(QString, spring);
  QFETCH(QString, flat);
  QFETCH(QString, listText);

  for (const QString& step : steps) {
    const QStringList words = step.split(u' ');
    if (words[0] == u"pick") {
      QVERIFY(PickEntry(*list(), words[1]));
    } else if (words[0] == u"leave") {
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    } else if (words[0] == u"replace") {
      TypeInto(*list()->lineEdit(), words[2]);
    } else if (words[0] == u"type" && words[1] == u"list") {
      list()->lineEdit()->setFocus();
      list()->lineEdit()->end(false);
      QTest::keyClicks(list()->lineEdit(), words[2]);
    } else if (words[0] == u"type") {
      TypeInto(*field(words[1].toUtf8().constData()), words[2]);
    } else {
      QFAIL(qPrintable(u"unknown step: "_s + step));
    }
  }
  QCOMPARE(field("Textcb")->text(), index);
  QCOMPARE(field("Textピッチ")->text(), pitch);
  QCOMPARE(field("TextSW厚")->text(), spring);
  QCOMPARE(field("Text平W厚")->text(), flat);
  QCOMPARE(list()->text(), listText);
  // The results follow the refilled fields: the start-up leaves one spring washer, so its total
  // is the refilled thickness, and empty while the field is empty.
  const Results results = Read(*m_window);
  QCOMPARE(results.LabelSW厚計, spring);
}

namespace {

// The drawing a user clicks to choose the kind.
QString DrawingOf(int kind) {
  switch (kind) {
    case calc::kCapNut:
      return u"Image袋ナット"_s;
    case calc::kCutAnchor:
      return u"Imagecutanchor"_s;
  }
  return u"Imageナット"_s;
}

QString TextOf(const char* text) {
  return QString::fromUtf8(text);
}

}  // namespace

void MainWindowCalculationTest::joints_data() {
  QTest::addColumn<int>("kind");
  QTest::addColumn<QStringList>("sizes");  // picked in this order
  QTest::addColumn<QStringList>("plates");
  // Typed after the picks; a null text leaves the field as the window fills it.
  QTest::addColumn<QStringList>("washers");  // Textwkazu, Text平W厚, Textskazu, TextSW厚
  QTest::addColumn<Results>("expected");

  for (const worked_joints::WorkedJoint& joint : worked_joints::kWorkedJoints) {
    const worked_joints::Results& e = joint.expected;
    QStringList washers;
    for (const char* text : {joint.washers.flatCount, joint.washers.flatThickness,
                             joint.washers.springCount, joint.washers.springThickness}) {
      washers << (text ? TextOf(text) : QString());
    }
    QTest::newRow(joint.name) << int(joint.kind) << QStringList{TextOf(joint.size)}
                              << QStringList{TextOf(joint.plates[0]), TextOf(joint.plates[1]),
                                             TextOf(joint.plates[2])}
                              << washers
                              << Results{TextOf(e.total),
                                         TextOf(e.flatTotal),
                                         TextOf(e.springTotal),
                                         TextOf(e.washerTotal),
                                         TextOf(e.l1),
                                         TextOf(e.l3),
                                         TextOf(e.min),
                                         TextOf(e.max),
                                         TextOf(e.l2),
                                         joint.noAnchor,
                                         joint.noAnchor ? kNoAnchor : QString()};
  }

  const QStringList untouched{QString(), QString(), QString(), QString()};
  QTest::newRow("M4 then M12, cut anchor: the message goes")
      << int(calc::kCutAnchor) << QStringList{u"M4"_s, u"M12"_s}
      << QStringList{u"10"_s, u"12"_s, u""_s} << untouched
      << Results{u"22"_s, u"2.5"_s, u"3"_s,  u"5.5"_s, u"27.5"_s, u"37.5"_s,
                 u"38"_s, u"65"_s,  u"20"_s, false,    u""_s};
  QTest::newRow("no size chosen yet, plates with a unit and a keypad point")
      << int(calc::kHexNut) << QStringList{} << QStringList{u"12.5mm"_s, u"12."_s, u"abc"_s}
      << untouched << Results{u"24.5"_s, u"0"_s, u"0"_s, u"0"_s, u"24.5"_s, u""_s,
                              u""_s,     u""_s,  u""_s,  false,  u""_s};
}

void MainWindowCalculationTest::joints() {
  QFETCH(int, kind);
  QFETCH(QStringList, sizes);
  QFETCH(QStringList, plates);
  QFETCH(QStringList, washers);
  QFETCH(Results, expected);

  QTest::mouseClick(Find(*m_window, DrawingOf(kind)), Qt::LeftButton);
  QCOMPARE(m_window->state.NATTO, std::optional<std::int16_t>(kind));
  for (const QString& size : sizes) QVERIFY(PickEntry(*list(), size));
  const char* washerFields[] = {"Textwkazu", "Text平W厚", "Textskazu", "TextSW厚"};
  for (int i = 0; i < 4; ++i) {
    if (!washers[i].isNull()) TypeInto(*field(washerFields[i]), washers[i]);
  }
  const char* plateFields[] = {"Textatu1", "Textatu2", "Textatu3"};
  for (int i = 0; i < 3; ++i) {
    if (!plates[i].isEmpty()) TypeInto(*field(plateFields[i]), plates[i]);
  }
  QCOMPARE(Read(*m_window), expected);
}

BOLTLEN_WIDGET_TEST_MAIN(MainWindowCalculationTest)
#include "main_window_calculation_test.moc"
