#pragma once

// The joint the main window shows: its inputs and results as the window shows them, for the order
// list to take a line from. Texts are the fields' texts as they stand, so an order list records
// what the user saw.

#include <QString>
#include <array>
#include <cstdint>
#include <optional>

#include "calc/stock_lengths.h"

namespace calc {
struct TappedMaterial;
}  // namespace calc

namespace ui {

struct CurrentJoint {
  QString size;       // "M12"; empty before a size is loaded
  std::int16_t kind;  // calc::kHexNut … calc::kTappedHole
  std::array<QString, 3> plates;
  QString flatWashers;
  QString flatWasherThickness;
  QString springWashers;
  QString springWasherThickness;
  // The tapped hole's inputs, read only for calc::kTappedHole; empty texts are not given.
  const calc::TappedMaterial* material = nullptr;
  QString engagement;
  QString threadDepth;
  QString L1;
  QString L2;
  QString L3;
  QString minimum;
  QString maximum;
  std::optional<int> recommendedLength;  // none while no standard bolt suits the joint
  calc::ThreadForm recommendedForm = calc::ThreadForm::kNone;
  QString recommended;  // "30 mm（全ねじ・半ねじ）", as the panel shows it
  QString message;      // the no-anchor or too-shallow message while it is shown
};

}  // namespace ui
