// Draws a window icon at build time at each size the window system is given, as raw pixels.
//
// A window's icon goes to the window system as images of a few sizes. Drawn from the SVG at
// start-up, each window would load the SVG icon plugin and draw every size before its first
// frame; decoding PNG images would load every image format plugin. The images here are drawn
// the way that plugin draws them, so they are the same pixels, ready to show as they are.
//
// usage: icon_sizes IN.svg OUT_DIR SIZE...
// writes OUT_DIR/SIZE.argb32 for each size: SIZE x SIZE pixels, row by row, each a premultiplied
// ARGB 32-bit value in the build machine's byte order (the program is built where it runs).
//
// usage: icon_sizes --ico IN.svg OUT.ico SIZE...
// writes the sizes into one Windows icon file, each as a PNG image, for a Windows program's
// resources (Explorer, the Start menu and the task bar choose the size they show).

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QtEndian>
#include <QGuiApplication>
#include <QIcon>
#include <QImage>
#include <cstdio>

namespace {

// The image of the icon at SIZE x SIZE pixels, drawn at one device pixel per pixel whatever the
// build machine's screen settings.
QImage Draw(const QIcon& icon, int size) {
  return icon.pixmap(QSize(size, size), 1.0)
      .toImage()
      .convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

bool ReadSize(const char* text, int& size) {
  bool number = false;
  size = QString::fromLocal8Bit(text).toInt(&number);
  if (number && size > 0 && size <= 256) return true;
  std::fprintf(stderr, "icon_sizes: %s is not a size\n", text);
  return false;
}

// An ICO file: a directory of the images, then the images, here PNG files, which Windows reads
// in icons since Vista. A size of 256 is written as 0.
int WriteIco(const QIcon& icon, const QString& fileName, int count, char* sizes[]) {
  QList<QByteArray> images;
  QList<int> imageSizes;
  for (int i = 0; i < count; ++i) {
    int size = 0;
    if (!ReadSize(sizes[i], size)) return 2;
    QByteArray png;
    QBuffer buffer(&png);
    if (!Draw(icon, size).convertToFormat(QImage::Format_ARGB32).save(&buffer, "PNG")) return 1;
    images << png;
    imageSizes << size;
  }
  QByteArray ico;
  auto add16 = [&ico](quint16 value) { ico.append(reinterpret_cast<const char*>(&value), 2); };
  auto add32 = [&ico](quint32 value) { ico.append(reinterpret_cast<const char*>(&value), 4); };
  add16(qToLittleEndian<quint16>(0));
  add16(qToLittleEndian<quint16>(1));
  add16(qToLittleEndian<quint16>(quint16(images.size())));
  quint32 offset = 6 + 16 * quint32(images.size());
  for (qsizetype i = 0; i < images.size(); ++i) {
    const char side = char(imageSizes[i] == 256 ? 0 : imageSizes[i]);
    ico.append(side).append(side).append('\0').append('\0');
    add16(qToLittleEndian<quint16>(1));
    add16(qToLittleEndian<quint16>(32));
    add32(qToLittleEndian<quint32>(quint32(images[i].size())));
    add32(qToLittleEndian<quint32>(offset));
    offset += quint32(images[i].size());
  }
  for (const QByteArray& image : images) ico.append(image);
  QFile file(fileName);
  if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(ico) != ico.size() ||
      !file.flush()) {
    std::fprintf(stderr, "icon_sizes: cannot write %s\n", qUtf8Printable(fileName));
    return 1;
  }
  return 0;
}

}  // namespace

int main(int argc, char* argv[]) {
  const bool ico = argc > 1 && qstrcmp(argv[1], "--ico") == 0;
  if (ico) {
    --argc;
    ++argv;
  }
  if (argc < 4) {
    std::fputs("usage: icon_sizes [--ico] IN.svg OUT_DIR|OUT.ico SIZE...\n", stderr);
    return 2;
  }
  // The icon plugin needs a GUI application; no window is ever shown.
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication application(argc, argv);
  const QIcon icon(QString::fromLocal8Bit(argv[1]));
  if (icon.isNull()) {
    std::fprintf(stderr, "icon_sizes: cannot read %s\n", argv[1]);
    return 1;
  }
  if (ico) return WriteIco(icon, QString::fromLocal8Bit(argv[2]), argc - 3, argv + 3);
  const QDir out(QString::fromLocal8Bit(argv[2]));
  if (!out.mkpath(QStringLiteral("."))) {
    std::fprintf(stderr, "icon_sizes: cannot make %s\n", argv[2]);
    return 1;
  }
  for (int i = 3; i < argc; ++i) {
    int size = 0;
    if (!ReadSize(argv[i], size)) return 2;
    // As the window system gets them.
    const QImage image = Draw(icon, size);
    QFile file(out.filePath(QStringLiteral("%1.argb32").arg(size)));
    const qsizetype bytes = qsizetype(size) * size * 4;
    if (image.size() != QSize(size, size) || image.bytesPerLine() != size * 4 ||
        !file.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
        file.write(reinterpret_cast<const char*>(image.constBits()), bytes) != bytes) {
      std::fprintf(stderr, "icon_sizes: cannot draw %s at %d\n", argv[1], size);
      return 1;
    }
  }
  return 0;
}
