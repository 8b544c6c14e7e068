#include "text_field.h"

#include <QApplication>
#include <QMouseEvent>

namespace toolkit {

TextField::TextField(QWidget* parent) : QLineEdit(parent) {
  // The windows impose no length limit; QLineEdit's maximum is the largest it has.
  setMaxLength(32767);
}

void TextField::setBackColour(ColourValue colour) {
  m_backColour = colour;
  QPalette p = palette();
  p.setColor(QPalette::Base, ToQColor(colour, QApplication::palette(this)));
  setPalette(p);
}

void TextField::mousePressEvent(QMouseEvent* event) {
  m_click.press(*event);
  QLineEdit::mousePressEvent(event);
}

void TextField::mouseReleaseEvent(QMouseEvent* event) {
  QLineEdit::mouseReleaseEvent(event);
  if (m_click.release(*event, rect())) emit clicked();
}

}  // namespace toolkit
