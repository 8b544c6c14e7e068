#pragma once

// Layout units. Boxes are given in twips, 15 to a pixel at 96 dpi; font sizes in points at the
// same 96 dpi. Both become Qt logical pixels, so the layout never depends on the screen's dpi and
// Qt's high-dpi scaling does the rest.

#include <QRect>

class QWidget;

namespace toolkit {

inline constexpr int kTwipsPerPixel = 15;

constexpr int TwipsToPixels(int twips) {
  return twips >= 0 ? (twips + kTwipsPerPixel / 2) / kTwipsPerPixel
                    : -((-twips + kTwipsPerPixel / 2) / kTwipsPerPixel);
}

constexpr int PixelsToTwips(int pixels) {
  return pixels * kTwipsPerPixel;
}

inline QRect TwipsRect(int left, int top, int width, int height) {
  return QRect(TwipsToPixels(left), TwipsToPixels(top), TwipsToPixels(width),
               TwipsToPixels(height));
}

inline QPoint TwipsPoint(int x, int y) {
  return QPoint(TwipsToPixels(x), TwipsToPixels(y));
}

// A point is 1/72 inch; at 96 dpi it is 4/3 of a pixel. Every size the windows use is a
// multiple of 0.75 point and so a whole number of pixels.
constexpr int PointsToPixelSize(double points) {
  return static_cast<int>(points * 96.0 / 72.0 + 0.5);
}

}  // namespace toolkit
