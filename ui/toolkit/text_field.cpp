#include "text_field.h"

#include <QApplication>
#include <QMouseEvent>
#include <limits>

namespace toolkit {

TextField::TextField(QWidget* parent) : QLineEdit(parent) {
  // The fields take text of any length. QLineEdit would otherwise cut every text, typed, pasted
  // or set from code, at 32,767 characters.
  setMaxLength(std::numeric_limits<int>::max());
}

void TextField::setBackColour(ColourValue colour) {
  m_backColour = colour;
  QPalette p = palette();
  p.setColor(QPalette::Base, ToQColor(colour, QApplication::palette(this)));
  setPalette(p);
}

void TextField::mousePressEvent(QMouseEvent* event) {
  m_click.Press(*event);
  QLineEdit::mousePressEvent(event);
}

void TextField::mouseReleaseEvent(QMouseEvent* event) {
  QLineEdit::mouseReleaseEvent(event);
  if (m_click.Release(*event, rect())) emit clicked();
}

}  // namespace toolkit
