#pragma once

// A single-line text field. Its change notification is QLineEdit::textChanged, which Qt emits
// synchronously inside setText(); handlers must be connected directly, never queued, so that
// setting a text from code runs the field's change handler at once, nested, before the setter
// returns. The calculation cascades rely on that.

#include <QLineEdit>

#include "click_tracker.h"
#include "colour_value.h"

namespace toolkit {

class TextField : public QLineEdit {
  Q_OBJECT

 public:
  explicit TextField(QWidget* parent = nullptr);

  void setBackColour(ColourValue colour);
  ColourValue backColour() const { return m_backColour; }

 signals:
  // A click with the left mouse button. Moving the focus in by Tab does not count.
  void clicked();

 protected:
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  ColourValue m_backColour = kFieldBackground;
  ClickTracker m_click;
};

}  // namespace toolkit
