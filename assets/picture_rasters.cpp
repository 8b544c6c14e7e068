// Build step for a Qt without its SVG module (the Windows build): draws an SVG picture as PNG
// images at a few scales, for the program to show the one that fits the screen.
//
// usage: picture_rasters IN.svg OUT.png SCALE...
// writes OUT.png for scale 1 and OUT@Nx.png for every other scale N: the picture's own size in
// pixels times the scale, drawn with antialiasing on a transparent background, as Qt SVG draws
// it on the screen.

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <cstdio>

int main(int argc, char* argv[]) {
  if (argc < 4) {
    std::fputs("usage: picture_rasters IN.svg OUT.png SCALE...\n", stderr);
    return 2;
  }
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication application(argc, argv);
  QSvgRenderer renderer(QString::fromLocal8Bit(argv[1]));
  if (!renderer.isValid()) {
    std::fprintf(stderr, "picture_rasters: cannot read %s\n", argv[1]);
    return 1;
  }
  QString out = QString::fromLocal8Bit(argv[2]);
  if (!out.endsWith(QStringLiteral(".png"))) {
    std::fprintf(stderr, "picture_rasters: %s does not end in .png\n", argv[2]);
    return 2;
  }
  out.chop(4);
  for (int i = 3; i < argc; ++i) {
    bool number = false;
    const int scale = QString::fromLocal8Bit(argv[i]).toInt(&number);
    if (!number || scale <= 0 || scale > 16) {
      std::fprintf(stderr, "picture_rasters: %s is not a scale\n", argv[i]);
      return 2;
    }
    QImage image(renderer.defaultSize() * scale, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    {
      QPainter painter(&image);
      painter.setRenderHint(QPainter::Antialiasing);
      renderer.render(&painter);
    }
    const QString name = scale == 1 ? out + QStringLiteral(".png")
                                    : out + QStringLiteral("@%1x.png").arg(scale);
    if (!image.save(name, "PNG")) {
      std::fprintf(stderr, "picture_rasters: cannot write %s\n", qUtf8Printable(name));
      return 1;
    }
  }
  return 0;
}
