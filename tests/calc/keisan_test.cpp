#include "calc/keisan.h"

#include <gtest/gtest.h>

#include <string>

#include "calc/conversions.h"
#include "calc/fastening_kinds.h"
#include "calc/size_table.h"
#include "tests/calc/joint_case_support.h"
#include "tests/shared/worked_joints.h"

namespace {

// The input fields of the window, as texts, with the start-up values.
struct Fields {
  std::string Textatu1, Textatu2, Textatu3;
  std::string Textwkazu = "2", Text平W厚 = "0", Textskazu = "1", TextSW厚 = "0";
  std::string Textcb;

  calc::KeisanInputs Inputs() const {
    return {Textatu1, Textatu2, Textatu3, Textwkazu, Text平W厚, Textskazu, TextSW厚, Textcb};
  }
};

using worked_joints::WorkedJoint;

class WorkedJoints : public testing::TestWithParam<WorkedJoint> {};

// The joint as the window sets it up: a size picked, its washer thicknesses, a kind and its
// washer counts, then whatever the joint types.
TEST_P(WorkedJoints, ShowEveryResult) {
  const WorkedJoint& c = GetParam();
  const std::string sizeIndex = std::to_string(worked_joints::SizeRow(c.size));
  calc::CalculationState state;
  state.NATTO = c.kind;
  ASSERT_TRUE(calc::SUNPOU(sizeIndex, state));
  const calc::WasherPresets presets = calc::FasteningKindFor(c.kind).presets;
  const auto typed = [](const char* text, std::string shown) {
    return text ? std::string(text) : shown;
  };
  Fields fields;
  fields.Textcb = sizeIndex;
  fields.Textatu1 = c.plates[0];
  fields.Textatu2 = c.plates[1];
  fields.Textatu3 = c.plates[2];
  fields.Textwkazu = typed(c.washers.flatCount, calc::IntegerText(presets.flatWashers));
  fields.Text平W厚 = typed(c.washers.flatThickness, calc::NumberText(state.HATU));
  fields.Textskazu = typed(c.washers.springCount, calc::IntegerText(presets.springWashers));
  fields.TextSW厚 = typed(c.washers.springThickness, calc::NumberText(state.SATU));

  worked_joints::ExpectShows(calc::KEISAN(fields.Inputs(), state), c.expected,
                             c.noAnchor ? worked_joints::kNoAnchorMessage : "");
}

INSTANTIATE_TEST_SUITE_P(Joints, WorkedJoints, testing::ValuesIn(worked_joints::kWorkedJoints),
                         [](const auto& info) { return std::string(info.param.name); });

using calc::kCapNut;
using calc::kCutAnchor;
using calc::kHexNut;

TEST(Keisan, AtStartShowsZerosAndNoLengths) {
  calc::CalculationState state;
  state.NATTO = kHexNut;
  const auto out = calc::KEISAN(Fields{}.Inputs(), state);
  EXPECT_EQ(out.Textatumit, "0");
  EXPECT_EQ(out.Label平W厚計, "0");
  EXPECT_EQ(out.LabelSW厚計, "0");
  EXPECT_EQ(out.Label平SW厚計, "0");
  EXPECT_EQ(out.Textboltl1, "0");
  EXPECT_EQ(out.Labelminlh, "");
  EXPECT_EQ(out.Labelmaxlh, "");
  // No size reported yet: L2 and L3 keep whatever they show.
  EXPECT_FALSE(out.Textboltl2.has_value());
  EXPECT_FALSE(out.Textboltl3.has_value());
  EXPECT_FALSE(out.LabelinfoVisible);
  EXPECT_EQ(state.ATU, 0);
  EXPECT_EQ(state.ATUBOLT1, 0);
}

TEST(Keisan, PlateTextsAreReadLeniently) {
  calc::CalculationState state;
  Fields fields;
  fields.Textatu1 = "12.5mm";
  fields.Textatu2 = "12.";
  fields.Textatu3 = "abc";
  const auto out = calc::KEISAN(fields.Inputs(), state);
  EXPECT_EQ(out.Textatumit, "24.5");
  EXPECT_EQ(state.ATU1, 12.5);
  EXPECT_EQ(state.ATU2, 12);
  EXPECT_EQ(state.ATU3, 0);
}

TEST(Keisan, ThreeSpringWashersShowWithoutRepresentationError) {
  calc::CalculationState state;
  Fields fields;
  fields.Textskazu = "3";
  fields.TextSW厚 = "1.3";
  EXPECT_EQ(calc::KEISAN(fields.Inputs(), state).LabelSW厚計, "3.9");
}

class NoAnchor : public testing::TestWithParam<const char*> {};

TEST_P(NoAnchor, ReportsTheMissingAnchorAndStillShowsTheGrip) {
  calc::CalculationState state;
  state.NATTO = kCutAnchor;
  ASSERT_TRUE(calc::SUNPOU(GetParam(), state));
  Fields fields;
  fields.Textcb = GetParam();
  fields.Textatu1 = "10";
  fields.Textwkazu = "1";
  fields.Text平W厚 = calc::NumberText(state.HATU);
  fields.TextSW厚 = calc::NumberText(state.SATU);

  const auto out = calc::KEISAN(fields.Inputs(), state);
  EXPECT_TRUE(out.LabelinfoVisible);
  EXPECT_EQ(out.LabelinfoCaption, std::string(calc::kNoAnchorMessage));
  EXPECT_EQ(out.Textboltl2, "");
  EXPECT_EQ(out.Textboltl3, "");
  EXPECT_EQ(out.Labelminlh, "");
  EXPECT_EQ(out.Labelmaxlh, "");
  EXPECT_EQ(out.Textatumit, "10");
  EXPECT_FALSE(out.Textboltl1.empty());

  // Another kind on the same size hides the message again.
  state.NATTO = kHexNut;
  const auto hex = calc::KEISAN(fields.Inputs(), state);
  EXPECT_FALSE(hex.LabelinfoVisible);
  EXPECT_FALSE(hex.Labelminlh.empty());
}

INSTANTIATE_TEST_SUITE_P(Sizes, NoAnchor, testing::Values("0", "1"));

TEST(Keisan, AnchorWithAThreadClearsTheMessageCaption) {
  calc::CalculationState state;
  state.NATTO = kCutAnchor;
  calc::SUNPOU("2", state);
  Fields fields;
  fields.Textcb = "2";
  const auto out = calc::KEISAN(fields.Inputs(), state);
  EXPECT_EQ(out.LabelinfoCaption, "");
  EXPECT_FALSE(out.LabelinfoVisible);
}

TEST(Keisan, AnEditedListWithoutALoadedSizeCountsTheSizeAsZero) {
  calc::CalculationState state;
  state.NATTO = kHexNut;
  Fields fields;
  fields.Textcb = "-1";
  fields.Textatu1 = "10";
  const auto out = calc::KEISAN(fields.Inputs(), state);
  // In a sum the unset size counts as 0; shown on its own it is empty text.
  EXPECT_EQ(out.Textboltl3, "0");
  EXPECT_EQ(out.Textboltl2, "");
  EXPECT_EQ(out.Labelminlh, "10");
  EXPECT_EQ(out.Labelmaxlh, "10");

  state.NATTO = kCapNut;
  const auto cap = calc::KEISAN(fields.Inputs(), state);
  EXPECT_EQ(cap.Textboltl3, "");
  EXPECT_EQ(cap.Labelmaxlh, "10");

  // An unset anchor thread is not the "no anchor" mark.
  state.NATTO = kCutAnchor;
  const auto anchor = calc::KEISAN(fields.Inputs(), state);
  EXPECT_FALSE(anchor.LabelinfoVisible);
  EXPECT_EQ(anchor.Textboltl3, "0");
  EXPECT_EQ(anchor.Textboltl2, "");
}

struct BadWasherCase {
  const char* name;
  std::string Fields::*field;
  const char* text;
  const char* goodText;  // what the field held before
  bool flatBroken;       // which of the two totals needs the field
  friend void PrintTo(const BadWasherCase& c, std::ostream* os) { *os << c.name; }
};

class BadWasherField : public testing::TestWithParam<BadWasherCase> {};

TEST_P(BadWasherField, EmptiesOnlyTheResultsThatNeedIt) {
  const BadWasherCase& c = GetParam();
  calc::CalculationState state;
  state.NATTO = kHexNut;
  calc::SUNPOU("5", state);
  Fields fields;
  fields.Textcb = "5";
  fields.Textatu1 = "10";
  fields.Textatu2 = "12";
  fields.Text平W厚 = "2.5";
  fields.TextSW厚 = "3";
  fields.*c.field = c.text;

  const auto out = calc::KEISAN(fields.Inputs(), state);
  EXPECT_EQ(out.Textatumit, "22");
  EXPECT_EQ(out.Label平W厚計, c.flatBroken ? "" : "5");
  EXPECT_EQ(out.LabelSW厚計, c.flatBroken ? "3" : "");
  EXPECT_EQ(out.Label平SW厚計, "");
  EXPECT_EQ(out.Textboltl1, "");
  EXPECT_EQ(out.Labelminlh, "");
  EXPECT_EQ(out.Labelmaxlh, "");
  EXPECT_EQ(out.Textboltl3, "15.25");
  EXPECT_EQ(out.Textboltl2, "10");
  EXPECT_FALSE(state.ATUBOLT1.has_value());

  // As soon as all four read as numbers again, everything is back.
  fields.*c.field = c.goodText;
  const auto again = calc::KEISAN(fields.Inputs(), state);
  EXPECT_EQ(again.Textboltl1, "30");
  EXPECT_EQ(again.Labelminlh, "45.25");
  EXPECT_EQ(again.Labelmaxlh, "81.5");
}

INSTANTIATE_TEST_SUITE_P(
    Fields, BadWasherField,
    testing::Values(BadWasherCase{"empty_flat_count", &Fields::Textwkazu, "", "2", true},
                    BadWasherCase{"letters_in_flat_thickness", &Fields::Text平W厚, "2.5mm", "2.5",
                                  true},
                    BadWasherCase{"empty_spring_count", &Fields::Textskazu, "", "1", false},
                    BadWasherCase{"full_width_unit_in_spring_thickness", &Fields::TextSW厚,
                                  "３ｍｍ", "3", false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Keisan, ValuesBeyondTheDoubleRangeShowEmptyText) {
  calc::CalculationState state;
  state.NATTO = kHexNut;
  calc::SUNPOU("5", state);
  Fields fields;
  fields.Textcb = "5";
  fields.Textatu1 = "1e400";
  fields.Text平W厚 = "2.5";
  fields.TextSW厚 = "3";
  auto out = calc::KEISAN(fields.Inputs(), state);
  EXPECT_EQ(out.Textatumit, "");
  EXPECT_EQ(out.Textboltl1, "");
  EXPECT_EQ(out.Labelminlh, "");
  EXPECT_EQ(out.Label平SW厚計, "8");
  EXPECT_FALSE(state.ATU.has_value());
  EXPECT_FALSE(state.ATUBOLT1.has_value());

  // A product that overflows, and infinities that cancel to NaN, show nothing either.
  fields.Textatu1 = "1e308";
  fields.Textatu2 = "-1e400";
  fields.Textwkazu = "1e300";
  fields.Text平W厚 = "1e300";
  out = calc::KEISAN(fields.Inputs(), state);
  EXPECT_EQ(out.Label平W厚計, "");
  EXPECT_EQ(out.Label平SW厚計, "");
  EXPECT_EQ(out.Textboltl1, "");
  EXPECT_EQ(out.Labelmaxlh, "");
  EXPECT_FALSE(state.ATU.has_value());  // 1e308 - infinity

  // Infinitely many washers of no thickness are no number either.
  fields.Textatu1 = "10";
  fields.Textatu2 = "";
  fields.Textskazu = "1e400";
  fields.TextSW厚 = "1e-400";
  out = calc::KEISAN(fields.Inputs(), state);
  EXPECT_EQ(out.LabelSW厚計, "");
  EXPECT_EQ(out.Textboltl1, "");
  EXPECT_FALSE(state.ATUBOLT1.has_value());
}

}  // namespace
