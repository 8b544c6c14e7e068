#pragma once

// Shared by the window tests: an offscreen main, finding controls by name, and picking a size
// from the drop-down list the way a user does.

#include <QAbstractItemView>
#include <QApplication>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QWidget>

#include "ui/toolkit/colour_value.h"
#include "ui/toolkit/drop_down_list.h"
#include "ui/toolkit/label.h"
#include "ui/toolkit/picture.h"
#include "ui/toolkit/rectangle_shape.h"
#include "ui/toolkit/text_field.h"

namespace toolkit {

// "0x00C0C0FF": how QCOMPARE shows a colour value that differs.
inline QString ColourText(ColourValue colour) {
  return QStringLiteral("0x%1").arg(colour.value, 8, 16, QLatin1Char('0'));
}

inline char* toString(const ColourValue& colour) {
  return QTest::toString(ColourText(colour));
}

}  // namespace toolkit

namespace testing_support {

template <typename T = QWidget>
T* Find(const QWidget& window, const QString& name) {
  T* control = window.findChild<T*>(name);
  if (!control) qFatal("no control %s", qUtf8Printable(name));
  return control;
}

// The same, typed by the kind of control, for the names the tests use most:
// Field(w, u"Textatu1")->text(), QTest::mouseClick(Button(w, u"Bs"), Qt::LeftButton).
inline toolkit::TextField* Field(const QWidget& window, QStringView name) {
  return Find<toolkit::TextField>(window, name.toString());
}
inline toolkit::Label* Label(const QWidget& window, QStringView name) {
  return Find<toolkit::Label>(window, name.toString());
}
inline QPushButton* Button(const QWidget& window, QStringView name) {
  return Find<QPushButton>(window, name.toString());
}
inline toolkit::Picture* Picture(const QWidget& window, QStringView name) {
  return Find<toolkit::Picture>(window, name.toString());
}
inline toolkit::RectangleShape* Shape(const QWidget& window, QStringView name) {
  return Find<toolkit::RectangleShape>(window, name.toString());
}
inline toolkit::DropDownList* List(const QWidget& window, QStringView name) {
  return Find<toolkit::DropDownList>(window, name.toString());
}
// The keypad's key for one digit, "Number(5)".
inline QPushButton* DigitKey(const QWidget& window, int digit) {
  return Button(window, QStringLiteral("Number(%1)").arg(digit));
}

// Opens the list and clicks the entry.
inline bool PickEntry(toolkit::DropDownList& list, const QString& entry) {
  const int row = list.findText(entry);
  if (row < 0) return false;
  list.showPopup();
  QAbstractItemView* view = list.view();
  if (!QTest::qWaitFor([view] { return view->isVisible(); })) return false;
  view->scrollTo(view->model()->index(row, 0));
  QTest::mouseClick(view->viewport(), Qt::LeftButton, {},
                    view->visualRect(view->model()->index(row, 0)).center());
  return QTest::qWaitFor([view] { return !view->isVisible(); });
}

// Types as a user does: ASCII key by key, anything else (full-width digits) committed at once by
// the input method, the way a Japanese keyboard delivers it.
inline void TypeText(QLineEdit& field, const QString& text) {
  bool ascii = true;
  for (const QChar c : text) ascii = ascii && c.unicode() < 0x80;
  if (ascii) {
    QTest::keyClicks(&field, text);
    return;
  }
  QInputMethodEvent commit;
  commit.setCommitString(text);
  QCoreApplication::sendEvent(&field, &commit);
}

// Replaces a field's whole text by typing, as a user who selects all and types does.
inline void TypeInto(QLineEdit& field, const QString& text) {
  field.setFocus();
  field.selectAll();
  TypeText(field, text);
}

}  // namespace testing_support

// Widget tests run on the offscreen platform unless a platform is chosen.
#define BOLTLEN_WIDGET_TEST_MAIN(TestClass)                                                      \
  int main(int argc, char* argv[]) {                                                             \
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen"); \
    QApplication app(argc, argv);                                                                \
    TestClass test;                                                                              \
    return QTest::qExec(&test, argc, argv);                                                      \
  }
