#pragma once

// The joint the main window shows: its inputs as the order list takes them, and its results as
// the window shows them.

#include <QString>
#include <optional>

#include "calc/stock_lengths.h"
#include "rows/chosen_joint.h"

namespace ui {

struct CurrentJoint {
  // The size and kind as chosen, the numbers of the fields as the calculation reads them ("4" for
  // "4.", "20" for "２０"), so that an order list records what boltlen-calc would echo.
  rows::ChosenJoint joint;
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
