#pragma once

// A worked joint's inputs as the joint takes them, and every result the window would show
// compared with its expected texts.

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <string_view>

#include "calc/joint.h"
#include "calc/keisan.h"
#include "tests/shared/worked_joints.h"

namespace worked_joints {

inline std::optional<std::string_view> Given(const char* text) {
  return text ? std::optional<std::string_view>(text) : std::nullopt;
}

// Texts left unset take what the window would put there.
inline calc::JointInputs JointInputsOf(std::string_view size, std::int16_t kind,
                                       const std::array<const char*, 3>& plates,
                                       const Washers& washers) {
  calc::JointInputs in;
  in.sizeIndex = SizeRow(size);
  in.kind = kind;
  in.plate1 = plates[0];
  in.plate2 = plates[1];
  in.plate3 = plates[2];
  in.flatWashers = Given(washers.flatCount);
  in.flatWasherThickness = Given(washers.flatThickness);
  in.springWashers = Given(washers.springCount);
  in.springWasherThickness = Given(washers.springThickness);
  return in;
}

// message: the text of the message label when it shows; empty when it stays hidden.
inline void ExpectShows(const calc::KeisanOutputs& out, const Results& expected,
                        std::string_view message) {
  EXPECT_EQ(out.Textatumit, expected.total);
  EXPECT_EQ(out.Label平W厚計, expected.flatTotal);
  EXPECT_EQ(out.LabelSW厚計, expected.springTotal);
  EXPECT_EQ(out.Label平SW厚計, expected.washerTotal);
  EXPECT_EQ(out.Textboltl1, expected.l1);
  EXPECT_EQ(out.Textboltl2, std::optional<std::string>(expected.l2));
  EXPECT_EQ(out.Textboltl3, std::optional<std::string>(expected.l3));
  EXPECT_EQ(out.Labelminlh, expected.min);
  EXPECT_EQ(out.Labelmaxlh, expected.max);
  EXPECT_EQ(out.LabelinfoVisible, !message.empty());
  if (!message.empty()) {
    EXPECT_EQ(out.LabelinfoCaption, std::string(message));
  }
}

}  // namespace worked_joints
