// A joint chosen in the window gives the row that its cells give through a bolt list: the same
// results, the same refusals, and in both formats the same bytes; its cells name what was chosen.

#include "rows/chosen_joint.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "calc/size_table.h"
#include "rows/batch_writer.h"
#include "rows/bolt_list_row.h"
#include "tests/shared/tapped_joints.h"
#include "tests/shared/worked_joints.h"

namespace {

std::string Text(const char* text) {
  return text ? text : "";
}

// The fields both tables of worked joints have.
template <typename Worked>
rows::ChosenJoint ChosenOf(const Worked& worked, std::int16_t kind) {
  rows::ChosenJoint joint;
  joint.sizeIndex = calc::SizeIndexNamed(worked.size);
  joint.kind = kind;
  for (std::size_t i = 0; i < 3; ++i) joint.plates[i] = worked.plates[i];
  joint.flatWashers = Text(worked.washers.flatCount);
  joint.flatWasherThickness = Text(worked.washers.flatThickness);
  joint.springWashers = Text(worked.washers.springCount);
  joint.springWasherThickness = Text(worked.washers.springThickness);
  return joint;
}

rows::ChosenJoint ChosenOf(const worked_joints::WorkedJoint& worked) {
  return ChosenOf(worked, worked.kind);
}

rows::ChosenJoint ChosenOf(const worked_joints::TappedJoint& worked) {
  rows::ChosenJoint joint = ChosenOf(worked, calc::kTappedHole);
  joint.material = calc::TappedMaterialNamed(worked.material ? worked.material : "steel");
  joint.engagement = Text(worked.engagement);
  joint.threadDepth = Text(worked.threadDepth);
  return joint;
}

// The row as each format writes it: from the joint itself, and from its cells as a bolt list
// reads them.
struct WrittenRows {
  std::string chosen;
  std::string cells;
};

WrittenRows Written(const rows::ChosenJoint& joint) {
  const auto cells = rows::CellsOf(joint);
  std::array<std::string_view, rows::kFieldCount> views;
  for (std::size_t i = 0; i < rows::kFieldCount; ++i) views[i] = cells[i];
  WrittenRows written;
  for (const auto& format :
       {rows::MakeCsvFormat(rows::kFieldCount), rows::MakeJsonFormat(rows::kFieldCount)}) {
    rows::JointResult result;
    std::string error;
    rows::BatchRow row;
    row.line = 2;
    row.inputs = views;
    if (const auto refusal = rows::ComputeRow(joint, result)) {
      error = refusal->Text(rows::Language::kEnglish);
      row.error = error;
    } else {
      row.result = &result;
    }
    format->AppendRow(written.chosen, row, true);
    rows::AppendComputedRow(written.cells, *format, 2, views, true);
  }
  return written;
}

class ChosenWorkedJointTest : public testing::TestWithParam<worked_joints::WorkedJoint> {};

TEST_P(ChosenWorkedJointTest, GivesTheRowOfItsCells) {
  const rows::ChosenJoint joint = ChosenOf(GetParam());
  rows::JointResult result;
  const auto refusal = rows::ComputeRow(joint, result);
  ASSERT_FALSE(refusal);
  EXPECT_EQ(result.outputs.Textboltl1, GetParam().expected.l1);
  EXPECT_EQ(result.outputs.Labelminlh, GetParam().expected.min);
  EXPECT_EQ(result.outputs.Labelmaxlh, GetParam().expected.max);
  const WrittenRows written = Written(joint);
  EXPECT_EQ(written.chosen, written.cells);
}

INSTANTIATE_TEST_SUITE_P(Worked, ChosenWorkedJointTest,
                         testing::ValuesIn(worked_joints::kWorkedJoints),
                         [](const auto& info) { return std::string(info.param.name); });

class ChosenTappedJointTest : public testing::TestWithParam<worked_joints::TappedJoint> {};

TEST_P(ChosenTappedJointTest, GivesTheRowOfItsCells) {
  const rows::ChosenJoint joint = ChosenOf(GetParam());
  rows::JointResult result;
  ASSERT_FALSE(rows::ComputeRow(joint, result));
  EXPECT_EQ(result.outputs.Textboltl1, GetParam().expected.l1);
  EXPECT_EQ(result.outputs.Textboltl3, GetParam().expected.l3);
  EXPECT_EQ(result.outputs.Labelminlh, GetParam().expected.min);
  EXPECT_EQ(result.outputs.Labelmaxlh, GetParam().expected.max);
  const WrittenRows written = Written(joint);
  EXPECT_EQ(written.chosen, written.cells);
}

INSTANTIATE_TEST_SUITE_P(Tapped, ChosenTappedJointTest,
                         testing::ValuesIn(worked_joints::kTappedJoints),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ChosenJointTest, CellsNameWhatWasChosen) {
  rows::ChosenJoint joint;
  joint.sizeIndex = calc::SizeIndexNamed("M16");
  joint.kind = calc::kCapNut;
  joint.plates = {"10", "", "4.5"};
  // A material chosen before the kind changed is not the cap nut's.
  joint.material = calc::TappedMaterialNamed("aluminium");
  joint.engagement = "20";
  const std::array<std::string, rows::kFieldCount> cap{"M16", "cap", "10", "", "4.5", "",
                                                       "",    "",    "",   "", "",    ""};
  EXPECT_EQ(rows::CellsOf(joint), cap);

  joint.kind = calc::kTappedHole;
  const std::array<std::string, rows::kFieldCount> tapped{
      "M16", "tapped", "10", "", "4.5", "", "", "", "", "aluminium", "20", ""};
  EXPECT_EQ(rows::CellsOf(joint), tapped);
}

// Refused fields are refused as in a bolt list, field for field, with the same message.
TEST(ChosenJointTest, RefusesAsItsCellsAre) {
  struct Case {
    const char* name;
    rows::ChosenJoint joint;
    rows::Field field;
  };
  rows::ChosenJoint noSize;
  rows::ChosenJoint notANumber;
  notANumber.sizeIndex = 0;
  notANumber.plates = {"10", "abc", ""};
  rows::ChosenJoint halfWasher;
  halfWasher.sizeIndex = 3;
  halfWasher.flatWashers = "1.5";
  rows::ChosenJoint zeroEngagement;
  zeroEngagement.sizeIndex = 2;
  zeroEngagement.kind = calc::kTappedHole;
  zeroEngagement.material = calc::TappedMaterialNamed("cast-iron");
  zeroEngagement.engagement = "0";
  const std::vector<Case> cases{{"no size", noSize, rows::Field::kSize},
                                {"plate not a number", notANumber, rows::Field::kPlate2},
                                {"half a washer", halfWasher, rows::Field::kFlatWashers},
                                {"engagement of 0", zeroEngagement, rows::Field::kEngagement}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    rows::JointResult result;
    const auto refusal = rows::ComputeRow(c.joint, result);
    ASSERT_TRUE(refusal);
    ASSERT_TRUE(refusal->field);
    EXPECT_EQ(refusal->field->field, c.field);
    const WrittenRows written = Written(c.joint);
    EXPECT_EQ(written.chosen, written.cells);
  }
}

TEST(ChosenJointTest, NumbersAsTheCalculationReadsThem) {
  const std::vector<std::pair<std::string_view, std::string_view>> cases{
      {"4.", "4"}, {"２０", "20"}, {"012.50", "12.5"}, {"", ""}, {"abc", "abc"}, {"-3", "-3"}};
  for (const auto& [typed, read] : cases) EXPECT_EQ(rows::NumberAsRead(typed), read) << typed;
}

}  // namespace
