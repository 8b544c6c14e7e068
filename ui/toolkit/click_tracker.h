#pragma once

// A click is a left-button press and release on the same control, released inside its box.

#include <QMouseEvent>
#include <QRect>

namespace toolkit {

class ClickTracker {
 public:
  void Press(const QMouseEvent& event) { m_pressed = event.button() == Qt::LeftButton; }

  // True when this release completes a click.
  bool Release(const QMouseEvent& event, const QRect& box) {
    const bool click =
        m_pressed && event.button() == Qt::LeftButton && box.contains(event.position().toPoint());
    m_pressed = false;
    return click;
  }

 private:
  bool m_pressed = false;
};

}  // namespace toolkit
