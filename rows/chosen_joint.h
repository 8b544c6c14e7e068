#pragma once

// A joint as the window holds it: the size and the kind chosen from their tables, the numbers as
// the calculation reads them. The window hands the order list this rather than texts, so that
// nothing chosen from a list is written out only to be looked up again; the row it gives is the
// one a bolt list gives for the same cells.

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "bolt_list_row.h"
#include "calc/fastening_kinds.h"
#include "calc/high_strength_sets.h"
#include "calc/tapped_hole.h"
#include "joint_fields.h"
#include "joint_result.h"

namespace rows {

struct ChosenJoint {
  std::optional<std::size_t> sizeIndex;  // a row of the size table; none before one is loaded
  std::int16_t kind = calc::kHexNut;
  std::array<std::string, 3> plates;  // empty: no plate
  // Empty: the kind's preset count, the size's thickness.
  std::string flatWashers;
  std::string flatWasherThickness;
  std::string springWashers;
  std::string springWasherThickness;
  // For a tapped hole only; empty texts take the material's factor and no thread depth.
  const calc::TappedMaterial* material = nullptr;
  std::optional<std::size_t> strengthClass;  // a row of calc::kStrengthClasses
  std::string engagement;
  std::string threadDepth;
  // A high-strength set in place of the kind: its size is a row of calc::kHighStrengthSizes, and
  // of the numbers it takes the plates alone.
  std::optional<calc::HighStrengthSetKind> set;
  std::size_t setSizeIndex = 0;
};

// A field's text as the calculation reads it, "4" for "4." and "20" for "２０", so that a row
// shows what boltlen-calc would echo; a text that is no number stays as it is, for the row to
// say why.
std::string NumberAsRead(std::string_view text);

// The joint's cells, named as a bolt list names them ("M12", "hex", "steel").
std::array<std::string, kFieldCount> CellsOf(const ChosenJoint& joint);

// A row's cells as the reading takes them: an empty cell gives no value. The texts view cells.
JointTexts TextsOfCells(const std::array<std::string, kFieldCount>& cells);

// Computes the joint into result as its cells would be computed; the refusal when it has none.
std::optional<RowRefusal> ComputeRow(const ChosenJoint& joint, JointResult& result);

}  // namespace rows
