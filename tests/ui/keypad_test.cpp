// The on-screen keypad, pressed with the mouse: what the display shows after every key, and how
// its value reaches the thickness fields by the transfer key and by a click on a field.

#include <QPushButton>
#include <QTest>

#include "ui/main/colours.h"
#include "ui/main/main_window.h"
#include "ui/toolkit/label.h"
#include "ui/toolkit/text_field.h"
#include "widget_test_support.h"

using namespace Qt::StringLiterals;
using testing_support::Button;
using testing_support::DigitKey;
using testing_support::Field;
using testing_support::Label;
using Jotai = ui::Keypad::Jotai;

Q_DECLARE_METATYPE(Jotai)

namespace {

// Presses one key or clicks one thickness field: "0".."9", ".", "BS", "C", "IN" (the transfer
// key "←入力"), "T1".."T3" (the thickness fields).
void Press(Form入力1& window, const QString& key) {
  QWidget* target = nullptr;
  if (key == u"."_s) {
    target = Button(window, u"Decimal");
  } else if (key == u"BS"_s) {
    target = Button(window, u"Bs");
  } else if (key == u"C"_s) {
    target = Button(window, u"Cancel");
  } else if (key == u"IN"_s) {
    target = Button(window, u"Command入力");
  } else if (key.startsWith(u'T')) {
    target = Field(window, u"Textatu"_s + key.mid(1));
  } else {
    target = DigitKey(window, key.toInt());
  }
  QTest::mouseClick(target, Qt::LeftButton);
}

QString ReadoutText(const Form入力1& window) {
  return Label(window, u"Readout")->caption();
}

}  // namespace

class KeypadTest : public QObject {
  Q_OBJECT

 private slots:
  void init() {
    m_window = std::make_unique<Form入力1>();
    m_window->Show();
  }
  void cleanup() { m_window.reset(); }

  void displayAfterEveryKey_data();
  void displayAfterEveryKey();
  void transfers_data();
  void transfers();
  void displayBeyondTheRangeOfADouble();

 private:
  std::unique_ptr<Form入力1> m_window;
};

void KeypadTest::displayAfterEveryKey_data() {
  QTest::addColumn<QString>("keys");
  QTest::addColumn<QStringList>("displays");  // after each key
  QTest::addColumn<Jotai>("jotai");           // at the end
  QTest::addColumn<bool>("shosu");

  QTest::newRow("digits, then a fraction")
      << u"5 0 . 2 5"_s << QStringList{u"5."_s, u"50."_s, u"50."_s, u"50.2"_s, u"50.25"_s}
      << Jotai::NUMS << true;
  QTest::newRow("point first") << u". 5"_s << QStringList{u"0."_s, u"0.5"_s} << Jotai::NUMS << true;
  QTest::newRow("the point never doubles")
      << u"1 . 2 . ."_s << QStringList{u"1."_s, u"1."_s, u"1.2"_s, u"1.2"_s, u"1.2"_s}
      << Jotai::NUMS << true;
  QTest::newRow("leading zeros stay")
      << u"0 0 7"_s << QStringList{u"0."_s, u"00."_s, u"007."_s} << Jotai::NUMS << false;
  QTest::newRow("BS removes digits, then clears")
      << u"1 2 3 BS BS BS 4"_s
      << QStringList{u"1."_s, u"12."_s, u"123."_s, u"12."_s, u"1."_s, u"0."_s, u"4."_s}
      << Jotai::NUMS << false;
  QTest::newRow("BS on the last digit clears")
      << u"1 2 3 BS BS BS"_s
      << QStringList{u"1."_s, u"12."_s, u"123."_s, u"12."_s, u"1."_s, u"0."_s} << Jotai::CE
      << false;
  QTest::newRow("BS removes the fraction, the point mode stays")
      << u"1 2 . 5 BS 7"_s
      << QStringList{u"1."_s, u"12."_s, u"12."_s, u"12.5"_s, u"12."_s, u"12.7"_s} << Jotai::NUMS
      << true;
  QTest::newRow("BS right after the point")
      << u"1 2 . BS 5"_s << QStringList{u"1."_s, u"12."_s, u"12."_s, u"1."_s, u"1.5"_s}
      << Jotai::NUMS << true;
  QTest::newRow("BS on two fraction digits")
      << u"1 2 . 5 6 BS"_s
      << QStringList{u"1."_s, u"12."_s, u"12."_s, u"12.5"_s, u"12.56"_s, u"12."_s} << Jotai::NUMS
      << true;
  QTest::newRow("BS rounds three fraction digits half up")
      << u"1 . 5 5 5 BS"_s
      << QStringList{u"1."_s, u"1."_s, u"1.5"_s, u"1.55"_s, u"1.555"_s, u"2."_s} << Jotai::NUMS
      << true;
  QTest::newRow("BS rounds down below a half")
      << u"1 . 2 3 4 BS"_s
      << QStringList{u"1."_s, u"1."_s, u"1.2"_s, u"1.23"_s, u"1.234"_s, u"1."_s} << Jotai::NUMS
      << true;
  QTest::newRow("BS drops leading zeros")
      << u"0 0 7 BS"_s << QStringList{u"0."_s, u"00."_s, u"007."_s, u"0."_s} << Jotai::NUMS
      << false;
  QTest::newRow("BS right after start") << u"BS"_s << QStringList{u"0."_s} << Jotai::CE << false;
  QTest::newRow("C in the middle of an entry")
      << u"4 5 . 6 C 8"_s << QStringList{u"4."_s, u"45."_s, u"45."_s, u"45.6"_s, u"0."_s, u"8."_s}
      << Jotai::NUMS << false;
  QTest::newRow("C keeps the point mode until the next key")
      << u". 5 C"_s << QStringList{u"0."_s, u"0.5"_s, u"0."_s} << Jotai::CE << true;
}

void KeypadTest::displayAfterEveryKey() {
  QFETCH(QString, keys);
  QFETCH(QStringList, displays);
  QFETCH(Jotai, jotai);
  QFETCH(bool, shosu);

  QCOMPARE(ReadoutText(*m_window), u"0."_s);
  QCOMPARE(m_window->JOTAI(), Jotai::NONE);
  const QStringList pressed = keys.split(u' ');
  QCOMPARE(pressed.size(), displays.size());
  for (qsizetype i = 0; i < pressed.size(); ++i) {
    Press(*m_window, pressed[i]);
    QVERIFY2(
        ReadoutText(*m_window) == displays[i],
        qPrintable(u"after key %1 (%2): %3"_s.arg(i + 1).arg(pressed[i], ReadoutText(*m_window))));
  }
  QCOMPARE(m_window->JOTAI(), jotai);
  QCOMPARE(m_window->SHOSU(), shosu);
  // The keys alone never write a field.
  QCOMPARE(Field(*m_window, u"Textatu1")->text(), QString());
}

void KeypadTest::transfers_data() {
  QTest::addColumn<QString>("keys");
  QTest::addColumn<QStringList>("fields");  // Textatu1..3 at the end
  QTest::addColumn<QString>("total");       // Textatumit
  QTest::addColumn<QString>("display");
  QTest::addColumn<Jotai>("jotai");
  QTest::addColumn<int>("target");

  QTest::newRow("zeros and seven reach the field as typed")
      << u"0 0 7 IN"_s << QStringList{u"007."_s, u""_s, u""_s} << u"7"_s << u"0."_s << Jotai::CE
      << 0;
  QTest::newRow("the untouched display sends 0.")
      << u"IN"_s << QStringList{u"0."_s, u""_s, u""_s} << u"0"_s << u"0."_s << Jotai::CE << 0;
  QTest::newRow("the second field stays the target")
      << u"T2 3 . 2 IN 4 IN"_s << QStringList{u""_s, u"4."_s, u""_s} << u"4"_s << u"0."_s
      << Jotai::CE << 1;
  QTest::newRow("keys, then a click on the field")
      << u"1 2 T3"_s << QStringList{u""_s, u""_s, u"12."_s} << u"12"_s << u"0."_s << Jotai::CE << 2;
  QTest::newRow("a click with 0. on the display takes nothing")
      << u"T2"_s << QStringList{u""_s, u""_s, u""_s} << u"0"_s << u"0."_s << Jotai::NONE << 1;
  QTest::newRow("a click during 0. with the point keeps the entry")
      << u". T1 5"_s << QStringList{u""_s, u""_s, u""_s} << u"0"_s << u"0.5"_s << Jotai::NUMS << 0;
  QTest::newRow("a click on the target replaces its text")
      << u"8 IN 3 . 5 T1"_s << QStringList{u"3.5"_s, u""_s, u""_s} << u"3.5"_s << u"0."_s
      << Jotai::CE << 0;
  QTest::newRow("three plates by keypad")
      << u"1 0 T1 1 2 T2 . 5 T3"_s << QStringList{u"10."_s, u"12."_s, u"0.5"_s} << u"22.5"_s
      << u"0."_s << Jotai::CE << 2;
}

void KeypadTest::transfers() {
  QFETCH(QString, keys);
  QFETCH(QStringList, fields);
  QFETCH(QString, total);
  QFETCH(QString, display);
  QFETCH(Jotai, jotai);
  QFETCH(int, target);

  for (const QString& key : keys.split(u' ')) Press(*m_window, key);

  const toolkit::TextField* thickness[] = {
      Field(*m_window, u"Textatu1"), Field(*m_window, u"Textatu2"), Field(*m_window, u"Textatu3")};
  for (int i = 0; i < 3; ++i) QCOMPARE(thickness[i]->text(), fields[i]);
  // The transfer recalculated: the plate total shows the new thickness.
  QCOMPARE(Field(*m_window, u"Textatumit")->text(), total);
  QCOMPARE(ReadoutText(*m_window), display);
  QCOMPARE(m_window->JOTAI(), jotai);
  QCOMPARE(m_window->ATUNO, target);
  for (int i = 0; i < 3; ++i) {
    const bool isTarget = i == target;
    const bool clicked = keys.contains(u'T');
    const toolkit::ColourValue expected =
        isTarget ? colours::kLightYellow : (clicked ? colours::kButtonFace : colours::kMenuColour);
    const toolkit::ColourValue actual = thickness[i]->backColour();
    QVERIFY2(actual == expected, qPrintable(u"field %1 is %2, expected %3"_s.arg(i + 1).arg(
                                     ColourText(actual), ColourText(expected))));
  }
}

void KeypadTest::displayBeyondTheRangeOfADouble() {
  for (int i = 0; i < 400; ++i) m_window->Number_Click(9);
  const QString nines(400, u'9');
  QCOMPARE(ReadoutText(*m_window), nines + u'.');

  // BS still drops one digit and keeps the display's form.
  m_window->Bs_Click();
  QCOMPARE(ReadoutText(*m_window), nines.left(399) + u'.');
  m_window->Decimal_Click();
  m_window->Number_Click(5);
  m_window->Number_Click(5);
  m_window->Number_Click(5);
  m_window->Bs_Click();  // 99…9.555 → 99…9.5 rounds up to 100…0.
  QCOMPARE(ReadoutText(*m_window), u'1' + QString(399, u'0') + u'.');

  // The transfer writes every digit; the value is beyond any double, so the totals show nothing.
  m_window->Command入力_Click();
  QCOMPARE(Field(*m_window, u"Textatu1")->text(), u'1' + QString(399, u'0') + u'.');
  QCOMPARE(Field(*m_window, u"Textatumit")->text(), QString());
  QCOMPARE(Field(*m_window, u"Textboltl1")->text(), QString());
  QCOMPARE(ReadoutText(*m_window), u"0."_s);
}

BOLTLEN_WIDGET_TEST_MAIN(KeypadTest)
#include "keypad_test.moc"
