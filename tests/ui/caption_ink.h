#pragma once

// Where a label's caption puts its ink: the tests that check captions fit their boxes, in
// Japanese and in English, measure them the same way.

#include <QImage>
#include <QRect>

#include "ui/toolkit/colour_value.h"
#include "ui/toolkit/label.h"

namespace testing_support {

// The last row with ink of a caption drawn black on white within a box; -1 when there is none.
inline int LastInkRow(const QImage& image, const QRect& box) {
  int last = -1;
  for (int y = box.top(); y <= box.bottom(); ++y) {
    for (int x = box.left(); x <= box.right(); ++x) {
      if (qGray(image.pixel(x, y)) < 128) {
        last = y;
        break;
      }
    }
  }
  return last;
}

// The label's caption drawn by a label of the same width, font, alignment and edge but far
// taller, so that nothing of it is cut: the last row of its ink, from the top of the label.
inline int UncutCaptionBottom(const toolkit::Label& label) {
  toolkit::Label copy;
  copy.setFont(label.font());
  copy.setAlignment(label.alignment());
  copy.setSunken(label.isSunken());
  copy.setBackColour(toolkit::ColourValue::Rgb(255, 255, 255));
  copy.setForeColour(toolkit::ColourValue::Rgb(0, 0, 0));
  copy.setCaption(label.caption());
  copy.resize(label.width(), label.height() + 200);
  return LastInkRow(copy.grab().toImage(), copy.contentsRect());
}

}  // namespace testing_support
