#pragma once

// A caption in a fixed box. The caption starts at the top of the box and wraps within its width
// (see CaptionLines), its lines one em apart; lines below the box are cut off. Where a control
// stacked over the label covers the bottom of its box, the lines after the first move up so that
// the ink of the last one ends above that control.
// The background is either opaque in the back colour or transparent; a transparent label is
// transparent for the mouse too, so a click on it reaches whatever lies below. Labels never take
// the keyboard focus.

#include <QFrame>
#include <QString>

#include "align.h"
#include "click_tracker.h"
#include "colour_value.h"

namespace toolkit {

class Label : public QFrame {
  Q_OBJECT

 public:
  explicit Label(QWidget* parent = nullptr);

  QString caption() const { return m_caption; }
  void setCaption(const QString& caption);

  Align alignment() const { return m_align; }
  void setAlignment(Align align);

  ColourValue backColour() const { return m_backColour; }
  void setBackColour(ColourValue colour);
  void setForeColour(ColourValue colour);

  bool isTransparent() const { return m_transparent; }
  void setTransparent(bool transparent);

  // The sunken edge of a text field, drawn as the style draws it for text fields, so that a
  // result looks like one.
  void setSunken(bool sunken);
  bool isSunken() const { return m_sunken; }

  // The last row of the box, in the label's coordinates, above any control stacked over the
  // label across the box's whole width and over its bottom edge.
  int uncoveredBottom() const;

 signals:
  void clicked();

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  QString m_caption;
  Align m_align = Align::Left;
  ColourValue m_backColour = ColourValue::System(15);
  bool m_transparent = false;
  bool m_sunken = false;
  ClickTracker m_click;
};

}  // namespace toolkit
