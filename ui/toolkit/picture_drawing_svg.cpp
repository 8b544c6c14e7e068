#include <QPainter>
#include <QSvgRenderer>

#include "picture_drawing.h"
#include "picture_language.h"

namespace toolkit {

struct PictureDrawing::Source {
  explicit Source(const QString& name) : resource(name), renderer(name) {}
  QString resource;
  QSvgRenderer renderer;
};

PictureDrawing::PictureDrawing(const QString& resource)
    : m_source(std::make_unique<Source>(PictureInLanguage(resource))) {}

PictureDrawing::~PictureDrawing() = default;

QString PictureDrawing::resource() const {
  return m_source->resource;
}

bool PictureDrawing::isValid() const {
  return m_source->renderer.isValid();
}

QSize PictureDrawing::size() const {
  return m_source->renderer.defaultSize();
}

void PictureDrawing::draw(QPainter& painter, const QRectF& target) const {
  // Drawn straight onto the window, the picture needs no pixels of its own; recorded for the
  // printer, it goes as vectors, sharp at the printer's resolution.
  m_source->renderer.render(&painter, target);
}

}  // namespace toolkit
