#include "label.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QTextOption>

namespace toolkit {

Label::Label(QWidget* parent) : QFrame(parent) {
  setFocusPolicy(Qt::NoFocus);
  setAutoFillBackground(true);
}

void Label::setCaption(const QString& caption) {
  if (caption == m_caption) return;
  m_caption = caption;
  update();
}

void Label::setAlignment(Align align) {
  m_align = align;
  update();
}

void Label::setBackColour(ColourValue colour) {
  m_backColour = colour;
  QPalette p = palette();
  p.setColor(QPalette::Window, ToQColor(colour, QApplication::palette(this)));
  setPalette(p);
}

void Label::setForeColour(ColourValue colour) {
  QPalette p = palette();
  p.setColor(QPalette::WindowText, ToQColor(colour, QApplication::palette(this)));
  setPalette(p);
}

void Label::setTransparent(bool transparent) {
  m_transparent = transparent;
  setAutoFillBackground(!transparent);
  setAttribute(Qt::WA_TransparentForMouseEvents, transparent);
  update();
}

void Label::setSunken(bool sunken) {
  // WinPanel is the two-pixel sunken edge of a text field.
  setFrameStyle(sunken ? (QFrame::WinPanel | QFrame::Sunken) : QFrame::NoFrame);
}

void Label::paintEvent(QPaintEvent* event) {
  QFrame::paintEvent(event);
  if (m_caption.isEmpty()) return;
  QPainter painter(this);
  const QRect box = contentsRect();
  painter.setClipRect(box);
  painter.setPen(palette().color(QPalette::WindowText));
  QTextOption option(ToQtAlignment(m_align) | Qt::AlignTop);
  option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
  painter.drawText(QRectF(box), m_caption, option);
}

void Label::mousePressEvent(QMouseEvent* event) {
  m_click.press(*event);
  QFrame::mousePressEvent(event);
}

void Label::mouseReleaseEvent(QMouseEvent* event) {
  QFrame::mouseReleaseEvent(event);
  if (m_click.release(*event, rect())) emit clicked();
}

}  // namespace toolkit
