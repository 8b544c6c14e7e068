#include "calc/size_table.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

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
  ASSERT_EQ(calc::SUNPOU(GetParam().index, state), std::stoul(GetParam().index));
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
  ASSERT_EQ(calc::SUNPOU("5", state), 5u);
  const calc::CalculationState loaded = state;
  EXPECT_EQ(calc::SUNPOU(GetParam(), state), std::nullopt);
  EXPECT_EQ(state, loaded);

  calc::CalculationState fresh;
  EXPECT_EQ(calc::SUNPOU(GetParam(), fresh), std::nullopt);
  EXPECT_EQ(fresh, calc::CalculationState{});
}

INSTANTIATE_TEST_SUITE_P(IndexTexts, SunpouIgnores,
                         testing::Values("", "-1", "9", "05", " 5", "5.0", "M12", "５"));

// The command line's --size and a bolt list's size column.
struct NameCase {
  const char* name;
  std::optional<std::size_t> row;
};

class SizeIndexNamed : public testing::TestWithParam<NameCase> {};

TEST_P(SizeIndexNamed, FindsTheRowOfASizeName) {
  EXPECT_EQ(calc::SizeIndexNamed(GetParam().name), GetParam().row) << GetParam().name;
}

INSTANTIATE_TEST_SUITE_P(
    Names, SizeIndexNamed,
    testing::Values(NameCase{"M4", 0}, NameCase{"M20", 7}, NameCase{"M24", 8}, NameCase{"m12", 5},
                    NameCase{"M14", std::nullopt}, NameCase{"M1", std::nullopt},
                    NameCase{"M120", std::nullopt}, NameCase{"X12", std::nullopt},
                    NameCase{"12", std::nullopt}, NameCase{" M12", std::nullopt},
                    NameCase{"", std::nullopt}, NameCase{"Ｍ12", std::nullopt}));

// What the user types into the size list: a name with or without its M, in either width, blanks
// around. Whatever names no row keeps the loaded size, so a near miss must name none.
struct TypedCase {
  const char* name;
  const char* typed;
  std::optional<std::size_t> row;
  friend void PrintTo(const TypedCase& c, std::ostream* os) { *os << c.name; }
};

class SizeIndexTyped : public testing::TestWithParam<TypedCase> {};

TEST_P(SizeIndexTyped, FindsTheRowATypedTextNames) {
  EXPECT_EQ(calc::SizeIndexTyped(GetParam().typed), GetParam().row) << GetParam().typed;
}

INSTANTIATE_TEST_SUITE_P(
    Texts, SizeIndexTyped,
    testing::Values(
        TypedCase{"name", "M12", 5}, TypedCase{"lower_case_m", "m12", 5},
        TypedCase{"full_width", "Ｍ１２", 5}, TypedCase{"full_width_lower_case_m", "ｍ１２", 5},
        TypedCase{"full_width_digits_after_ascii_m", "M１２", 5},
        TypedCase{"blanks_around", " M12 ", 5}, TypedCase{"tab_before", "\tM12", 5},
        TypedCase{"ideographic_spaces_around", "　Ｍ１２　", 5}, TypedCase{"digits_alone", "12", 5},
        TypedCase{"full_width_digits_alone", "１２", 5}, TypedCase{"first_row", "M4", 0},
        TypedCase{"single_digit_alone", "4", 0}, TypedCase{"last_row", "m24", 8},
        TypedCase{"M20", "２０", 7}, TypedCase{"on_the_way_to_M12", "M1", std::nullopt},
        TypedCase{"digit_on_the_way_to_12", "1", std::nullopt},
        TypedCase{"m_alone", "M", std::nullopt}, TypedCase{"empty", "", std::nullopt},
        TypedCase{"blanks_alone", "  ", std::nullopt},
        TypedCase{"blank_inside", "M 12", std::nullopt},
        TypedCase{"ideographic_space_inside", "Ｍ　１２", std::nullopt},
        TypedCase{"leading_zero", "M012", std::nullopt}, TypedCase{"two_ms", "MM12", std::nullopt},
        TypedCase{"no_such_size", "M14", std::nullopt}, TypedCase{"longer", "M120", std::nullopt},
        TypedCase{"unit_after", "M12mm", std::nullopt}, TypedCase{"decimal", "12.0", std::nullopt},
        TypedCase{"sign", "+12", std::nullopt}, TypedCase{"other_letter", "X12", std::nullopt},
        TypedCase{"start_text", "input  M", std::nullopt},
        TypedCase{"start_text_and_size", "input  M12", std::nullopt}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
