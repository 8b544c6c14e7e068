// The quantity of a saved order list: what reads as a quantity, and how a refused one is told.
// The window's spin box and boltlen-calc --batch hold to this one rule.

#include "rows/quantity.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

struct QuantityCase {
  const char* name;
  std::string cell;
  std::optional<int> value;
  friend void PrintTo(const QuantityCase& c, std::ostream* os) { *os << c.name; }
};

class QuantityValueTest : public testing::TestWithParam<QuantityCase> {};

TEST_P(QuantityValueTest, ReadsOnlyWholeNumbersInRange) {
  EXPECT_EQ(rows::QuantityValue(GetParam().cell), GetParam().value);
}

INSTANTIATE_TEST_SUITE_P(
    Cells, QuantityValueTest,
    testing::Values(
        QuantityCase{"One", "1", 1}, QuantityCase{"Largest", "99999", 99999},
        QuantityCase{"EmptyIsTheDefault", "", 1}, QuantityCase{"LeadingZeros", "007", 7},
        QuantityCase{"ManyLeadingZeros", std::string(40, '0') + "5", 5},
        QuantityCase{"BlanksAround", " \t12 ", 12}, QuantityCase{"FullWidthDigits", "１２３", 123},
        QuantityCase{"MixedDigits", "1２", 12},
        QuantityCase{"IdeographicSpacesAround", "\u3000５\u3000", 5},
        QuantityCase{"Zero", "0", std::nullopt}, QuantityCase{"Zeros", "000", std::nullopt},
        QuantityCase{"OnePastTheLargest", "100000", std::nullopt},
        QuantityCase{"FarBeyondAnInt", std::string(30, '9'), std::nullopt},
        QuantityCase{"Negative", "-1", std::nullopt}, QuantityCase{"Plus", "+5", std::nullopt},
        QuantityCase{"Exponent", "1e9", std::nullopt},
        QuantityCase{"Fraction", "1.5", std::nullopt},
        QuantityCase{"WholeWithPoint", "5.0", std::nullopt},
        QuantityCase{"ThousandsSeparator", "1,000", std::nullopt},
        QuantityCase{"Letters", "abc", std::nullopt},
        QuantityCase{"DigitsSplitByABlank", "1 2", std::nullopt},
        QuantityCase{"BlanksAlone", "  ", std::nullopt},
        QuantityCase{"IdeographicSpaceAlone", "\u3000", std::nullopt},
        QuantityCase{"FullWidthPoint", "１．５", std::nullopt},
        QuantityCase{"FullWidthMinus", "－１", std::nullopt},
        QuantityCase{"CarriageReturnAfter", "5\r", std::nullopt},
        QuantityCase{"NulInside", std::string("5\0", 2), std::nullopt},
        // A lead byte of a full-width digit cut short.
        QuantityCase{"BrokenFullWidth", "\xEF\xBC", std::nullopt}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(QuantityErrorTextTest, NamesTheColumnTheValueAndTheRange) {
  EXPECT_EQ(rows::QuantityErrorText("0", rows::Language::kEnglish),
            "quantity: '0' is not a whole number from 1 to 99999");
  EXPECT_EQ(rows::QuantityErrorText("1e9", rows::Language::kJapanese),
            "quantity の値「1e9」は 1 から 99999 までの整数ではありません。");
  // A control character in the cell never reaches the terminal.
  EXPECT_EQ(rows::QuantityErrorText("\x1b[2J", rows::Language::kEnglish),
            "quantity: '\\x1B[2J' is not a whole number from 1 to 99999");
}

}  // namespace
