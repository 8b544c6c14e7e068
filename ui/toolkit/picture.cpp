#include "picture.h"

#include <QMouseEvent>
#include <QPainter>

namespace toolkit {

Picture::Picture(const QString& resource, QWidget* parent)
    : QWidget(parent), m_drawing(resource) {
  setFocusPolicy(Qt::NoFocus);
  if (!m_drawing.isValid()) qWarning("picture %s is missing", qUtf8Printable(resource));
}

QSize Picture::pictureSize() const {
  return m_drawing.isValid() ? m_drawing.size() : QSize();
}

void Picture::paintEvent(QPaintEvent*) {
  if (!m_drawing.isValid()) return;
  QPainter painter(this);
  m_drawing.draw(painter, QRectF(QPointF(0, 0), QSizeF(m_drawing.size())));
}

void Picture::mousePressEvent(QMouseEvent* event) {
  m_click.Press(*event);
  QWidget::mousePressEvent(event);
}

void Picture::mouseReleaseEvent(QMouseEvent* event) {
  QWidget::mouseReleaseEvent(event);
  if (m_click.Release(*event, rect())) emit clicked();
}

}  // namespace toolkit
