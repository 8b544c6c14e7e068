#include "colour_value.h"

#include <QColor>
#include <QPalette>

namespace toolkit {

QColor ToQColor(ColourValue colour, const QPalette& palette) {
  if (colour.isSystem()) {
    switch (colour.value & 0xFF) {
      case 5:
        return palette.color(QPalette::Base);
      case 15:
        return palette.color(QPalette::Button);
      case 4:
      default:
        return palette.color(QPalette::Window);
    }
  }
  return QColor(static_cast<int>(colour.value & 0xFF), static_cast<int>(colour.value >> 8 & 0xFF),
                static_cast<int>(colour.value >> 16 & 0xFF));
}

}  // namespace toolkit
