#include "picture.h"

#include <QMouseEvent>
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
  // Drawn straight onto the window, the picture needs no pixels of its own; recorded for the
  // printer, it goes as vectors, sharp at the printer's resolution.
  QPainter painter(this);
  m_renderer.render(&painter, QRectF(QPointF(0, 0), QSizeF(m_renderer.defaultSize())));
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
