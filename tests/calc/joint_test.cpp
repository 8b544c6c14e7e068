#include "calc/joint.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "tests/calc/expect_outputs.h"
#include "tests/shared/worked_joints.h"

namespace {

using worked_joints::WorkedJoint;

std::optional<std::string_view> Given(const char* text) {
  return text ? std::optional<std::string_view>(text) : std::nullopt;
}

class ComputeJointTest : public testing::TestWithParam<WorkedJoint> {};

// One joint as the command line and the bolt list compute it: the size and kind chosen, the
// plates typed, and the washer fields left as the window fills them unless the joint gives them.
TEST_P(ComputeJointTest, GivesTheWindowsResults) {
  const WorkedJoint& c = GetParam();
  calc::JointInputs in;
  in.sizeIndex = worked_joints::SizeRow(c.size);
  in.kind = c.kind;
  in.plate1 = c.plates[0];
  in.plate2 = c.plates[1];
  in.plate3 = c.plates[2];
  in.flatWashers = Given(c.washers.flatCount);
  in.flatWasherThickness = Given(c.washers.flatThickness);
  in.springWashers = Given(c.washers.springCount);
  in.springWasherThickness = Given(c.washers.springThickness);

  worked_joints::ExpectShows(calc::ComputeJoint(in), c.expected,
                             c.noAnchor ? worked_joints::kNoAnchorMessage : "");
}

INSTANTIATE_TEST_SUITE_P(Joints, ComputeJointTest, testing::ValuesIn(worked_joints::kWorkedJoints),
                         [](const testing::TestParamInfo<WorkedJoint>& info) {
                           return std::string(info.param.name);
                         });

}  // namespace
