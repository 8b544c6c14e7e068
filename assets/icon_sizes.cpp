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

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QIcon>
#include <QImage>
#include <cstdio>

int main(int argc, char* argv[]) {
  if (argc < 4) {
    std::fputs("usage: icon_sizes IN.svg OUT_DIR SIZE...\n", stderr);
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
  const QDir out(QString::fromLocal8Bit(argv[2]));
  if (!out.mkpath(QStringLiteral("."))) {
    std::fprintf(stderr, "icon_sizes: cannot make %s\n", argv[2]);
    return 1;
  }
  for (int i = 3; i < argc; ++i) {
    bool number = false;
    const int size = QString::fromLocal8Bit(argv[i]).toInt(&number);
    if (!number || size <= 0) {
      std::fprintf(stderr, "icon_sizes: %s is not a size\n", argv[i]);
      return 2;
    }
    // At one device pixel per pixel whatever the build machine's screen settings, as the
    // window system gets them.
    const QImage image = icon.pixmap(QSize(size, size), 1.0)
                             .toImage()
                             .convertToFormat(QImage::Format_ARGB32_Premultiplied);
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
