#include "picture.h"

#include <QMouseEvent>
#include <QPaintEngine>
#include <QPainter>

#include "picture_language.h"

namespace toolkit {

Picture::Picture(const QString& resource, QWidget* parent)
    : QWidget(parent), m_resource(PictureInLanguage(resource)), m_renderer(m_resource) {
  setFocusPolicy(Qt::NoFocus);
  if (!m_renderer.isValid()) qWarning("picture %s is missing", qUtf8Printable(resource));
}

QSize Picture::pictureSize() const {
  return m_renderer.isValid() ? m_renderer.defaultSize() : QSize();
}

void Picture::paintEvent(QPaintEvent*) {
  if (!m_renderer.isValid()) return;
  const QSize size = m_renderer.defaultSize();
  QPainter painter(this);
  // Recorded for the printer, the drawing goes as vectors, sharp at the printer's resolution.
  if (painter.paintEngine()->type() == QPaintEngine::Picture) {
    m_renderer.render(&painter, QRectF(QPointF(0, 0), QSizeF(size)));
    return;
  }
  const qreal ratio = devicePixelRatioF();
  if (m_cache.isNull() || m_cache.devicePixelRatio() != ratio) {
    m_cache = QPixmap(size * ratio);
    m_cache.setDevicePixelRatio(ratio);
    m_cache.fill(Qt::transparent);
    QPainter cachePainter(&m_cache);
    m_renderer.render(&cachePainter, QRectF(QPointF(0, 0), QSizeF(size)));
  }
  painter.drawPixmap(0, 0, m_cache);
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
