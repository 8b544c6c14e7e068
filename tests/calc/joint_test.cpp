#include "calc/joint.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "calc/calculation_state.h"

namespace {

// One joint as the command line and the bolt list compute it: the size and kind chosen, the
// plates typed, and the washer fields left as the window fills them unless a row gives them.
struct JointCase {
  const char* name;
  std::size_t sizeIndex;
  std::int16_t kind;
  const char* plate1;
  const char* plate2;
  const char* flatWashers;          // nullptr: the kind's preset
  const char* flatWasherThickness;  // nullptr: the size's
  const char* springWashers;
  // expected texts
  const char* total;
  const char* flatTotal;
  const char* springTotal;
  const char* washerTotal;
  const char* l1;
  const char* l2;
  const char* l3;
  const char* min;
  const char* max;
  bool noAnchorMessage;
};

void PrintTo(const JointCase& c, std::ostream* os) {
  *os << c.name;
}

std::optional<std::string_view> Given(const char* text) {
  return text ? std::optional<std::string_view>(text) : std::nullopt;
}

class ComputeJointTest : public testing::TestWithParam<JointCase> {};

TEST_P(ComputeJointTest, GivesTheWindowsResults) {
  const JointCase& c = GetParam();
  calc::JointInputs in;
  in.sizeIndex = c.sizeIndex;
  in.kind = c.kind;
  in.plate1 = c.plate1;
  in.plate2 = c.plate2;
  in.flatWashers = Given(c.flatWashers);
  in.flatWasherThickness = Given(c.flatWasherThickness);
  in.springWashers = Given(c.springWashers);

  const calc::KeisanOutputs out = calc::ComputeJoint(in);
  EXPECT_EQ(out.Textatumit, c.total);
  EXPECT_EQ(out.Label平W厚計, c.flatTotal);
  EXPECT_EQ(out.LabelSW厚計, c.springTotal);
  EXPECT_EQ(out.Label平SW厚計, c.washerTotal);
  EXPECT_EQ(out.Textboltl1, c.l1);
  EXPECT_EQ(out.Textboltl2, std::optional<std::string>(c.l2));
  EXPECT_EQ(out.Textboltl3, std::optional<std::string>(c.l3));
  EXPECT_EQ(out.Labelminlh, c.min);
  EXPECT_EQ(out.Labelmaxlh, c.max);
  EXPECT_EQ(out.LabelinfoVisible, c.noAnchorMessage);
  if (c.noAnchorMessage) {
    EXPECT_EQ(out.LabelinfoCaption, std::string(calc::kNoAnchorMessage));
  }
}

using calc::kCapNut;
using calc::kCutAnchor;
using calc::kHexNut;

INSTANTIATE_TEST_SUITE_P(
    Joints, ComputeJointTest,
    testing::Values(
        // The window's presets and the size's washers.
        JointCase{"M12HexNutPlates10And12", 5, kHexNut, "10", "12", nullptr, nullptr, nullptr, "22",
                  "5", "3", "8", "30", "10", "15.25", "45.25", "81.5", false},
        JointCase{"M12CapNutPlates10And12", 5, kCapNut, "10", "12", nullptr, nullptr, nullptr, "22",
                  "5", "3", "8", "30", "10", "15", "35.25", "45", false},
        JointCase{"M12CutAnchorTakesOneFlatWasher", 5, kCutAnchor, "10", "12", nullptr, nullptr,
                  nullptr, "22", "2.5", "3", "5.5", "27.5", "20", "37.5", "38", "65", false},
        JointCase{"M24CutAnchorPlate20", 8, kCutAnchor, "20", "", nullptr, nullptr, nullptr, "20",
                  "4", "5.9", "9.9", "29.9", "55", "85", "47.9", "114.9", false},
        JointCase{"M8CapNutPlate6", 3, kCapNut, "6", "", nullptr, nullptr, nullptr, "6", "3.2", "2",
                  "5.2", "11.2", "6.5", "11", "14.95", "22.2", false},
        JointCase{"M4HexNutPlate3_2", 0, kHexNut, "3.2", "", nullptr, nullptr, nullptr, "3.2",
                  "1.6", "1", "2.6", "5.8", "3.2", "5.3", "11.1", "24", false},
        // No cut anchor exists for M4 and M5: the message, no lengths, the totals all the same.
        JointCase{"M4CutAnchorHasNone", 0, kCutAnchor, "3.2", "", nullptr, nullptr, nullptr, "3.2",
                  "0.8", "1", "1.8", "5", "", "", "", "", true},
        JointCase{"M5CutAnchorHasNone", 1, kCutAnchor, "10", "", nullptr, nullptr, nullptr, "10",
                  "1", "1.3", "2.3", "12.3", "", "", "", "", true},
        // Fields given instead of the window's texts.
        JointCase{"M5ThreeSpringWashersShowRounded", 1, kHexNut, "", "", nullptr, nullptr, "3", "0",
                  "2", "3.9", "5.9", "5.9", "4", "6.4", "12.3", "27.9", false},
        JointCase{"GivenFlatWasherThicknessReplacesTheSizes", 5, kHexNut, "10", "12", nullptr, "3",
                  nullptr, "22", "6", "3", "9", "31", "10", "15.25", "46.25", "82.5", false},
        JointCase{"NoFlatWasherUnderTheCutAnchor", 5, kCutAnchor, "10", "12", "0", nullptr, nullptr,
                  "22", "0", "3", "3", "25", "20", "37.5", "35.5", "62.5", false}),
    [](const testing::TestParamInfo<JointCase>& info) { return std::string(info.param.name); });

}  // namespace
