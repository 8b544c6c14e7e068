#pragma once

#include <Qt>

namespace toolkit {

// Horizontal alignment of a caption or a field's text.
enum class Align { Left, Centre, Right };

constexpr Qt::Alignment ToQtAlignment(Align align) {
  switch (align) {
    case Align::Centre:
      return Qt::AlignHCenter;
    case Align::Right:
      return Qt::AlignRight;
    case Align::Left:
      break;
  }
  return Qt::AlignLeft;
}

}  // namespace toolkit
