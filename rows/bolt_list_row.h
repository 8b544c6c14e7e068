#pragma once

// One joint of a bolt list from its cells to its row: read, computed and written as boltlen-calc
// --batch does with every row. The window's order list writes its rows through the same code, so
// that a saved order list reads back to the same results.

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "batch_writer.h"
#include "joint_fields.h"
#include "joint_result.h"
#include "language.h"

namespace rows {

// Why a row has no result: a field refused, or a sum beyond the range of a double.
struct RowRefusal {
  std::optional<FieldError> field;  // none: the sum is out of range
  // The row's error column holds it in English; standard error in the run's language.
  std::string Text(Language language) const;
};

// Reads the joint's texts and computes it into result; the refusal when it has no result.
std::optional<RowRefusal> ComputeRow(const JointTexts& texts, JointResult& result);

// Computes the joint of the cells (an empty one takes its default) and appends its row as the
// format writes it, numbered `line`. first: the first row of the whole output.
void AppendComputedRow(std::string& out, const BatchFormat& format, std::size_t line,
                       const std::array<std::string_view, kFieldCount>& cells, bool first);

}  // namespace rows
