#include "line_shape.h"

#include <QPainter>

namespace toolkit {

LineShape::LineShape(QWidget* parent) : QWidget(parent) {
  setAttribute(Qt::WA_TransparentForMouseEvents);
  setFocusPolicy(Qt::NoFocus);
}

void LineShape::setEnds(QPoint from, QPoint to) {
  m_from = from;
  m_to = to;
  // Both end pixels lie inside the box. (QRect::normalized() would drop them for a line drawn
  // leftwards or upwards.)
  setGeometry(QRect(QPoint(qMin(from.x(), to.x()), qMin(from.y(), to.y())),
                    QPoint(qMax(from.x(), to.x()), qMax(from.y(), to.y()))));
  update();
}

void LineShape::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setPen(QPen(palette().color(QPalette::WindowText), 1));
  const QPoint origin = pos();
  painter.drawLine(m_from - origin, m_to - origin);
}

}  // namespace toolkit
