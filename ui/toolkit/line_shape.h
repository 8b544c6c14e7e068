#pragma once

// A solid straight line one pixel wide in the standard text colour, between two points of its
// parent. The control covers the line's bounding box and never takes a mouse click.

#include <QPoint>
#include <QWidget>

namespace toolkit {

class LineShape : public QWidget {
  Q_OBJECT

 public:
  explicit LineShape(QWidget* parent = nullptr);

  // End points in the parent's pixels.
  void setEnds(QPoint from, QPoint to);
  QPoint from() const { return m_from; }
  QPoint to() const { return m_to; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QPoint m_from;
  QPoint m_to;
};

}  // namespace toolkit
