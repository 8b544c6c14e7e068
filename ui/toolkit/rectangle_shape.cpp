#include "rectangle_shape.h"

#include <QApplication>
#include <QPainter>

#include "units.h"

namespace toolkit {

RectangleShape::RectangleShape(QWidget* parent) : QWidget(parent) {
  setAttribute(Qt::WA_TransparentForMouseEvents);
  setFocusPolicy(Qt::NoFocus);
}

void RectangleShape::setBorder(int widthPixels, std::optional<ColourValue> colour) {
  m_borderWidth = widthPixels;
  m_borderColour = colour;
  update();
}

void RectangleShape::setBoxTwips(int left, int top, int width, int height) {
  m_left = left;
  m_top = top;
  m_width = width;
  m_height = height;
  ApplyBox();
}

void RectangleShape::setLeftTwips(int left) {
  m_left = left;
  ApplyBox();
}

void RectangleShape::setWidthTwips(int width) {
  m_width = width;
  ApplyBox();
}

void RectangleShape::ApplyBox() {
  setGeometry(TwipsRect(m_left, m_top, m_width, m_height));
}

void RectangleShape::paintEvent(QPaintEvent*) {
  const QColor colour = m_borderColour ? ToQColor(*m_borderColour, QApplication::palette(this))
                                       : palette().color(QPalette::WindowText);
  const int w = qMin(m_borderWidth, qMin(width(), height()) / 2);
  if (w <= 0) return;
  QPainter painter(this);
  painter.fillRect(0, 0, width(), w, colour);
  painter.fillRect(0, height() - w, width(), w, colour);
  painter.fillRect(0, w, w, height() - 2 * w, colour);
  painter.fillRect(width() - w, w, w, height() - 2 * w, colour);
}

}  // namespace toolkit
