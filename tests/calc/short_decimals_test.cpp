// The conversions take a shortcut for short decimals; at the edges of that shortcut they must
// still answer exactly as the general conversions do.

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>

#include "calc/conversions.h"
#include "calc/general_conversions.h"

namespace {

std::uint64_t Bits(double value) {
  return std::bit_cast<std::uint64_t>(value);
}

struct EdgeText {
  const char* name;
  const char* text;
  friend void PrintTo(const EdgeText& c, std::ostream* os) { *os << c.name; }
};

class ShortcutReadTest : public testing::TestWithParam<EdgeText> {};

TEST_P(ShortcutReadTest, ReadsAsTheGeneralReaderDoes) {
  const std::string_view text = GetParam().text;
  EXPECT_EQ(Bits(calc::LeadingNumber(text)), Bits(calc::GeneralLeadingNumber(text)));
  const auto strict = calc::StrictNumber(text);
  const auto general = calc::GeneralStrictNumber(text);
  ASSERT_EQ(strict.has_value(), general.has_value());
  if (strict) {
    EXPECT_EQ(Bits(*strict), Bits(*general));
  }
}

INSTANTIATE_TEST_SUITE_P(
    Texts, ShortcutReadTest,
    testing::Values(
        EdgeText{"negative_zero", "-0"}, EdgeText{"negative_zero_decimal", "-0.000"},
        EdgeText{"sign_alone", "-"}, EdgeText{"point_alone", "-."}, EdgeText{"empty", ""},
        EdgeText{"tenth", "0.1"}, EdgeText{"hundredths", "4.35"},
        EdgeText{"fifteen_digits", "123456789012345"},
        EdgeText{"sixteen_digits", "1234567890123456"},
        EdgeText{"beyond_exact_integers", "9007199254740993"},
        EdgeText{"fifteen_decimals", "0.000000000000001"},
        EdgeText{"many_leading_zeros", "000000000000000012.5"},
        EdgeText{"long_tail", "1.00000000000000000000001"}, EdgeText{"blanks_around", "  -7.125\t"},
        EdgeText{"blank_inside", "7 .5"}, EdgeText{"exponent", "2.5e3"},
        EdgeText{"unit_after", "2.5mm"}, EdgeText{"trailing_point", "5."},
        EdgeText{"leading_point", "-.5"}, EdgeText{"second_point", "1.2.3"},
        EdgeText{"largest_fifteen", "999999999999999"},
        EdgeText{"subnormal", "4.9406564584124654e-324"}, EdgeText{"huge", "1e400"},
        // The shortcut stops at a character beyond ASCII, which may continue the number.
        EdgeText{"full_width_digit_after", "1２"}, EdgeText{"full_width_point_after", "12．5"},
        EdgeText{"ideographic_space_after", "1　2"}, EdgeText{"full_width_exponent_after", "2Ｅ3"},
        EdgeText{"other_character_after", "2.5ｍｍ"}),
    [](const auto& info) { return std::string(info.param.name); });

struct EdgeValue {
  const char* name;
  double value;
  const char* text;
  friend void PrintTo(const EdgeValue& c, std::ostream* os) { *os << c.name; }
};

class ShortcutTextTest : public testing::TestWithParam<EdgeValue> {};

TEST_P(ShortcutTextTest, WritesWhatTheGeneralFormWrites) {
  const auto& c = GetParam();
  EXPECT_EQ(calc::NumberText(c.value), c.text);
  EXPECT_EQ(calc::GeneralNumberText(c.value), c.text);
  char buffer[calc::kNumberTextCapacity];
  EXPECT_EQ(std::string_view(buffer, calc::WriteNumberText(c.value, buffer)), c.text);
  const auto shown = calc::ShownValue(c.value);
  ASSERT_TRUE(shown.has_value());
  EXPECT_EQ(Bits(*shown), Bits(*calc::GeneralStrictNumber(c.text)));
}

INSTANTIATE_TEST_SUITE_P(
    Values, ShortcutTextTest,
    testing::Values(
        EdgeValue{"smallest_plain", 1e-4, "0.0001"},
        EdgeValue{"just_below_smallest_plain_rounds_to_it", std::nextafter(1e-4, 0.0), "0.0001"},
        EdgeValue{"below_smallest_plain", 0.00009999, "9.999E-05"},
        EdgeValue{"just_below_a_thousandth", std::nextafter(1e-3, 0.0), "0.001"},
        EdgeValue{"just_below_a_tenth", std::nextafter(0.1, 0.0), "0.1"},
        EdgeValue{"just_below_one", std::nextafter(1.0, 0.0), "1"},
        EdgeValue{"just_below_ten", std::nextafter(10.0, 0.0), "10"},
        EdgeValue{"two_thirds_round_up", 2.0 / 3, "0.666666666666667"},
        EdgeValue{"classic_rounding_trap", 1.005, "1.005"},
        EdgeValue{"sum_error", 0.1 + 0.7, "0.8"},
        EdgeValue{"sixteen_digits_round", 123456789012345.67, "123456789012346"},
        EdgeValue{"half_ties_to_even_down", 100000000000000.5, "100000000000000"},
        EdgeValue{"half_ties_to_even_up", 100000000000001.5, "100000000000002"},
        EdgeValue{"rounds_up_to_exponent_form", 999999999999999.5, "1E+15"},
        EdgeValue{"negative_with_decimals", -12.75, "-12.75"},
        EdgeValue{"negative_zero_reads_back_positive", -0.0, "0"},
        EdgeValue{"washers_with_representation_error", 3 * 1.3, "3.9"},
        EdgeValue{"trailing_integer_zeros", 1200, "1200"},
        EdgeValue{"smallest_subnormal", std::numeric_limits<double>::denorm_min(),
                  "4.94065645841247E-324"},
        EdgeValue{"largest", std::numeric_limits<double>::max(), "1.7976931348623157E+308"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
