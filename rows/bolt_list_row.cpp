#include "bolt_list_row.h"

#include "set_joint.h"
#include "text.h"
#include "translation.h"

namespace rows {

std::string RowRefusal::Text(Language language) const {
  if (!field) return Message(language, kOutOfRange);
  return FieldErrorText(*field, kColumnNames[static_cast<std::size_t>(field->field)], language);
}

std::optional<RowRefusal> ComputeRow(const JointTexts& texts, JointResult& result) {
  if (NamesASet(texts)) {
    const SetJointReading set = ReadSetJoint(texts);
    if (set.error) return RowRefusal{set.error};
    ComputeSetResult(set, result);
    return std::nullopt;
  }
  const JointReading reading = ReadJoint(texts);
  if (reading.error) return RowRefusal{reading.error};
  ComputeJointResult(reading.inputs, result);
  if (OutOfRange(reading.inputs, result.outputs)) return RowRefusal{};
  return std::nullopt;
}

void AppendComputedRow(std::string& out, const BatchFormat& format, std::size_t line,
                       const std::array<std::string_view, kFieldCount>& cells, bool first) {
  JointTexts texts;
  for (std::size_t field = 0; field < kFieldCount; ++field) {
    texts[field] = cells[field].empty() ? std::nullopt : std::optional(cells[field]);
  }
  BatchRow row;
  row.line = line;
  row.inputs = cells;
  JointResult result;
  std::string error;
  if (const auto refusal = ComputeRow(texts, result)) {
    error = refusal->Text(Language::kEnglish);
    row.error = error;
  } else {
    row.result = &result;
  }
  format.AppendRow(out, row, first);
}

}  // namespace rows
