#include <QImage>
#include <QPaintDevice>
#include <QPainter>
#include <array>

#include "picture_drawing.h"
#include "picture_language.h"

namespace toolkit {
namespace {

// The scales the build draws each picture at, smallest first: NAME.png, NAME@2x.png, NAME@4x.png.
constexpr std::array kScales = {1, 2, 4};

QString ImageName(const QString& firstImage, int scale) {
  if (scale == 1) return firstImage;
  QString name = firstImage;
  name.insert(name.size() - int(sizeof(".png") - 1), QStringLiteral("@%1x").arg(scale));
  return name;
}

}  // namespace

struct PictureDrawing::Source {
  QString resource;
  std::array<QImage, kScales.size()> images;
};

PictureDrawing::PictureDrawing(const QString& resource) : m_source(std::make_unique<Source>()) {
  QString image = resource;
  if (image.endsWith(QStringLiteral(".svg"))) image.replace(image.size() - 4, 4, QStringLiteral(".png"));
  m_source->resource = PictureInLanguage(image);
  for (std::size_t i = 0; i < kScales.size(); ++i) {
    m_source->images[i] = QImage(ImageName(m_source->resource, kScales[i]));
  }
}

PictureDrawing::~PictureDrawing() = default;

QString PictureDrawing::resource() const {
  return m_source->resource;
}

bool PictureDrawing::isValid() const {
  return !m_source->images.front().isNull();
}

QSize PictureDrawing::size() const {
  return m_source->images.front().size();
}

void PictureDrawing::draw(QPainter& painter, const QRectF& target) const {
  // Paper and recordings for it take the finest image; a screen the first one with at least as
  // many pixels as it shows.
  const QPaintDevice* device = painter.device();
  const bool forPaper = device && (device->devType() == QInternal::Printer ||
                                   device->devType() == QInternal::Picture);
  const double ratio = device ? device->devicePixelRatioF() : 1.0;
  const QImage* chosen = &m_source->images.back();
  for (std::size_t i = 0; i < kScales.size() && !forPaper; ++i) {
    if (!m_source->images[i].isNull() && kScales[i] >= ratio) {
      chosen = &m_source->images[i];
      break;
    }
  }
  if (chosen->isNull()) chosen = &m_source->images.front();
  painter.save();
  painter.setRenderHint(QPainter::SmoothPixmapTransform, chosen != &m_source->images.front());
  painter.drawImage(target, *chosen);
  painter.restore();
}

}  // namespace toolkit
