#include "calc/size_table.h"

#include <gtest/gtest.h>

#include "calc/conversions.h"

namespace {

TEST(SizeTable, ListsTheNineSizesInOrder) {
  const char* expected[] = {"M4", "M5", "M6", "M8", "M10", "M12", "M16", "M20", "M24"};
  ASSERT_EQ(calc::kSizeTable.size(), std::size(expected));
  for (std::size_t i = 0; i < calc::kSizeTable.size(); ++i) {
    EXPECT_EQ(calc::kSizeTable[i].text, expected[i]) << "row " << i;
  }
}

struct LoadCase {
  const char* name;
  const char* index;
  const char* pitch;
  const char* spring;
  const char* flat;
  double diameter;
  double anchor;
  friend void PrintTo(const LoadCase& c, std::ostream* os) { *os << c.name; }
};

class SunpouLoads : public testing::TestWithParam<LoadCase> {};

TEST_P(SunpouLoads, LoadsTheWholeRow) {
  calc::CalculationState state;
  ASSERT_TRUE(calc::SUNPOU(GetParam().index, state));
  EXPECT_EQ(calc::NumberText(state.NPICH), GetParam().pitch);
  EXPECT_EQ(calc::NumberText(state.SATU), GetParam().spring);
  EXPECT_EQ(calc::NumberText(state.HATU), GetParam().flat);
  EXPECT_EQ(state.Boltd, GetParam().diameter);
  EXPECT_EQ(state.CNATU, GetParam().anchor);
}

INSTANTIATE_TEST_SUITE_P(Sizes, SunpouLoads,
                         testing::Values(LoadCase{"M4", "0", "0.7", "1", "0.8", 4, -1},
                                         LoadCase{"M5", "1", "0.8", "1.3", "1", 5, -1},
                                         LoadCase{"M12", "5", "1.75", "3", "2.5", 12, 20},
                                         LoadCase{"M24", "8", "3", "5.9", "4", 24, 55}),
                         [](const auto& info) { return std::string(info.param.name); });

class SunpouIgnores : public testing::TestWithParam<const char*> {};

TEST_P(SunpouIgnores, TextThatNamesNoRowChangesNothing) {
  calc::CalculationState state;
  ASSERT_TRUE(calc::SUNPOU("5", state));
  const calc::CalculationState loaded = state;
  EXPECT_FALSE(calc::SUNPOU(GetParam(), state));
  EXPECT_EQ(state, loaded);

  calc::CalculationState fresh;
  EXPECT_FALSE(calc::SUNPOU(GetParam(), fresh));
  EXPECT_EQ(fresh, calc::CalculationState{});
}

INSTANTIATE_TEST_SUITE_P(IndexTexts, SunpouIgnores,
                         testing::Values("", "-1", "9", "05", " 5", "5.0", "M12", "５"));

TEST(SizeRowForSizeText, FindsBySizeText) {
  EXPECT_EQ(calc::SizeRowForSizeText("M20")->Boltd, 20);
  EXPECT_FALSE(calc::SizeRowForSizeText("M14").has_value());
  EXPECT_FALSE(calc::SizeRowForSizeText("m12").has_value());
}

}  // namespace
