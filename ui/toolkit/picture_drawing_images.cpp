#include <QImage>
#include <QPaintDevice>
#include <QPainter>
#include <array>
#include <optional>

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
  // The finer images are read when first drawn: most screens never need them, and reading them
  // all took most of the window's start under Wine.
  std::array<std::optional<QImage>, kScales.size()> images;

  const QImage& image(std::size_t scale) {
    if (!images[scale]) images[scale] = QImage(ImageName(resource, kScales[scale]));
    return *images[scale];
  }
};

PictureDrawing::PictureDrawing(const QString& resource) : m_source(std::make_unique<Source>()) {
  QString image = resource;
  if (image.endsWith(QStringLiteral(".svg"))) image.replace(image.size() - 4, 4, QStringLiteral(".png"));
  m_source->resource = PictureInLanguage(image);
}

PictureDrawing::~PictureDrawing() = default;

QString PictureDrawing::resource() const {
  return m_source->resource;
}

bool PictureDrawing::isValid() const {
  return !m_source->image(0).isNull();
}

QSize PictureDrawing::size() const {
  return m_source->image(0).size();
}

void PictureDrawing::draw(QPainter& painter, const QRectF& target) const {
  // Paper and recordings for it take the finest image; a screen the first one with at least as
  // many pixels as it shows.
  const QPaintDevice* device = painter.device();
  const bool forPaper = device && (device->devType() == QInternal::Printer ||
                                   device->devType() == QInternal::Picture);
  const double ratio = device ? device->devicePixelRatioF() : 1.0;
  const QImage* chosen = nullptr;
  for (std::size_t i = 0; i < kScales.size() && !forPaper; ++i) {
    if (kScales[i] >= ratio && !m_source->image(i).isNull()) {
      chosen = &m_source->image(i);
      break;
    }
  }
  if (!chosen) chosen = &m_source->image(kScales.size() - 1);
  if (chosen->isNull()) chosen = &m_source->image(0);
  painter.save();
  painter.setRenderHint(QPainter::SmoothPixmapTransform, chosen != &m_source->image(0));
  painter.drawImage(target, *chosen);
  painter.restore();
}

}  // namespace toolkit
