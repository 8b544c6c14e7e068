#pragma once

// The drawing behind a picture box, found in the language the windows are shown in.
//
// Where Qt draws SVG, the drawing is the SVG itself, drawn as vectors at any resolution. The
// Windows build has no SVG module: there the same drawing comes as images made from the SVG at
// build time, at one, two and four image pixels per picture pixel, and the one that matches the
// screen (the largest for paper) is drawn.

#include <QRectF>
#include <QSize>
#include <QString>
#include <memory>

class QPainter;

namespace toolkit {

class PictureDrawing {
 public:
  // `resource` names the SVG drawing, ":/pictures/hex_nut.svg".
  explicit PictureDrawing(const QString& resource);
  ~PictureDrawing();
  PictureDrawing(const PictureDrawing&) = delete;
  PictureDrawing& operator=(const PictureDrawing&) = delete;

  // The resource drawn, in the windows' language where the drawing has one.
  QString resource() const;
  bool isValid() const;
  // The drawing's size in picture pixels.
  QSize size() const;
  void draw(QPainter& painter, const QRectF& target) const;

 private:
  struct Source;
  std::unique_ptr<Source> m_source;
};

}  // namespace toolkit
