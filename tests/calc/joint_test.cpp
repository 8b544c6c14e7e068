#include "calc/joint.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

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

// A bolt list computes every joint into the outputs the joint before it left. Whatever that
// joint showed (a message, lengths a tapped hole sets, results a bad washer field left empty),
// the outputs must come out as a fresh calculation's.
std::vector<calc::JointInputs> Predecessors() {
  std::vector<calc::JointInputs> joints;
  for (const WorkedJoint& c : worked_joints::kWorkedJoints) {
    joints.push_back(worked_joints::JointInputsOf(c.size, c.kind, c.plates, c.washers));
  }
  calc::JointInputs tapped =
      worked_joints::JointInputsOf("M12", calc::kTappedHole, {"10", "", ""}, {});
  joints.push_back(tapped);
  tapped.tapped.threadDepth = "30";
  joints.push_back(tapped);
  tapped.tapped.threadDepth = "5";  // shallower than the engagement: a message, no lengths
  joints.push_back(tapped);
  calc::JointInputs unreadWasher =
      worked_joints::JointInputsOf("M12", calc::kHexNut, {"10", "", ""}, {});
  unreadWasher.springWasherThickness = "x";
  joints.push_back(unreadWasher);
  return joints;
}

TEST_P(ComputeJointTest, IntoOutputsLeftByAnyOtherJointGivesAFreshResult) {
  const WorkedJoint& c = GetParam();
  const calc::JointInputs in = worked_joints::JointInputsOf(c.size, c.kind, c.plates, c.washers);
  const calc::KeisanOutputs fresh = calc::ComputeJoint(in);
  for (const calc::JointInputs& before : Predecessors()) {
    calc::KeisanOutputs reused = calc::ComputeJoint(before);
    calc::ComputeJoint(in, reused);
    EXPECT_EQ(reused, fresh) << "after the joint of kind " << before.kind << ", plate "
                             << before.plate1;
  }
}

}  // namespace
