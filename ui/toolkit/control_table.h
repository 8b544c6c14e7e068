#pragma once

// Windows are laid out from tables: one row per control, read like a layout table (name, kind,
// caption, box in twips, font, colours, alignment). CreateControl makes the control a row
// describes, as a child of the window, with the row's name as its objectName and its caption in
// the user's language: tables mark their captions with QT_TRANSLATE_NOOP under the context given.

#include <optional>
#include <string_view>

#include "align.h"
#include "colour_value.h"
#include "fonts.h"

class QWidget;

namespace toolkit {

class LineShape;

enum class Kind {
  Label,         // Label
  TextField,     // TextField
  Button,        // QPushButton
  DropDownList,  // DropDownList
  Picture,       // Picture; the caption column names its resource
  Rectangle,     // RectangleShape
  Choice,        // QComboBox without a text part; its owner adds the entries
  Frame,         // QFrame with a plain one-pixel border, a place for a widget made elsewhere
};

// A face and a size in points; no face means the window's own font.
struct FontChoice {
  std::u16string_view face;
  double points = 0;
  bool bold = false;
};

inline constexpr FontChoice kWindowFont{};
constexpr FontChoice Gothic(double points) {
  return {kGothicFace, points, false};
}
constexpr FontChoice GothicBold(double points) {
  return {kGothicFace, points, true};
}
constexpr FontChoice Mincho(double points) {
  return {kMinchoFace, points, false};
}

// Colours and the other looks of a row. What is not given keeps the standard look of the kind.
struct Look {
  std::optional<ColourValue> text = {};    // caption or text colour
  std::optional<ColourValue> back = {};    // background
  std::optional<ColourValue> border = {};  // a rectangle's border colour
  int borderWidth = 1;                     // a rectangle's border, pixels
  bool transparent = false;                // label without a background of its own
  bool sunken = false;                     // label with a text field's sunken border
  bool hidden = false;
};

struct ControlRow {
  std::string_view name;
  Kind kind;
  std::string_view caption;      // caption, text, or the picture's resource
  int left, top, width, height;  // twips
  FontChoice font = kWindowFont;
  Look look = {};
  Align align = Align::Left;
};

// A line between two points, in twips.
struct LineRow {
  std::string_view name;
  int x1, y1, x2, y2;
};

QWidget* CreateControl(QWidget* window, const ControlRow& row, const char* context);
LineShape* CreateLine(QWidget* window, const LineRow& row);

}  // namespace toolkit
