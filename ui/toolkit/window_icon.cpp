#include "window_icon.h"

#include <QDirIterator>
#include <QFileInfo>
#include <QImage>
#include <QPixmap>
#include <QResource>
#include <map>

using namespace Qt::StringLiterals;

namespace toolkit {
namespace {

// The square image of SIZE.argb32, or a null image when the file does not hold one.
QImage IconImage(const QString& path) {
  bool number = false;
  const int size = QFileInfo(path).completeBaseName().toInt(&number);
  // The resource is stored uncompressed: the image reads the pixels where they lie.
  const QByteArray pixels = QResource(path).uncompressedData();
  if (!number || size <= 0 || pixels.size() != qsizetype(size) * size * 4) return {};
  return QImage(reinterpret_cast<const uchar*>(pixels.constData()), size, size, size * 4,
                QImage::Format_ARGB32_Premultiplied);
}

}  // namespace

QIcon WindowIcon(QStringView name) {
  // Smallest first, the order in which Qt gives the window system an SVG icon's sizes.
  std::map<int, QImage> bySize;
  QDirIterator files(u":/icons/"_s + name.toString(), {u"*.argb32"_s}, QDir::Files);
  while (files.hasNext()) {
    const QImage image = IconImage(files.next());
    if (!image.isNull()) bySize.emplace(image.width(), image);
  }
  QIcon icon;
  for (const auto& [size, image] : bySize) icon.addPixmap(QPixmap::fromImage(image));
  if (icon.isNull()) qWarning("window icon %s is missing", qUtf8Printable(name.toString()));
  return icon;
}

}  // namespace toolkit
