#include "calc/stock_lengths.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "calc/conversions.h"

namespace {

// A preferred length in range, with whether the size usually stocks it fully threaded.
struct Stock {
  int length;
  bool fullyThreaded;
  friend bool operator==(const Stock&, const Stock&) = default;
  friend void PrintTo(const Stock& s, std::ostream* os) {
    *os << s.length << (s.fullyThreaded ? "" : "*");
  }
};

std::vector<Stock> InRange(const calc::StockLengths& stock) {
  std::vector<Stock> lengths;
  for (const int length : stock.inRange) lengths.push_back({length, stock.IsFullyThreaded(length)});
  return lengths;
}

struct RangeCase {
  const char* name;
  double minimum;
  double maximum;
  std::size_t sizeIndex;
  std::vector<Stock> inRange;
  std::optional<int> recommended;
  std::optional<int> shortestAboveMinimum;
};

void PrintTo(const RangeCase& c, std::ostream* os) {
  *os << c.name;
}

class StockLengthsTest : public testing::TestWithParam<RangeCase> {};

TEST_P(StockLengthsTest, FindsThePreferredLengthsInRange) {
  const RangeCase& c = GetParam();
  const calc::StockLengths stock = calc::StockLengthsFor(c.minimum, c.maximum, c.sizeIndex);
  EXPECT_EQ(InRange(stock), c.inRange);
  EXPECT_EQ(stock.recommended, c.recommended);
  EXPECT_EQ(stock.shortestAboveMinimum, c.shortestAboveMinimum);
}

constexpr std::size_t kM4 = 0;
constexpr std::size_t kM12 = 5;
constexpr std::size_t kM24 = 8;
constexpr double kInfinity = std::numeric_limits<double>::infinity();

INSTANTIATE_TEST_SUITE_P(
    Ranges, StockLengthsTest,
    testing::Values(
        RangeCase{"M12HexNutPlates10And12",
                  45.25,
                  81.5,
                  kM12,
                  {{50, true}, {55, true}, {60, true}, {65, true}, {70, true}, {80, true}},
                  50,
                  std::nullopt},
        RangeCase{
            "M12CapNutPlates10And12", 35.25, 45, kM12, {{40, true}, {45, true}}, 40, std::nullopt},
        RangeCase{"M4HexNutPlate3_2",
                  11.1,
                  24,
                  kM4,
                  {{12, true}, {16, true}, {20, true}},
                  12,
                  std::nullopt},
        RangeCase{"M24CutAnchorPlate20",
                  47.9,
                  114.9,
                  kM24,
                  {{50, true},
                   {55, true},
                   {60, true},
                   {65, true},
                   {70, true},
                   {80, true},
                   {90, true},
                   {100, true},
                   {110, true}},
                  50,
                  std::nullopt},
        // M4 cap nut, plate 41.4: the cap nut leaves a range of under 3 mm between 45 and 50.
        RangeCase{"NoneInRangeNamesTheNextLonger", 46.1, 49, kM4, {}, std::nullopt, 50},
        RangeCase{"NoneAboveTheLongest", 505, 530, kM12, {}, std::nullopt, std::nullopt},
        RangeCase{"BothEndsCount", 50, 55, kM12, {{50, true}, {55, true}}, 50, std::nullopt},
        RangeCase{"AboveTwoHundredInStepsOfTwenty",
                  205,
                  265,
                  kM24,
                  {{220, false}, {240, false}, {260, false}},
                  220,
                  std::nullopt},
        // M12 is usually fully threaded from 25 to 120: longer is part-threaded, shorter is made
        // to order.
        RangeCase{"LongerThanFullyThreadedIsMarked",
                  115,
                  135,
                  kM12,
                  {{120, true}, {130, false}},
                  120,
                  std::nullopt},
        RangeCase{"ShorterThanFullyThreadedIsMarked",
                  22.9,
                  43.9,
                  kM24,
                  {{25, false}, {30, false}, {35, false}, {40, false}},
                  25,
                  std::nullopt},
        RangeCase{"MinimumAboveMaximumFindsNone", 60, 50, kM12, {}, std::nullopt, 60},
        RangeCase{
            "InfiniteMaximumFindsNothing", 45.25, kInfinity, kM12, {}, std::nullopt, std::nullopt},
        RangeCase{
            "NotANumberFindsNothing", std::nan(""), 81.5, kM12, {}, std::nullopt, std::nullopt}),
    [](const testing::TestParamInfo<RangeCase>& info) { return std::string(info.param.name); });

// The window passes its results as shown; the lengths follow the texts of the minimum and the
// maximum, and the size row.
struct ShownCase {
  const char* name;
  const char* minimum;
  const char* maximum;
  std::size_t sizeIndex;
  std::optional<std::vector<int>> inRange;  // unset: no result at all
};

void PrintTo(const ShownCase& c, std::ostream* os) {
  *os << c.name;
}

class ShownStockLengthsTest : public testing::TestWithParam<ShownCase> {};

TEST_P(ShownStockLengthsTest, ReadsTheShownMinimumAndMaximum) {
  const ShownCase& c = GetParam();
  calc::KeisanOutputs outputs;
  outputs.Labelminlh = c.minimum;
  outputs.Labelmaxlh = c.maximum;
  const auto stock = calc::StockLengthsFor(outputs, c.sizeIndex);
  ASSERT_EQ(stock.has_value(), c.inRange.has_value());
  if (!stock) return;
  EXPECT_EQ(std::vector<int>(stock->inRange.begin(), stock->inRange.end()), *c.inRange);
}

INSTANTIATE_TEST_SUITE_P(
    Shown, ShownStockLengthsTest,
    testing::Values(
        ShownCase{"M12HexNut", "45.25", "81.5", kM12, std::vector{50, 55, 60, 65, 70, 80}},
        ShownCase{"WholeMinimumIsInRange", "50", "54", kM12, std::vector{50}},
        // Fifteen significant digits: just above 50 is not 50.
        ShownCase{"JustAboveAPreferredLength", "50.0000000000001", "54.9999999999999", kM12,
                  std::vector<int>{}},
        ShownCase{"ExponentFormIsRead", "4.5E+01", "5.5E+01", kM12, std::vector{45, 50, 55}},
        ShownCase{"BeyondAllPreferredLengths", "1.5E+15", "1.5E+15", kM12, std::vector<int>{}},
        ShownCase{"NoAnchorShowsNoLengths", "", "", 0, std::nullopt},
        ShownCase{"RowBeyondTheSizeTable", "45.25", "81.5", 9, std::nullopt}),
    [](const testing::TestParamInfo<ShownCase>& info) { return std::string(info.param.name); });

// Reading the shown texts must give the lengths their values give, digit counts and all.
TEST(ShownStockLengthsTest, AgreeWithTheValuesOfTheTexts) {
  const std::vector<std::string> texts{"44.9999999999999",
                                       "45",
                                       "45.0000000000001",
                                       "49.95",
                                       "0.5",
                                       "199.999999999999",
                                       "200",
                                       "12.",
                                       ".5",
                                       "007",
                                       "81.5000",
                                       "1234567890.12345",
                                       "45.000000000000001"};
  for (const std::string& minimum : texts) {
    for (const std::string& maximum : texts) {
      calc::KeisanOutputs outputs;
      outputs.Labelminlh = minimum;
      outputs.Labelmaxlh = maximum;
      const auto shown = calc::StockLengthsFor(outputs, kM12);
      const auto minValue = calc::StrictNumber(minimum);
      const auto maxValue = calc::StrictNumber(maximum);
      ASSERT_TRUE(shown && minValue && maxValue) << minimum << " " << maximum;
      const calc::StockLengths byValue = calc::StockLengthsFor(*minValue, *maxValue, kM12);
      EXPECT_EQ(std::vector<int>(shown->inRange.begin(), shown->inRange.end()),
                std::vector<int>(byValue.inRange.begin(), byValue.inRange.end()))
          << minimum << " to " << maximum;
      EXPECT_EQ(shown->shortestAboveMinimum, byValue.shortestAboveMinimum) << minimum;
    }
  }
}

// The lengths in range come from a table by whole millimetres. Every eighth of a millimetre from
// below 0 to beyond the longest, and the doubles on either side of each preferred length, must
// find what a plain look through the preferred lengths finds.
TEST(StockLengths, AgreeWithAPlainLookThroughThePreferredLengths) {
  std::vector<double> values{-0.0, std::numeric_limits<double>::denorm_min(), 1e300};
  for (int eighths = -16; eighths <= 8 * 520; ++eighths) values.push_back(eighths / 8.0);
  for (const int length : calc::kPreferredLengths) {
    values.push_back(std::nextafter(length, 0.0));
    values.push_back(std::nextafter(length, 1e9));
  }
  const auto plain = [](double minimum, double maximum) {
    std::vector<int> lengths;
    for (const int length : calc::kPreferredLengths) {
      if (length >= minimum && length <= maximum) lengths.push_back(length);
    }
    return lengths;
  };
  for (const double minimum : values) {
    const double maximum = minimum + 30;
    const calc::StockLengths stock = calc::StockLengthsFor(minimum, maximum, kM12);
    const std::vector<int> expected = plain(minimum, maximum);
    ASSERT_EQ(std::vector<int>(stock.inRange.begin(), stock.inRange.end()), expected)
        << minimum << " to " << maximum;
    std::optional<int> above;
    for (const int length : calc::kPreferredLengths) {
      if (length >= minimum) {
        above = length;
        break;
      }
    }
    EXPECT_EQ(stock.shortestAboveMinimum, expected.empty() ? above : std::nullopt) << minimum;
    const calc::StockLengths onlyAbove = calc::StockLengthsAbove(minimum, kM12);
    EXPECT_EQ(onlyAbove.recommended, above) << minimum;
  }
}

}  // namespace
