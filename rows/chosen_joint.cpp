#include "chosen_joint.h"

#include <cmath>

#include "calc/conversions.h"
#include "calc/size_table.h"

namespace rows {
namespace {

constexpr std::optional<std::string_view> Given(const std::string& text) {
  return text.empty() ? std::nullopt : std::optional<std::string_view>(text);
}

// The joint's numbers as texts, in the fields of a bolt list; its size, kind and material are
// not among them.
JointTexts NumberTexts(const ChosenJoint& joint) {
  JointTexts texts;
  const auto set = [&](Field field, const std::string& text) {
    texts[static_cast<std::size_t>(field)] = Given(text);
  };
  set(Field::kPlate1, joint.plates[0]);
  set(Field::kPlate2, joint.plates[1]);
  set(Field::kPlate3, joint.plates[2]);
  // A set brings its own washers.
  if (joint.set) return texts;
  set(Field::kFlatWashers, joint.flatWashers);
  set(Field::kFlatWasherThickness, joint.flatWasherThickness);
  set(Field::kSpringWashers, joint.springWashers);
  set(Field::kSpringWasherThickness, joint.springWasherThickness);
  if (joint.kind == calc::kTappedHole) {
    set(Field::kEngagement, joint.engagement);
    set(Field::kThreadDepth, joint.threadDepth);
    if (joint.strengthClass) {
      texts[static_cast<std::size_t>(Field::kStrength)] =
          calc::kStrengthClasses.at(*joint.strengthClass);
    }
  }
  return texts;
}

}  // namespace

std::string NumberAsRead(std::string_view text) {
  const auto value = calc::StrictNumber(text);
  if (!value || !std::isfinite(*value)) return std::string(text);
  return calc::NumberText(*value);
}

std::array<std::string, kFieldCount> CellsOf(const ChosenJoint& joint) {
  std::array<std::string, kFieldCount> cells;
  const auto set = [&](Field field, std::string_view text) {
    cells[static_cast<std::size_t>(field)] = std::string(text);
  };
  if (joint.set) {
    set(Field::kSize, calc::kHighStrengthSizes.at(joint.setSizeIndex).text);
    set(Field::kKind, calc::KindRowOf(*joint.set).name);
  } else {
    if (joint.sizeIndex) set(Field::kSize, calc::kSizeTable[*joint.sizeIndex].text);
    set(Field::kKind, calc::FasteningKindFor(joint.kind).name);
  }
  const JointTexts numbers = NumberTexts(joint);
  for (std::size_t field = 0; field < kFieldCount; ++field) {
    if (numbers[field]) cells[field] = std::string(*numbers[field]);
  }
  if (!joint.set && joint.kind == calc::kTappedHole && joint.material) {
    set(Field::kMaterial, joint.material->name);
  }
  return cells;
}

JointTexts TextsOfCells(const std::array<std::string, kFieldCount>& cells) {
  JointTexts texts;
  for (std::size_t field = 0; field < kFieldCount; ++field) {
    if (!cells[field].empty()) texts[field] = cells[field];
  }
  return texts;
}

std::optional<RowRefusal> ComputeRow(const ChosenJoint& joint, JointResult& result) {
  if (joint.set) {
    // A set is read from its cells as a bolt list's row is: few rows, and one reading of them.
    const auto cells = CellsOf(joint);
    return ComputeRow(TextsOfCells(cells), result);
  }
  const JointTexts numbers = NumberTexts(joint);
  // Without a size the row is refused as a bolt list's row without one is.
  if (!joint.sizeIndex) return RowRefusal{ReadJoint(numbers).error};
  const calc::TappedMaterial* material = joint.kind == calc::kTappedHole ? joint.material : nullptr;
  const JointReading reading = ReadJointOfSize(*joint.sizeIndex, joint.kind, material, numbers);
  if (reading.error) return RowRefusal{reading.error};
  ComputeJointResult(reading.inputs, result);
  if (OutOfRange(reading.inputs, result.outputs)) return RowRefusal{};
  return std::nullopt;
}

}  // namespace rows
