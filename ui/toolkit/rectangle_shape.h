#pragma once

// The outline of a box: a solid border of the given width, drawn inside the box, and a
// transparent inside. It never takes a mouse click, so a click on a framed picture reaches the
// picture. Left and Width are kept in twips, the unit the windows move it by.

#include <QWidget>
#include <optional>

#include "colour_value.h"

namespace toolkit {

class RectangleShape : public QWidget {
  Q_OBJECT

 public:
  explicit RectangleShape(QWidget* parent = nullptr);

  // Border width in pixels; without a colour the border has the standard text colour.
  void setBorder(int widthPixels, std::optional<ColourValue> colour = std::nullopt);
  int borderWidth() const { return m_borderWidth; }

  void setBoxTwips(int left, int top, int width, int height);
  int leftTwips() const { return m_left; }
  int topTwips() const { return m_top; }
  int widthTwips() const { return m_width; }
  int heightTwips() const { return m_height; }
  void setLeftTwips(int left);
  void setWidthTwips(int width);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  void ApplyBox();

  int m_borderWidth = 1;
  std::optional<ColourValue> m_borderColour;
  int m_left = 0;
  int m_top = 0;
  int m_width = 0;
  int m_height = 0;
};

}  // namespace toolkit
