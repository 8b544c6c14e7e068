// Compares two pictures pixel by pixel: how many pixels differ, by how much at most in any
// colour channel, and where. Exits 0 when they are identical, 1 when they differ, 2 when they
// cannot be compared.

#include <QImage>
#include <QRect>
#include <algorithm>
#include <cstdio>
#include <cstdlib>

namespace {

int ChannelDifference(QRgb a, QRgb b) {
  return std::max({std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)),
                   std::abs(qBlue(a) - qBlue(b)), std::abs(qAlpha(a) - qAlpha(b))});
}

}  // namespace

int main(int argc, char* argv[]) {
  if (argc != 3) {
    std::fputs("usage: picture_difference BEFORE.png AFTER.png\n", stderr);
    return 2;
  }
  const QImage before =
      QImage(QString::fromLocal8Bit(argv[1])).convertToFormat(QImage::Format_ARGB32);
  const QImage after =
      QImage(QString::fromLocal8Bit(argv[2])).convertToFormat(QImage::Format_ARGB32);
  if (before.isNull() || after.isNull() || before.size() != after.size()) {
    std::fputs("picture_difference: missing pictures or different sizes\n", stderr);
    return 2;
  }
  long long differing = 0;
  int largest = 0;
  QRect where;
  for (int y = 0; y < before.height(); ++y) {
    const auto* a = reinterpret_cast<const QRgb*>(before.constScanLine(y));
    const auto* b = reinterpret_cast<const QRgb*>(after.constScanLine(y));
    for (int x = 0; x < before.width(); ++x) {
      const int difference = ChannelDifference(a[x], b[x]);
      if (difference == 0) continue;
      ++differing;
      largest = std::max(largest, difference);
      where |= QRect(x, y, 1, 1);
    }
  }
  std::printf("%lld of %lld pixels differ, by at most %d of 255 in a channel", differing,
              static_cast<long long>(before.width()) * before.height(), largest);
  if (differing) {
    std::printf(", within x %d..%d, y %d..%d", where.left(), where.right(), where.top(),
                where.bottom());
  }
  std::printf("\n");
  return differing ? 1 : 0;
}
