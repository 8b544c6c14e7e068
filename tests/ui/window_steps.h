#pragma once

// A few steps through the main window's own controls, each followed by a picture of the window:
// picking sizes, typing and keying in plates, choosing each kind, the message of a size without
// an anchor. Only names of the window's layout are used, so the same steps run on any build of
// the window, and the pictures of two builds can be compared pixel by pixel.

#include <QImage>
#include <QLineEdit>
#include <QList>
#include <QPushButton>
#include <QString>
#include <QTest>
#include <functional>

#include "widget_test_support.h"

namespace testing_support {

struct WindowStep {
  const char* name;  // the picture's file name, without .png
  std::function<bool(QWidget& window)> run;
};

inline QList<WindowStep> WindowSteps() {
  using namespace Qt::StringLiterals;
  const auto click = [](QWidget& w, const QString& name) {
    QTest::mouseClick(Find(w, name), Qt::LeftButton);
    return true;
  };
  return {
      {"01_start", [](QWidget&) { return true; }},
      {"02_m12_plate_10",
       [](QWidget& w) {
         if (!PickEntry(*List(w, u"Combom"), u"M12"_s)) return false;
         TypeInto(*Field(w, u"Textatu1"), u"10"_s);
         return true;
       }},
      {"03_keypad_plate_12",
       [=](QWidget& w) {
         click(w, u"Textatu2"_s);
         click(w, u"Number(1)"_s);
         click(w, u"Number(2)"_s);
         return click(w, u"Command入力"_s);
       }},
      {"04_cap_nut", [=](QWidget& w) { return click(w, u"Image袋ナット"_s); }},
      {"05_m4_cut_anchor",
       [=](QWidget& w) {
         click(w, u"Imagecutanchor"_s);
         return PickEntry(*List(w, u"Combom"), u"M4"_s);
       }},
      {"06_hex_nut_three_flat_washers",
       [=](QWidget& w) {
         click(w, u"LabelNut1"_s);
         TypeInto(*Field(w, u"Textwkazu"), u"3"_s);
         return true;
       }},
  };
}

// The window as it is drawn now, with the focus on "おわり" as the window opens, so that no
// caret blinks in the picture.
inline QImage WindowPicture(QWidget& window) {
  Button(window, u"Commandend")->setFocus();
  QCoreApplication::processEvents();
  return window.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

}  // namespace testing_support
