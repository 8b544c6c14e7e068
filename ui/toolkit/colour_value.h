#pragma once

// The 32-bit colour values the windows store: 0x00BBGGRR for an explicit colour (blue in the
// high byte), 0x800000nn for the system colour with index nn.

#include <cstdint>

class QColor;
class QPalette;

namespace toolkit {

struct ColourValue {
  std::uint32_t value = 0;

  static constexpr ColourValue Rgb(int red, int green, int blue) {
    return {static_cast<std::uint32_t>((blue & 0xFF) << 16 | (green & 0xFF) << 8 | (red & 0xFF))};
  }
  static constexpr ColourValue System(int index) {
    return {0x80000000u | static_cast<std::uint32_t>(index & 0xFF)};
  }
  constexpr bool isSystem() const { return (value & 0x80000000u) != 0; }

  friend constexpr bool operator==(ColourValue, ColourValue) = default;
};

inline constexpr ColourValue kMenuColour = ColourValue::System(4);
inline constexpr ColourValue kFieldBackground = ColourValue::System(5);
inline constexpr ColourValue kButtonFace = ColourValue::System(15);

// System colours come from the palette, so they follow the desktop's theme: the button face is
// the palette's button colour and the field background its base colour; Qt has no menu colour
// of its own, so the menu background is the window colour the platform menus are painted with.
// Other system indices fall back to the window colour.
QColor ToQColor(ColourValue colour, const QPalette& palette);

}  // namespace toolkit
