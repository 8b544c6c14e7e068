#include "calc/joint.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "tests/calc/joint_case_support.h"
#include "tests/shared/worked_joints.h"

namespace {

using worked_joints::WorkedJoint;

class ComputeJointTest : public testing::TestWithParam<WorkedJoint> {};

// One joint as the command line and the bolt list compute it: the size and kind chosen, the
// plates typed, and the washer fields left as the window fills them unless the joint gives them.
TEST_P(ComputeJointTest, GivesTheWindowsResults) {
  const WorkedJoint& c = GetParam();
  const calc::JointInputs in = worked_joints::JointInputsOf(c.size, c.kind, c.plates, c.washers);
  worked_joints::ExpectShows(calc::ComputeJoint(in), c.expected,
                             c.noAnchor ? worked_joints::kNoAnchorMessage : "");
}

INSTANTIATE_TEST_SUITE_P(Joints, ComputeJointTest, testing::ValuesIn(worked_joints::kWorkedJoints),
                         [](const testing::TestParamInfo<WorkedJoint>& info) {
                           return std::string(info.param.name);
                         });

}  // namespace
