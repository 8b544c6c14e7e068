// The windows place every picture unscaled at a fixed size, and the nut selection
// frames a drawing by its width, so each picture must load at exactly its pixel size
// and show its artwork where the layout expects it. The window icons are drawn at build
// time: they must be the pixels Qt draws from their sources, at every size the window
// system is given.

#include <QColor>
#include <QGuiApplication>
#include <QIcon>
#include <QImage>
#include <QList>
#include <QPainter>
#include <QPoint>
#include <QRegularExpression>
#include <QSize>
#include <QString>
#include <QSvgRenderer>
#include <QTest>
#include <utility>

#include "ui/toolkit/window_icon.h"

namespace {

// A point of the picture and the colour it must have there. Points lie inside flat
// areas, away from outlines, so anti-aliasing does not touch them.
struct Probe {
  QPoint at;
  QColor colour;
};

using Probes = QList<Probe>;

const QColor kWhite(255, 255, 255);
const QColor kBlack(0, 0, 0);
const QColor kLavender(204, 204, 255);
const QColor kMaroon(128, 0, 0);
const QColor kGrey(150, 150, 150);
const QColor kTeal(0, 204, 153);
const QColor kPaleGreen(204, 255, 204);
const QColor kRed(255, 0, 0);
const QColor kBrown(153, 51, 0);
const QColor kPaleYellow(255, 255, 153);
const QColor kBoltYellow(255, 204, 0);
const QColor kTransparent(0, 0, 0, 0);

// The drawings share a white outer edge, a black frame one pixel in and a lavender
// background; `inside` is a background point clear of the artwork.
Probes Framed(QSize size, QPoint inside) {
  const int right = size.width() - 1;
  const int bottom = size.height() - 1;
  return {
      {{0, bottom / 2}, kWhite}, {{right, bottom / 2}, kWhite},
      {{right / 2, 0}, kWhite},  {{right / 2, bottom}, kWhite},
      {{1, bottom / 2}, kBlack}, {{right - 1, bottom / 2}, kBlack},
      {{right / 2, 1}, kBlack},  {{right / 2, bottom - 1}, kBlack},
      {inside, kLavender},
  };
}

QString Describe(const QColor& c) {
  return QStringLiteral("rgba(%1, %2, %3, %4)")
      .arg(c.red())
      .arg(c.green())
      .arg(c.blue())
      .arg(c.alpha());
}

void VerifyProbes(const QImage& image, const Probes& probes) {
  for (const Probe& probe : probes) {
    const QColor got = image.pixelColor(probe.at);
    const QColor& want = probe.colour;
    const bool same = want.alpha() == 0 ? got.alpha() == 0 : got.rgba() == want.rgba();
    QVERIFY2(same, qPrintable(QStringLiteral("at (%1, %2): %3, expected %4")
                                  .arg(probe.at.x())
                                  .arg(probe.at.y())
                                  .arg(Describe(got), Describe(want))));
  }
}

}  // namespace

Q_DECLARE_METATYPE(Probes)

class AssetsTest : public QObject {
  Q_OBJECT

 private slots:
  void picture_data();
  void picture();
  void windowIcon_data();
  void windowIcon();
};

void AssetsTest::picture_data() {
  QTest::addColumn<QString>("path");
  QTest::addColumn<QSize>("size");
  QTest::addColumn<Probes>("probes");

  const QSize nut(165, 243);
  QTest::newRow("hex nut drawing")
      << QStringLiteral(":/pictures/hex_nut.svg") << nut
      << Framed(nut, {150, 20}) + Probes{{{100, 40}, kMaroon},    // plate
                                         {{60, 80}, kTeal},       // nut
                                         {{36, 100}, kGrey},      // long bolt end
                                         {{29, 95}, kLavender}};  // no dome
  QTest::newRow("cap nut drawing")
      << QStringLiteral(":/pictures/cap_nut.svg") << nut
      << Framed(nut, {150, 20}) + Probes{{{100, 40}, kMaroon},    // plate
                                         {{60, 80}, kTeal},       // nut
                                         {{36, 100}, kLavender},  // short bolt end
                                         {{29, 95}, kTeal}};      // dome
  const QSize anchor(188, 243);
  QTest::newRow("cut anchor drawing")
      << QStringLiteral(":/pictures/cut_anchor.svg") << anchor
      << Framed(anchor, {20, 200}) + Probes{{{20, 66}, kMaroon},       // plate
                                            {{45, 170}, kTeal},        // sleeve
                                            {{65, 110}, kGrey},        // bolt
                                            {{65, 156}, kPaleGreen}};  // cavity
  const QSize thickness(126, 102);
  QTest::newRow("thickness figure")
      << QStringLiteral(":/pictures/thickness.svg") << thickness
      << Framed(thickness, {110, 30}) + Probes{{{47, 80}, kMaroon},    // plate 1
                                               {{62, 20}, kMaroon},    // plate 2, raised
                                               {{62, 80}, kLavender},  // under plate 2
                                               {{78, 80}, kMaroon}};   // plate 3
  QTest::newRow("splash picture")
      << QStringLiteral(":/pictures/splash.svg") << QSize(798, 543)
      << Probes{{{399, 262}, kRed},         // central disc
                {{399 + 60, 271}, kWhite},  // first ring
                {{399 + 100, 271}, kRed},   // second ring
                {{0, 0}, kWhite},           // the rings reach the corners
                {{797, 542}, kWhite},
                {{399, 410}, kWhite}};  // under the window's captions, rings only
}

void AssetsTest::picture() {
  QFETCH(QString, path);
  QFETCH(QSize, size);
  QFETCH(Probes, probes);
  // Qt's SVG renderer skips what it cannot draw and says so only as a warning.
  QTest::failOnWarning(QRegularExpression(QStringLiteral(".+")));

  QSvgRenderer renderer(path);
  QVERIFY2(renderer.isValid(), qPrintable(path + QStringLiteral(" does not load")));
  QCOMPARE(renderer.defaultSize(), size);
  QCOMPARE(renderer.viewBoxF(), QRectF(QPointF(0, 0), QSizeF(size)));

  QImage image(size, QImage::Format_ARGB32);
  image.fill(Qt::transparent);
  {
    QPainter painter(&image);
    renderer.render(&painter);
  }

  VerifyProbes(image, probes);
}

void AssetsTest::windowIcon_data() {
  QTest::addColumn<QString>("name");
  QTest::addColumn<Probes>("probes");  // at 32 x 32

  QTest::newRow("main window") << QStringLiteral("main")
                               << Probes{{{0, 31}, kTransparent},  // below the left plate
                                         {{31, 0}, kTransparent},  // above the right plate
                                         {{12, 3}, kBrown},        // left plate
                                         {{18, 28}, kBrown},       // right plate
                                         {{5, 10}, kBlack},        // bolt
                                         {{5, 12}, kPaleYellow}};  // its line
  QTest::newRow("splash window") << QStringLiteral("splash")
                                 << Probes{{{0, 0}, kTransparent},
                                           {{31, 0}, kTransparent},
                                           {{9, 25}, kBoltYellow},  // head
                                           {{18, 26}, kBlack}};     // the "b" of "bolt"
}

void AssetsTest::windowIcon() {
  QFETCH(QString, name);
  QFETCH(Probes, probes);

  const QIcon icon = toolkit::WindowIcon(name);
  // The sizes Qt gives the X window system for an icon drawn from SVG, smallest first.
  const QList<QSize> sizes{{16, 16}, {32, 32}, {64, 64}, {128, 128}};
  QCOMPARE(icon.availableSizes(), sizes);

  const QIcon source(QStringLiteral(BOLTLEN_ASSETS_DIR "/%1_icon.svg").arg(name));
  for (const QSize& size : sizes) {
    const QImage built = icon.pixmap(size).toImage().convertToFormat(QImage::Format_ARGB32);
    const QImage drawn = source.pixmap(size).toImage().convertToFormat(QImage::Format_ARGB32);
    QCOMPARE(built.size(), size);
    QVERIFY2(
        built == drawn,
        qPrintable(
            QStringLiteral("%1 differs at %2 px from its source").arg(name).arg(size.width())));
  }
  VerifyProbes(icon.pixmap(QSize(32, 32)).toImage().convertToFormat(QImage::Format_ARGB32), probes);
}

// Rendering text needs a GUI application; the offscreen platform lets the test run
// without a display.
int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  AssetsTest test;
  return QTest::qExec(&test, argc, argv);
}
#include "assets_test.moc"
