// A long random session of user events on the real window. After every event the window must
// agree with the calculation core and keep its own rules: the results are what the core computes
// from the fields as they stand, exactly one kind is chosen and framed, the no-anchor message
// shows exactly when it should, and the keypad display keeps its form.
//
// The seed is printed on failure; BOLTLEN_MODEL_SEED=<seed> replays a run, BOLTLEN_MODEL_EVENTS
// sets its length.

#include <QPushButton>
#include <QRegularExpression>
#include <QTest>
#include <array>
#include <random>

#include "calc/conversions.h"
#include "calc/keisan.h"
#include "calc/size_table.h"
#include "ui/main/colours.h"
#include "ui/main/main_window.h"
#include "ui/toolkit/drop_down_list.h"
#include "ui/toolkit/label.h"
#include "ui/toolkit/picture.h"
#include "ui/toolkit/rectangle_shape.h"
#include "ui/toolkit/text.h"
#include "ui/toolkit/text_field.h"
#include "ui/toolkit/units.h"
#include "widget_test_support.h"

using namespace Qt::StringLiterals;
using testing_support::Button;
using testing_support::DigitKey;
using testing_support::Field;
using testing_support::Label;
using testing_support::List;
using testing_support::PickEntry;
using testing_support::Picture;
using testing_support::Shape;
using testing_support::TypeText;
using toolkit::Utf8;

namespace {

// Texts a user might type into an input field, the absurd ones included.
QStringList TypedTexts() {
  return {u""_s,   u"12"_s,  u"0.5"_s,    u"2.5mm"_s, u"abc"_s, u"１２"_s,         u"1e400"_s,
          u"-3"_s, u" 7 "_s, u"."_s,      u"3"_s,     u"1,5"_s, u"1e-400"_s,       u"007."_s,
          u"2"_s,  u"1.3"_s, u"-1e308"_s, u"9e307"_s, u"M12"_s, QString(300, u'9')};
}

// The controls the session touches and the rules read, found by name once: every event is
// followed by a check of all of them.
struct Controls {
  explicit Controls(const Form入力1& window)
      : Textatu1(Field(window, u"Textatu1")),
        Textatu2(Field(window, u"Textatu2")),
        Textatu3(Field(window, u"Textatu3")),
        Textwkazu(Field(window, u"Textwkazu")),
        Text平W厚(Field(window, u"Text平W厚")),
        Textskazu(Field(window, u"Textskazu")),
        TextSW厚(Field(window, u"TextSW厚")),
        Textcb(Field(window, u"Textcb")),
        Textピッチ(Field(window, u"Textピッチ")),
        Textatumit(Field(window, u"Textatumit")),
        Textboltl1(Field(window, u"Textboltl1")),
        Textboltl2(Field(window, u"Textboltl2")),
        Textboltl3(Field(window, u"Textboltl3")),
        Label平W厚計(Label(window, u"Label平W厚計")),
        LabelSW厚計(Label(window, u"LabelSW厚計")),
        Label平SW厚計(Label(window, u"Label平SW厚計")),
        Labelminlh(Label(window, u"Labelminlh")),
        Labelmaxlh(Label(window, u"Labelmaxlh")),
        Labelinfo(Label(window, u"Labelinfo")),
        Readout(Label(window, u"Readout")),
        LabelNut1(Label(window, u"LabelNut1")),
        LabelHukuro(Label(window, u"LabelHukuro")),
        LabelCut(Label(window, u"LabelCut")),
        Imageナット(Picture(window, u"Imageナット")),
        Image袋ナット(Picture(window, u"Image袋ナット")),
        Imagecutanchor(Picture(window, u"Imagecutanchor")),
        Shapenatto(Shape(window, u"Shapenatto")),
        Combom(List(window, u"Combom")),
        Decimal(Button(window, u"Decimal")),
        Bs(Button(window, u"Bs")),
        Cancel(Button(window, u"Cancel")),
        Command入力(Button(window, u"Command入力")) {
    for (int digit = 0; digit < 10; ++digit) Number[digit] = DigitKey(window, digit);
  }

  toolkit::TextField *Textatu1, *Textatu2, *Textatu3, *Textwkazu, *Text平W厚, *Textskazu, *TextSW厚,
      *Textcb, *Textピッチ, *Textatumit, *Textboltl1, *Textboltl2, *Textboltl3;
  toolkit::Label *Label平W厚計, *LabelSW厚計, *Label平SW厚計, *Labelminlh, *Labelmaxlh, *Labelinfo,
      *Readout, *LabelNut1, *LabelHukuro, *LabelCut;
  toolkit::Picture *Imageナット, *Image袋ナット, *Imagecutanchor;
  toolkit::RectangleShape* Shapenatto;
  toolkit::DropDownList* Combom;
  QPushButton *Decimal, *Bs, *Cancel, *Command入力;
  std::array<QPushButton*, 10> Number{};
};

class Session {
 public:
  Session(const Controls& controls, std::uint32_t seed) : w(controls), random(seed) {}

  // Performs one random user event and returns what it was.
  QString Step() {
    const int choice = Uniform(0, 99);
    if (choice < 30) {
      const int digit = Uniform(0, 9);
      QTest::mouseClick(w.Number[digit], Qt::LeftButton);
      return u"key %1"_s.arg(digit);
    }
    if (choice < 36) return Click(w.Decimal, u"key ."_s);
    if (choice < 41) return Click(w.Bs, u"key BS"_s);
    if (choice < 43) return Click(w.Cancel, u"key C"_s);
    if (choice < 48) return Click(w.Command入力, u"key ←入力"_s);
    if (choice < 58) {
      toolkit::TextField* fields[] = {w.Textatu1, w.Textatu2, w.Textatu3};
      const int i = Uniform(0, 2);
      return Click(fields[i], u"click Textatu%1"_s.arg(i + 1));
    }
    if (choice < 64) {
      QWidget* targets[] = {w.Imageナット, w.Image袋ナット, w.Imagecutanchor,
                            w.LabelNut1,   w.LabelHukuro,   w.LabelCut};
      QWidget* target = targets[Uniform(0, 5)];
      return Click(target, u"click "_s + target->objectName());
    }
    if (choice < 66) {
      // In the middle of the framed drawing, through the frame.
      QTest::mouseClick(w.Shapenatto->parentWidget(), Qt::LeftButton, {},
                        w.Shapenatto->geometry().center());
      return u"click the framed drawing"_s;
    }
    if (choice < 72) {
      const QString size = w.Combom->itemText(Uniform(0, w.Combom->count() - 1));
      if (!PickEntry(*w.Combom, size)) return u"FAILED to pick "_s + size;
      return u"pick "_s + size;
    }
    if (choice < 75) {
      const QString text = TypedText().left(4);
      w.Combom->lineEdit()->setFocus();
      TypeText(*w.Combom->lineEdit(), text);
      return u"type into the size list '%1'"_s.arg(text);
    }
    toolkit::TextField* inputs[] = {w.Textatu1,  w.Textatu2,  w.Textatu3, w.Textwkazu,
                                    w.Text平W厚, w.Textskazu, w.TextSW厚};
    toolkit::TextField* field = inputs[Uniform(0, 6)];
    const QString text = TypedText();
    field->setFocus();
    field->selectAll();
    if (text.size() > 20) {
      field->insert(text);  // pasted: one edit instead of hundreds of key presses
    } else if (text.isEmpty()) {
      QTest::keyClick(field, Qt::Key_Delete);
    } else {
      TypeText(*field, text);
    }
    return u"type into %1 '%2'"_s.arg(field->objectName(), text.left(24));
  }

 private:
  int Uniform(int low, int high) { return std::uniform_int_distribution<int>(low, high)(random); }
  QString TypedText() {
    static const QStringList texts = TypedTexts();
    return texts[Uniform(0, static_cast<int>(texts.size()) - 1)];
  }
  static QString Click(QWidget* target, const QString& what) {
    QTest::mouseClick(target, Qt::LeftButton);
    return what;
  }

  const Controls& w;
  std::mt19937 random;
};

QString Mismatch(const char* what, const QString& shown, const std::string& expected) {
  const QString wanted = toolkit::FromUtf8(expected);
  if (shown == wanted) return {};
  return u"%1 shows '%2', the core computes '%3'"_s.arg(QString::fromUtf8(what), shown.left(40),
                                                        wanted.left(40));
}

// Every rule the window keeps; the first broken one, or empty text.
QString BrokenRule(const Form入力1& window, const Controls& w) {
  // The results are what the core computes from the fields as they stand.
  const std::string atu1 = Utf8(w.Textatu1->text()), atu2 = Utf8(w.Textatu2->text()),
                    atu3 = Utf8(w.Textatu3->text()), wkazu = Utf8(w.Textwkazu->text()),
                    flat = Utf8(w.Text平W厚->text()), skazu = Utf8(w.Textskazu->text()),
                    spring = Utf8(w.TextSW厚->text()), index = Utf8(w.Textcb->text());
  calc::CalculationState state = window.state;
  const calc::KeisanOutputs out =
      calc::KEISAN({atu1, atu2, atu3, wkazu, flat, skazu, spring, index}, state);
  const QString mismatches[] = {
      Mismatch("Textatumit", w.Textatumit->text(), out.Textatumit),
      Mismatch("Label平W厚計", w.Label平W厚計->caption(), out.Label平W厚計),
      Mismatch("LabelSW厚計", w.LabelSW厚計->caption(), out.LabelSW厚計),
      Mismatch("Label平SW厚計", w.Label平SW厚計->caption(), out.Label平SW厚計),
      Mismatch("Textboltl1", w.Textboltl1->text(), out.Textboltl1),
      Mismatch("Labelminlh", w.Labelminlh->caption(), out.Labelminlh),
      Mismatch("Labelmaxlh", w.Labelmaxlh->caption(), out.Labelmaxlh),
      // Before the list reports anything, L2 and L3 keep their empty start text.
      Mismatch("Textboltl2", w.Textboltl2->text(), out.Textboltl2.value_or("")),
      Mismatch("Textboltl3", w.Textboltl3->text(), out.Textboltl3.value_or("")),
      Mismatch("Textピッチ", w.Textピッチ->text(), calc::NumberText(window.state.NPICH)),
  };
  for (const QString& mismatch : mismatches) {
    if (!mismatch.isEmpty()) return mismatch;
  }
  if (!(state == window.state)) return u"the state differs from the last calculation's"_s;
  if (w.Labelinfo->isVisible() != out.LabelinfoVisible) return u"Labelinfo visibility"_s;

  // Exactly one kind is chosen, pink and framed.
  const toolkit::Label* captions[] = {w.LabelNut1, w.LabelHukuro, w.LabelCut};
  const toolkit::Picture* drawings[] = {w.Imageナット, w.Image袋ナット, w.Imagecutanchor};
  int pink = -1;
  for (int i = 0; i < 3; ++i) {
    if (captions[i]->backColour() == colours::kLightPink) {
      if (pink >= 0) return u"two caption labels are pink"_s;
      pink = i;
    } else if (!(captions[i]->backColour() == colours::kPaleYellow)) {
      return u"a caption label is %1, neither pink nor pale yellow"_s.arg(
          toolkit::ColourText(captions[i]->backColour()));
    }
  }
  if (pink < 0) return u"no caption label is pink"_s;
  if (window.state.NATTO != pink + 1) return u"the pink caption is not the chosen kind"_s;
  if (w.Shapenatto->geometry().left() != drawings[pink]->x() ||
      w.Shapenatto->width() != drawings[pink]->width()) {
    return u"the frame is not on the chosen drawing"_s;
  }

  // The message shows exactly when the anchor is chosen for a size without one.
  const bool noAnchor = window.state.NATTO == calc::kCutAnchor && window.state.CNATU == -1.0 &&
                        !w.Textcb->text().isEmpty();
  if (w.Labelinfo->isVisible() != noAnchor) return u"Labelinfo shown wrongly"_s;

  // Once the user is done with the size list, it names the size the results are for: the loaded
  // row's size, or its start text before any.
  if (!w.Combom->lineEdit()->hasFocus()) {
    QString loaded = u"input  M"_s;
    for (const calc::SizeRow& row : calc::kSizeTable) {
      if (window.state.Boltd == row.Boltd) loaded = toolkit::FromUtf8(row.text);
    }
    if (w.Combom->text() != loaded) {
      return u"the size list shows '%1' away from the list, the results are for '%2'"_s.arg(
          w.Combom->text().left(40), loaded);
    }
  }

  // The display keeps its form: digits, one point, digits; "0." while no entry is in progress.
  static const QRegularExpression form(u"^[0-9]+\\.[0-9]*$"_s);
  const QString display = w.Readout->caption();
  if (!form.match(display).hasMatch()) return u"the display reads '%1'"_s.arg(display.left(40));
  if (window.JOTAI() != ui::Keypad::Jotai::NUMS && display != u"0."_s) {
    return u"the display holds '%1' with no entry in progress"_s.arg(display.left(40));
  }
  return {};
}

}  // namespace

class WindowModelTest : public QObject {
  Q_OBJECT

 private slots:
  void randomUserEvents();
};

void WindowModelTest::randomUserEvents() {
  const std::uint32_t seed = qEnvironmentVariableIsSet("BOLTLEN_MODEL_SEED")
                                 ? qEnvironmentVariable("BOLTLEN_MODEL_SEED").toUInt()
                                 : std::random_device{}();
  const int events = qEnvironmentVariableIsSet("BOLTLEN_MODEL_EVENTS")
                         ? qEnvironmentVariableIntValue("BOLTLEN_MODEL_EVENTS")
                         : 20000;

  Form入力1 window;
  window.Show();
  const Controls controls(window);
  QVERIFY2(BrokenRule(window, controls).isEmpty(),
           qPrintable(u"at start: "_s + BrokenRule(window, controls)));

  Session session(controls, seed);
  QStringList recent;
  for (int n = 1; n <= events; ++n) {
    recent << session.Step();
    if (recent.size() > 8) recent.removeFirst();
    const QString broken = BrokenRule(window, controls);
    QVERIFY2(
        broken.isEmpty(),
        qPrintable(u"seed %1 (replay with BOLTLEN_MODEL_SEED=%1), event %2: %3\nlast events: %4"_s
                       .arg(seed)
                       .arg(n)
                       .arg(broken, recent.join(u"; "_s))));
  }
}

BOLTLEN_WIDGET_TEST_MAIN(WindowModelTest)
#include "window_model_test.moc"
