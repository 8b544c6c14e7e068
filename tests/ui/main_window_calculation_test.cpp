// The window side of the calculation: picking sizes from the list and typing into the fields,
// with every result read back from the controls the user reads.

#include <QSignalSpy>
#include <QTest>
#include <memory>

#include "calc/calculation_state.h"
#include "calc/size_table.h"
#include "tests/shared/typed_names.h"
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
  void typedSize_data();
  void typedSize();
  void fullWidthFields_data();
  void fullWidthFields();
  void joints_data();
  void joints();

 private:
  toolkit::TextField* field(const char* name) {
    return Find<toolkit::TextField>(*m_window, QString::fromUtf8(name));
  }
  toolkit::DropDownList* list() { return Find<toolkit::DropDownList>(*m_window, u"Combom"_s); }
  // One user step on the window: "pick M12", "leave", "enter", "replace list M12" (select all
  // and type), "type list 0" (type at the end), "insert list 1" (type at the cursor),
  // "type TextSW厚 9.9", "key list Down", "key list Left".
  void Do(const QString& step);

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
  QTest::newRow("typing another size's name loads that size")
      << QStringList{u"pick M12"_s, u"type TextSW厚 9.9"_s, u"replace list M16"_s, u"leave"_s}
      << u"6"_s << u"2"_s << u"4"_s << u"3"_s << u"M16"_s;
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
    Do(step);
    if (QTest::currentTestFailed()) return;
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

void MainWindowCalculationTest::Do(const QString& step) {
  const QString verb = step.section(u' ', 0, 0);
  const QString target = step.section(u' ', 1, 1);
  const QString text = step.section(u' ', 2);  // blanks and all
  QLineEdit* listText = list()->lineEdit();
  if (verb == u"pick") {
    QVERIFY(PickEntry(*list(), target));
  } else if (verb == u"leave") {
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
  } else if (verb == u"enter") {
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
  } else if (verb == u"replace" && target == u"list") {
    TypeInto(*listText, text);
  } else if (verb == u"type" && target == u"list") {
    listText->setFocus();
    listText->end(false);
    testing_support::TypeText(*listText, text);
  } else if (verb == u"type") {
    TypeInto(*field(target.toUtf8().constData()), text);
  } else if (verb == u"insert" && target == u"list") {
    testing_support::TypeText(*listText, text);
  } else if (verb == u"key" && target == u"list" && (text == u"Down" || text == u"Left")) {
    QTest::keyClick(listText, text == u"Down" ? Qt::Key_Down : Qt::Key_Left);
  } else {
    QFAIL(qPrintable(u"unknown step: "_s + step));
  }
}

// A typed size name is that size, as if picked from the list: the row loads and everything
// follows it. Any other text keeps the loaded size, and once the user leaves the list or presses
// Enter it shows that size's name again. Every row first types 10 into Textatu1.
void MainWindowCalculationTest::typedSize_data() {
  QTest::addColumn<QStringList>("steps");
  QTest::addColumn<QString>("index");     // Textcb
  QTest::addColumn<QString>("size");      // whose results show; empty for none
  QTest::addColumn<QString>("listText");  // what the list shows

  const QString m16 = u"pick M16"_s;
  QTest::newRow("M12 typed key by key")
      << QStringList{m16, u"replace list M12"_s} << u"5"_s << u"M12"_s << u"M12"_s;
  QTest::newRow("lower-case m") << QStringList{m16, u"replace list m12"_s} << u"5"_s << u"M12"_s
                                << u"m12"_s;
  QTest::newRow("full width through the input method")
      << QStringList{m16, u"replace list Ｍ１２"_s} << u"5"_s << u"M12"_s << u"Ｍ１２"_s;
  QTest::newRow("blanks around") << QStringList{m16, u"replace list  M12 "_s} << u"5"_s << u"M12"_s
                                 << u" M12 "_s;
  QTest::newRow("digits alone") << QStringList{m16, u"replace list 12"_s} << u"5"_s << u"M12"_s
                                << u"12"_s;
  QTest::newRow("a typed size shows its name once the user leaves")
      << QStringList{m16, u"replace list ｍ１２"_s, u"leave"_s} << u"5"_s << u"M12"_s << u"M12"_s;
  QTest::newRow("a typed size shows its name after Enter")
      << QStringList{m16, u"replace list  m12 "_s, u"enter"_s} << u"5"_s << u"M12"_s << u"M12"_s;
  QTest::newRow("M1 on the way to M12 keeps M16")
      << QStringList{m16, u"replace list M1"_s} << u"-1"_s << u"M16"_s << u"M1"_s;
  QTest::newRow("leaving at M1 shows M16 again")
      << QStringList{m16, u"replace list M1"_s, u"leave"_s} << u"-1"_s << u"M16"_s << u"M16"_s;
  QTest::newRow("typing on past M12 keeps M12, Enter shows it")
      << QStringList{m16, u"replace list M120"_s, u"enter"_s} << u"-1"_s << u"M12"_s << u"M12"_s;
  QTest::newRow("another text and Enter show the loaded size")
      << QStringList{m16, u"replace list abc"_s, u"enter"_s} << u"-1"_s << u"M16"_s << u"M16"_s;
  QTest::newRow("a size that does not exist keeps the loaded one")
      << QStringList{m16, u"replace list M14"_s, u"leave"_s} << u"-1"_s << u"M16"_s << u"M16"_s;
  QTest::newRow("typing on after a typed size")
      << QStringList{m16, u"replace list M12"_s, u"type list 0"_s} << u"-1"_s << u"M12"_s
      << u"M120"_s;
  QTest::newRow("a size completed inside the text leaves the cursor there")
      << QStringList{m16, u"replace list M2"_s, u"key list Left"_s, u"insert list 1"_s,
                     u"insert list 0"_s}
      << u"-1"_s << u"M12"_s << u"M102"_s;
  QTest::newRow("a pick after a typed size")
      << QStringList{m16, u"replace list M12"_s, u"pick M20"_s} << u"7"_s << u"M20"_s << u"M20"_s;
  QTest::newRow("picking the size that was typed over")
      << QStringList{m16, u"replace list M12"_s, u"pick M16"_s} << u"6"_s << u"M16"_s << u"M16"_s;
  QTest::newRow("an arrow key goes on from the typed size")
      << QStringList{m16, u"replace list M12"_s, u"key list Down"_s} << u"6"_s << u"M16"_s
      << u"M16"_s;
  QTest::newRow("before any size, another text loads nothing")
      << QStringList{u"replace list abc"_s} << u"-1"_s << QString() << u"abc"_s;
  QTest::newRow("before any size, leaving shows the start text")
      << QStringList{u"replace list abc"_s, u"leave"_s} << u"-1"_s << QString() << u"input  M"_s;
  QTest::newRow("before any size, a typed size loads it")
      << QStringList{u"replace list M8"_s} << u"3"_s << u"M8"_s << u"M8"_s;

  // Every spelling of a size that boltlen-calc accepts loads its size here. One it refuses
  // keeps the size loaded before it, typed key by key: M4, or the size a start of it named
  // ("M12" on the way to "M12mm").
  for (const typed_names::Spelling& s : typed_names::kSpellings) {
    if (s.what != typed_names::What::kSize) continue;
    const QString typed = QString::fromUtf8(s.typed);
    const auto row = s.names ? calc::SizeIndexNamed(s.names) : std::nullopt;
    QString kept = u"M4"_s;
    for (qsizetype length = 1; length < typed.size(); ++length) {
      if (const auto start = calc::SizeIndexTyped(typed.left(length).toStdString())) {
        kept = QString::fromUtf8(calc::kSizeTable[*start].text);
      }
    }
    QTest::newRow(s.name) << QStringList{u"pick M4"_s, u"replace list "_s + typed}
                          << (row ? QString::number(*row) : u"-1"_s)
                          << (s.names ? QString::fromUtf8(s.names) : kept) << typed;
  }
}

void MainWindowCalculationTest::typedSize() {
  QFETCH(QStringList, steps);
  QFETCH(QString, index);
  QFETCH(QString, size);
  QFETCH(QString, listText);

  TypeInto(*field("Textatu1"), u"10"_s);
  for (const QString& step : steps) {
    Do(step);
    if (QTest::currentTestFailed()) return;
  }
  QCOMPARE(field("Textcb")->text(), index);
  QCOMPARE(list()->text(), listText);
  const QStringList sizeFields{field("Textピッチ")->text(), field("Text平W厚")->text(),
                               field("TextSW厚")->text()};
  if (size.isEmpty()) {
    QCOMPARE(list()->currentIndex(), -1);
    QCOMPARE(sizeFields, (QStringList{u""_s, u""_s, u""_s}));
    QCOMPARE(Read(*m_window).Labelminlh, u""_s);
    return;
  }
  // The list's own entry is the loaded size, and every field and result is what a pick of that
  // size gives.
  QCOMPARE(list()->itemText(list()->currentIndex()), size);
  Form入力1 picked;
  picked.Show();
  QVERIFY(QTest::qWaitForWindowExposed(&picked));
  TypeInto(*Find<toolkit::TextField>(picked, u"Textatu1"_s), u"10"_s);
  QVERIFY(PickEntry(*Find<toolkit::DropDownList>(picked, u"Combom"_s), size));
  const auto text = [&](const char* name) {
    return Find<toolkit::TextField>(picked, QString::fromUtf8(name))->text();
  };
  QCOMPARE(sizeFields, (QStringList{text("Textピッチ"), text("Text平W厚"), text("TextSW厚")}));
  QCOMPARE(Read(*m_window), Read(picked));
  QCOMPARE(m_window->state, picked.state);
}

// What a Japanese input method types in full width is the number it stands for; the field keeps
// the text as typed. M12 with the hex nut: 2 flat washers of 2.5, 1 spring washer of 3.
void MainWindowCalculationTest::fullWidthFields_data() {
  QTest::addColumn<QString>("input");
  QTest::addColumn<QString>("typed");
  QTest::addColumn<QString>("result");  // the control that shows what the input gives
  QTest::addColumn<QString>("expected");

  QTest::newRow("plate 12.5") << u"Textatu1"_s << u"１２．５"_s << u"Textatumit"_s << u"12.5"_s;
  QTest::newRow("plate mixed with ASCII and a unit")
      << u"Textatu1"_s << u"1２.５ｍｍ"_s << u"Textatumit"_s << u"12.5"_s;
  QTest::newRow("plate between ideographic spaces")
      << u"Textatu2"_s << u"　８　"_s << u"Textatumit"_s << u"8"_s;
  QTest::newRow("third plate") << u"Textatu3"_s << u"３．２"_s << u"Textatumit"_s << u"3.2"_s;
  QTest::newRow("two flat washers") << u"Textwkazu"_s << u"２"_s << u"Label平W厚計"_s << u"5"_s;
  QTest::newRow("three flat washers") << u"Textwkazu"_s << u"３"_s << u"Label平W厚計"_s << u"7.5"_s;
  QTest::newRow("flat washer thickness")
      << u"Text平W厚"_s << u"３．５"_s << u"Label平W厚計"_s << u"7"_s;
  QTest::newRow("two spring washers") << u"Textskazu"_s << u"２"_s << u"LabelSW厚計"_s << u"6"_s;
  QTest::newRow("spring washer thickness")
      << u"TextSW厚"_s << u"　４　"_s << u"LabelSW厚計"_s << u"4"_s;
}

void MainWindowCalculationTest::fullWidthFields() {
  QFETCH(QString, input);
  QFETCH(QString, typed);
  QFETCH(QString, result);
  QFETCH(QString, expected);

  QVERIFY(PickEntry(*list(), u"M12"_s));
  TypeInto(*field(input.toUtf8().constData()), typed);
  QCOMPARE(field(input.toUtf8().constData())->text(), typed);
  const auto* resultField = m_window->findChild<toolkit::TextField*>(result);
  const QString shown =
      resultField ? resultField->text() : Find<toolkit::Label>(*m_window, result)->caption();
  QCOMPARE(shown, expected);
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
