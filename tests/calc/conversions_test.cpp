#include "calc/conversions.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

struct ReadCase {
  const char* name;
  const char* text;
  double value;
  friend void PrintTo(const ReadCase& c, std::ostream* os) { *os << c.name; }
};

class LeadingNumberTest : public testing::TestWithParam<ReadCase> {};

TEST_P(LeadingNumberTest, ReadsTheLeadingNumber) {
  EXPECT_DOUBLE_EQ(calc::LeadingNumber(GetParam().text), GetParam().value);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, LeadingNumberTest,
    testing::Values(
        ReadCase{"unit_after_number", "12.5mm", 12.5}, ReadCase{"keypad_trailing_point", "12.", 12},
        ReadCase{"no_digits", "abc", 0}, ReadCase{"empty", "", 0},
        ReadCase{"blanks_inside", " 1 2.5", 12.5}, ReadCase{"negative", "-3", -3},
        ReadCase{"point_alone", ".", 0}, ReadCase{"leading_zeros", "007.", 7},
        ReadCase{"second_point_stops", "1.2.3", 1.2}, ReadCase{"exponent", "2.5E2x", 250},
        ReadCase{"lower_exponent", "1e-2", 0.01}, ReadCase{"exponent_without_digits", "3E", 3},
        ReadCase{"tabs_and_line_breaks", "\t4\n.5", 4.5}, ReadCase{"sign_then_blank", "- 2", -2},
        ReadCase{"underflow_is_zero", "1e-400", 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(LeadingNumberLimits, ValuesBeyondTheDoubleRangeAreInfinite) {
  EXPECT_EQ(calc::LeadingNumber("1e400"), std::numeric_limits<double>::infinity());
  EXPECT_EQ(calc::LeadingNumber("-" + std::string(400, '9')),
            -std::numeric_limits<double>::infinity());
  EXPECT_EQ(calc::LeadingNumber("0.000000000000000001e99999999999999999999"),
            std::numeric_limits<double>::infinity());
}

struct StrictCase {
  const char* name;
  const char* text;
  std::optional<double> value;
  friend void PrintTo(const StrictCase& c, std::ostream* os) { *os << c.name; }
};

class StrictNumberTest : public testing::TestWithParam<StrictCase> {};

TEST_P(StrictNumberTest, ReadsOnlyAWholeNumber) {
  EXPECT_EQ(calc::StrictNumber(GetParam().text), GetParam().value);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, StrictNumberTest,
    testing::Values(StrictCase{"decimal", "2.5", 2.5}, StrictCase{"blanks_around", " 2 ", 2},
                    StrictCase{"empty", "", std::nullopt},
                    StrictCase{"trailing_letter", "2a", std::nullopt},
                    StrictCase{"blank_inside", "1 2", std::nullopt},
                    StrictCase{"point_alone", ".", std::nullopt},
                    StrictCase{"keypad_form", "12.", 12}, StrictCase{"leading_point", ".5", 0.5},
                    StrictCase{"negative", "-1", -1}, StrictCase{"plus", "+4", 4},
                    StrictCase{"exponent", "1.5E+15", 1.5e15},
                    StrictCase{"dangling_exponent", "1E", std::nullopt},
                    StrictCase{"two_points", "1.2.3", std::nullopt},
                    StrictCase{"grouping_is_not_a_number", "1,000", std::nullopt}),
    [](const auto& info) { return std::string(info.param.name); });

// A Japanese input method in full-width mode types these; both readers take them as the ASCII
// text they stand for, alone or mixed with ASCII.
struct FullWidthCase {
  const char* name;
  const char* text;
  double lenient;
  std::optional<double> strict;
  friend void PrintTo(const FullWidthCase& c, std::ostream* os) { *os << c.name; }
};

class FullWidthTest : public testing::TestWithParam<FullWidthCase> {};

TEST_P(FullWidthTest, ReadsAsTheAsciiText) {
  EXPECT_EQ(calc::LeadingNumber(GetParam().text), GetParam().lenient);
  EXPECT_EQ(calc::StrictNumber(GetParam().text), GetParam().strict);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, FullWidthTest,
    testing::Values(FullWidthCase{"decimal", "１２．５", 12.5, 12.5},
                    FullWidthCase{"whole", "２", 2, 2},
                    FullWidthCase{"every_digit", "９８７６５４３２１０", 9876543210, 9876543210},
                    FullWidthCase{"leading_point", "．５", 0.5, 0.5},
                    FullWidthCase{"keypad_form", "１２．", 12, 12},
                    FullWidthCase{"full_width_minus", "－３", -3, -3},
                    FullWidthCase{"minus_sign", "−３", -3, -3},
                    FullWidthCase{"minus_sign_before_ascii", "−3.5", -3.5, -3.5},
                    FullWidthCase{"full_width_plus", "＋４", 4, 4},
                    FullWidthCase{"exponent", "１．５Ｅ＋２", 150, 150},
                    FullWidthCase{"lower_exponent", "２ｅ－１", 0.2, 0.2},
                    FullWidthCase{"ideographic_spaces_around", "　２．５　", 2.5, 2.5},
                    FullWidthCase{"ideographic_space_inside", "１　２．５", 12.5, std::nullopt},
                    FullWidthCase{"ascii_digit_then_full_width", "1２", 12, 12},
                    FullWidthCase{"ascii_then_full_width_point", "12．5", 12.5, 12.5},
                    FullWidthCase{"full_width_then_ascii", "１2.５", 12.5, 12.5},
                    FullWidthCase{"ascii_then_ideographic_space", "1　2", 12, std::nullopt},
                    FullWidthCase{"ascii_exponent_letter", "１e２", 100, 100},
                    FullWidthCase{"full_width_unit", "１２．５ｍｍ", 12.5, std::nullopt},
                    FullWidthCase{"ascii_unit", "１２．５mm", 12.5, std::nullopt},
                    FullWidthCase{"second_point_stops", "１．２．３", 1.2, std::nullopt},
                    FullWidthCase{"full_width_comma_is_no_point", "１，５", 1, std::nullopt},
                    FullWidthCase{"ideographic_point_is_no_point", "１。５", 1, std::nullopt},
                    FullWidthCase{"full_width_letter", "２ａ", 2, std::nullopt},
                    FullWidthCase{"size_name", "Ｍ１２", 0, std::nullopt},
                    FullWidthCase{"kanji_numeral_is_no_digit", "一", 0, std::nullopt},
                    FullWidthCase{"ideographic_zero_is_no_digit", "１〇", 1, std::nullopt},
                    FullWidthCase{"cut_off_character", "１\xEF\xBC", 1, std::nullopt},
                    FullWidthCase{"ideographic_spaces_alone", "　　", 0, std::nullopt}),
    [](const auto& info) { return std::string(info.param.name); });

struct TextCase {
  const char* name;
  double value;
  const char* text;
  friend void PrintTo(const TextCase& c, std::ostream* os) { *os << c.name; }
};

class NumberTextTest : public testing::TestWithParam<TextCase> {};

TEST_P(NumberTextTest, WritesFifteenSignificantDigits) {
  EXPECT_EQ(calc::NumberText(GetParam().value), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(
    Values, NumberTextTest,
    testing::Values(
        TextCase{"sum_with_representation_error", 0.1 + 0.2, "0.3"}, TextCase{"whole", 30, "30"},
        TextCase{"negative_whole", -1, "-1"}, TextCase{"quarter", 15.25, "15.25"},
        TextCase{"pitches_and_nut", 3 * 0.7 + 3.2, "5.3"},
        TextCase{"three_spring_washers", 3 * 1.3, "3.9"}, TextCase{"zero", 0, "0"},
        TextCase{"negative_zero", -0.0, "0"},
        TextCase{"largest_plain", 999999999999999, "999999999999999"},
        TextCase{"rounds_into_exponent", 999999999999999.9, "1E+15"},
        TextCase{"exponent_form", 1.5e15, "1.5E+15"}, TextCase{"smallest_plain", 0.0001, "0.0001"},
        TextCase{"tiny", 0.00001234, "1.234E-05"}, TextCase{"negative_tiny", -2e-300, "-2E-300"},
        TextCase{"fifteen_digits", 1.0 / 3, "0.333333333333333"}, TextCase{"huge", 1e300, "1E+300"},
        TextCase{"subnormal_rounds_to_15_digits", 2.121990467e-314, "2.12199046691387E-314"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(NumberTextLimits, NonFiniteAndUnsetValuesShowEmptyText) {
  EXPECT_EQ(calc::NumberText(std::numeric_limits<double>::infinity()), "");
  EXPECT_EQ(calc::NumberText(-std::numeric_limits<double>::infinity()), "");
  EXPECT_EQ(calc::NumberText(std::nan("")), "");
  EXPECT_EQ(calc::NumberText(std::optional<double>()), "");
  EXPECT_EQ(calc::NumberText(std::optional<double>(2.5)), "2.5");
}

TEST(NumberTextLimits, TheLargestDoubleStillReadsBack) {
  const double largest = std::numeric_limits<double>::max();
  const auto back = calc::StrictNumber(calc::NumberText(largest));
  ASSERT_TRUE(back.has_value());
  EXPECT_EQ(*back, largest);
  EXPECT_EQ(calc::StrictNumber(calc::NumberText(-largest)), -largest);
}

TEST(IntegerText, WritesPlainDigits) {
  EXPECT_EQ(calc::IntegerText(2), "2");
  EXPECT_EQ(calc::IntegerText(-1), "-1");
  EXPECT_EQ(calc::IntegerText(-32768), "-32768");
}

}  // namespace
