#pragma once

// A joint of a high-strength bolt set as its texts give it: the set's kind, one of the sets'
// own sizes and the plates, whose sum is the grip. The set brings its own washers and nut, so a
// washer's count or thickness, or a tapped hole's field, is refused rather than ignored.

#include <cstddef>
#include <optional>
#include <string_view>

#include "calc/high_strength_sets.h"
#include "joint_fields.h"

namespace rows {

struct SetJointReading {
  calc::HighStrengthSetKind kind = calc::HighStrengthSetKind::kHexagon;
  std::size_t sizeIndex = 0;  // a row of calc::kHighStrengthSizes
  double grip = 0;            // the plates' sum, in mm
  calc::HighStrengthLength length;
  std::optional<FieldError> error;
};

// Whether the kind's text names a set: such a joint is read here, any other by ReadJoint.
bool NamesASet(const JointTexts& texts);

// Reads a joint whose kind names a set, in column order, and computes its length; stops at the
// first field refused.
SetJointReading ReadSetJoint(const JointTexts& texts);

}  // namespace rows
