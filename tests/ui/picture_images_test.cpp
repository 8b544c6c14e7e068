// Where Qt has no SVG module (the Windows build) a picture is drawn from images made at build
// time at one, two and four pixels per picture pixel. The image drawn must fit the screen's
// pixel ratio, and paper (or a recording for it) must get the finest one; the box keeps the
// picture's own size whatever image is drawn.

#include <QImage>
#include <QPainter>
#include <QPicture>
#include <QTemporaryDir>
#include <QTest>

#include "ui/toolkit/picture_drawing.h"

namespace {

const QSize kPictureSize(6, 4);
// Each image in a colour of its own, to tell which one was drawn.
const QColor kOne(Qt::red);
const QColor kTwo(Qt::green);
const QColor kFour(Qt::blue);

struct Scale {
  const char* suffix;
  int factor;
  QColor colour;
};

void WriteImages(const QString& base, const QList<Scale>& scales) {
  for (const Scale& scale : scales) {
    QImage image(kPictureSize * scale.factor, QImage::Format_ARGB32);
    image.fill(scale.colour);
    QVERIFY(image.save(base + QString::fromLatin1(scale.suffix) + QStringLiteral(".png")));
  }
}

QColor DrawnAt(const toolkit::PictureDrawing& drawing, qreal ratio) {
  QImage screen(kPictureSize * ratio, QImage::Format_ARGB32);
  screen.setDevicePixelRatio(ratio);
  screen.fill(Qt::white);
  QPainter painter(&screen);
  drawing.draw(painter, QRectF(QPointF(0, 0), QSizeF(drawing.size())));
  painter.end();
  return screen.pixelColor(screen.width() / 2, screen.height() / 2);
}

}  // namespace

class PictureImagesTest : public QObject {
  Q_OBJECT

 private slots:
  void imageForTheScreen_data() {
    QTest::addColumn<bool>("withTwo");
    QTest::addColumn<qreal>("ratio");
    QTest::addColumn<QColor>("expected");
    QTest::newRow("ordinary screen") << true << 1.0 << kOne;
    QTest::newRow("150 %") << true << 1.5 << kTwo;
    QTest::newRow("200 %") << true << 2.0 << kTwo;
    QTest::newRow("300 %") << true << 3.0 << kFour;
    QTest::newRow("beyond the finest") << true << 6.0 << kFour;
    QTest::newRow("200 %, the 2x image missing") << false << 2.0 << kFour;
  }

  void imageForTheScreen() {
    QFETCH(bool, withTwo);
    QFETCH(qreal, ratio);
    QFETCH(QColor, expected);
    QTemporaryDir dir;
    const QString base = dir.filePath(QStringLiteral("drawing"));
    QList<Scale> scales = {{"", 1, kOne}, {"@4x", 4, kFour}};
    if (withTwo) scales.append({"@2x", 2, kTwo});
    WriteImages(base, scales);

    const toolkit::PictureDrawing drawing(base + QStringLiteral(".svg"));
    QVERIFY(drawing.isValid());
    QCOMPARE(drawing.size(), kPictureSize);
    QCOMPARE(drawing.resource(), base + QStringLiteral(".png"));
    QCOMPARE(DrawnAt(drawing, ratio), expected);
  }

  void paperGetsTheFinestImage() {
    QTemporaryDir dir;
    const QString base = dir.filePath(QStringLiteral("drawing"));
    WriteImages(base, {{"", 1, kOne}, {"@2x", 2, kTwo}, {"@4x", 4, kFour}});
    const toolkit::PictureDrawing drawing(base + QStringLiteral(".svg"));

    // A recording, as the window is recorded for the printer, replayed at four times the size.
    QPicture recording;
    QPainter recorder(&recording);
    drawing.draw(recorder, QRectF(QPointF(0, 0), QSizeF(drawing.size())));
    recorder.end();
    QImage page(kPictureSize * 4, QImage::Format_ARGB32);
    page.fill(Qt::white);
    QPainter painter(&page);
    painter.scale(4, 4);
    painter.drawPicture(0, 0, recording);
    painter.end();
    QCOMPARE(page.pixelColor(page.width() / 2, page.height() / 2), kFour);
  }

  void missingImagesLeaveAnEmptyBox() {
    QTemporaryDir dir;
    const toolkit::PictureDrawing drawing(dir.filePath(QStringLiteral("absent.svg")));
    QVERIFY(!drawing.isValid());
    QCOMPARE(drawing.size(), QSize(0, 0));
  }
};

QTEST_MAIN(PictureImagesTest)
#include "picture_images_test.moc"
