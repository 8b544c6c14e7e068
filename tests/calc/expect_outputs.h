#pragma once

// Compares every result the window would show with a worked joint's expected texts.

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <string_view>

#include "calc/keisan.h"
#include "tests/shared/worked_joints.h"

namespace worked_joints {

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
