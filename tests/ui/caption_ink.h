#pragma once

// Where a label's caption puts its ink: the tests that check captions fit their boxes, in
// Japanese and in English, measure them the same way.

#include <QImage>
#include <QList>
#include <QPainter>
#include <QPoint>
#include <QRect>
#include <QWidget>

#include "ui/toolkit/print_dialog.h"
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

// How a window reaches the eye: on the screen, as the window draws itself, or on the printed
// page, played back from drawing commands at the page's scale (text at the face's own metrics).
struct Rendering {
  qreal scale = 0;  // page pixels per window pixel; 0 for the screen
};

// The part `area` of the widget, as the rendering draws it.
inline QImage Drawn(QWidget& widget, const QRect& area, Rendering rendering) {
  if (rendering.scale == 0) return widget.grab(area).toImage();
  QImage page((area.size() * rendering.scale), QImage::Format_RGB32);
  page.fill(Qt::white);
  QPainter painter(&page);
  painter.translate(-QPointF(area.topLeft()) * rendering.scale);
  toolkit::PaintWindowOnPage(widget, painter,
                        QRectF(QPointF(0, 0), QSizeF(widget.size()) * rendering.scale));
  return page;
}

// The caption's ink that the controls stacked over the label hide, in the label's coordinates:
// the caption is drawn black on white by a label of the same box, font, alignment and edge in the
// same place of the window's stacking, and a point of its ink is hidden where the window shows
// the same with the label's caption as without it. Ink is any pixel the caption darkens, the
// faint edge of an antialiased line included. Empty when the whole caption can be seen.
inline QList<QPoint> HiddenInk(toolkit::Label& label, Rendering rendering = {}) {
  QImage ink;
  QRect box;
  {
    toolkit::Label copy(label.parentWidget());
    copy.setFont(label.font());
    copy.setAlignment(label.alignment());
    // The caption alone, within the same margins as the label's: a sunken edge is no ink.
    copy.setContentsMargins(label.contentsMargins());
    copy.setBackColour(toolkit::ColourValue::Rgb(255, 255, 255));
    copy.setForeColour(toolkit::ColourValue::Rgb(0, 0, 0));
    copy.setCaption(label.caption());
    copy.setGeometry(label.geometry());
    copy.stackUnder(&label);
    ink = Drawn(copy, copy.rect(), rendering);
    box = copy.contentsRect();
  }
  QWidget& window = *label.window();
  const QRect area(label.mapTo(&window, QPoint(0, 0)), label.size());
  const QImage with = Drawn(window, area, rendering);
  const QString caption = label.caption();
  label.setCaption(QString());
  const QImage without = Drawn(window, area, rendering);
  label.setCaption(caption);

  const qreal scale = rendering.scale == 0 ? ink.devicePixelRatio() : rendering.scale;
  QList<QPoint> hidden;
  for (int y = 0; y < ink.height(); ++y) {
    for (int x = 0; x < ink.width(); ++x) {
      const QPoint point(int(x / scale), int(y / scale));
      if (box.contains(point) && qGray(ink.pixel(x, y)) < 255 &&
          with.pixel(x, y) == without.pixel(x, y) && !hidden.contains(point)) {
        hidden << point;
      }
    }
  }
  return hidden;
}

// The controls stacked over the label whose boxes hold a point of it, in the label's
// coordinates, front first; frames and lines among them, whose insides hide nothing.
inline QStringList CoveringControls(const toolkit::Label& label, const QPoint& point) {
  QStringList covering;
  const QObjectList& siblings = label.parentWidget()->children();
  const QPoint inParent = label.mapToParent(point);
  for (qsizetype i = siblings.size() - 1; i > siblings.indexOf(&label); --i) {
    const auto* above = qobject_cast<const QWidget*>(siblings[i]);
    if (above && !above->isHidden() && above->geometry().contains(inParent)) {
      covering << above->objectName();
    }
  }
  return covering;
}

}  // namespace testing_support
