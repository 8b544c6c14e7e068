#pragma once

// The named colours of the main window, as the toolkit's colour values.

#include "ui/toolkit/colour_value.h"

namespace colours {

using toolkit::ColourValue;

inline constexpr ColourValue kBlack = ColourValue::Rgb(0, 0, 0);
inline constexpr ColourValue kNavy = ColourValue::Rgb(0, 0, 128);
inline constexpr ColourValue kWhite = ColourValue::Rgb(255, 255, 255);
inline constexpr ColourValue kBlue = ColourValue::Rgb(0, 0, 192);
inline constexpr ColourValue kTeal = ColourValue::Rgb(0, 128, 128);
inline constexpr ColourValue kGreen = ColourValue::Rgb(0, 192, 0);
inline constexpr ColourValue kBrightGreen = ColourValue::Rgb(0, 255, 0);
inline constexpr ColourValue kLightGreen = ColourValue::Rgb(128, 255, 128);
inline constexpr ColourValue kYellow = ColourValue::Rgb(255, 255, 0);
inline constexpr ColourValue kLightYellow = ColourValue::Rgb(255, 255, 128);  // 0x0080FFFF
inline constexpr ColourValue kPaleYellow = ColourValue::Rgb(255, 255, 192);   // 0x00C0FFFF
inline constexpr ColourValue kLightPink = ColourValue::Rgb(255, 192, 192);    // 0x00C0C0FF
inline constexpr ColourValue kPink = ColourValue::Rgb(255, 128, 255);
inline constexpr ColourValue kLavender = ColourValue::Rgb(192, 192, 255);
inline constexpr ColourValue kLightOrange = ColourValue::Rgb(255, 192, 128);
inline constexpr ColourValue kPeach = ColourValue::Rgb(255, 224, 192);
inline constexpr ColourValue kDarkRed = ColourValue::Rgb(192, 0, 0);

inline constexpr ColourValue kMenuColour = toolkit::kMenuColour;
inline constexpr ColourValue kButtonFace = toolkit::kButtonFace;

}  // namespace colours
