// High-strength bolt sets on the command line: the length by the Japanese building rule, the
// thread past the nut, the stock answer, and the refusals, in the report and in JSON.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "tests/cli/cli_test_support.h"

namespace {

using cli_test::CliRun;
using cli_test::RunCli;
using cli_test::ValueAfterCaption;

struct SetCase {
  const char* name;
  std::vector<std::string> args;
  // Worked by hand: grip + allowance rounded to 5 mm (2.5 mm and above up); the thread past
  // the nut is length - grip - washers x washer - nut height (nut height = d).
  double grip;
  int allowance;
  int length;
  double thread;  // mm past the nut at that length
  bool inBand;
  double nextThread;
  bool nextInBand;
  const char* stock;  // listed, made-to-order, unknown
};

void PrintTo(const SetCase& c, std::ostream* os) {
  *os << c.name;
}

class HighStrengthCliTest : public testing::TestWithParam<SetCase> {};

TEST_P(HighStrengthCliTest, JsonGivesTheLengthByTheRule) {
  const SetCase& c = GetParam();
  std::vector<std::string> args = c.args;
  args.insert(args.end(), {"--format", "json"});
  const CliRun run = RunCli(args);
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.err, "");
  const auto json = nlohmann::json::parse(run.out);
  EXPECT_EQ(json.at("grip").get<double>(), c.grip);
  EXPECT_EQ(json.at("allowance").get<int>(), c.allowance);
  EXPECT_EQ(json.at("length").get<int>(), c.length);
  EXPECT_EQ(json.at("next_length").get<int>(), c.length + 5);
  EXPECT_NEAR(json.at("thread_past_nut").get<double>(), c.thread, 1e-9);
  EXPECT_EQ(json.at("thread_in_band").get<bool>(), c.inBand);
  EXPECT_NEAR(json.at("next_thread_past_nut").get<double>(), c.nextThread, 1e-9);
  EXPECT_EQ(json.at("next_thread_in_band").get<bool>(), c.nextInBand);
  EXPECT_EQ(json.at("stock").get<std::string>(), c.stock);
}

TEST_P(HighStrengthCliTest, ReportShowsTheSameInBothLanguages) {
  const SetCase& c = GetParam();
  const CliRun japanese = RunCli(c.args);
  ASSERT_EQ(japanese.status, 0) << japanese.err;
  const auto length = ValueAfterCaption(japanese.out, "注文する長さ");
  ASSERT_TRUE(length.has_value()) << japanese.out;
  EXPECT_EQ(length->rfind(std::to_string(c.length) + " mm（余長 ", 0), 0u) << *length;
  EXPECT_EQ(length->find("範囲外") != std::string::npos, !c.inBand) << *length;
  const CliRun english = RunCli(c.args, {}, rows::Language::kEnglish);
  ASSERT_EQ(english.status, 0) << english.err;
  const auto englishLength = ValueAfterCaption(english.out, "Length to order");
  ASSERT_TRUE(englishLength.has_value()) << english.out;
  EXPECT_EQ(englishLength->rfind(std::to_string(c.length) + " mm (", 0), 0u);
  // No Japanese in the English report.
  for (const unsigned char byte : english.out) EXPECT_LT(byte, 0x80) << english.out;
}

INSTANTIATE_TEST_SUITE_P(
    Joints, HighStrengthCliTest,
    testing::Values(
        // F10T M20: washers 4.5 x 2, nut 20. 32 + 35 = 67 -> 65; 33 + 35 = 68 -> 70.
        SetCase{"F10tM20Grip32RoundsDown",
                {"--kind", "high-strength", "--size", "M20", "--plate", "20", "--plate", "12"},
                32,
                35,
                65,
                4,
                true,
                9,
                true,
                "unknown"},
        SetCase{"F10tM20Grip33RoundsUp",
                {"--kind", "high-strength", "--size", "M20", "--plate", "33"},
                33,
                35,
                70,
                8,
                true,
                13,
                true,
                "unknown"},
        // A remainder of exactly 2.5 mm rounds up: 32.5 + 35 = 67.5 -> 70.
        SetCase{"F10tM20HalfwayRoundsUp",
                {"--kind", "high-strength", "--size", "M20", "--plate", "32.5"},
                32.5,
                35,
                70,
                8.5,
                true,
                13.5,
                true,
                "unknown"},
        // S10T: one washer. M16: 4.5, nut 16: 42 + 25 = 67 -> 65, 65 - 42 - 4.5 - 16 = 2.5.
        SetCase{"S10tM16Grip42",
                {"--kind", "torque-shear", "--size", "M16", "--plate", "42"},
                42,
                25,
                65,
                2.5,
                true,
                7.5,
                true,
                "listed"},
        // M24: washer 6, nut 24: 53 + 40 = 93 -> 95, 95 - 53 - 6 - 24 = 12.
        SetCase{"S10tM24Grip53",
                {"--kind", "torque-shear", "--size", "Ｍ２４", "--plate", "53"},
                53,
                40,
                95,
                12,
                true,
                17,
                true,
                "listed"},
        // F10T M12: washers 3.2 x 2, nut 12: 21 + 25 = 46 -> 45, 45 - 21 - 6.4 - 12 = 5.6; the
        // next length leaves 10.6 mm, past 6 pitches of 1.75.
        SetCase{"F10tM12Grip21NextPastSixPitches",
                {"--kind", "high-strength", "--size", "M12", "--plate", "21"},
                21,
                25,
                45,
                5.6,
                true,
                10.6,
                false,
                "unknown"},
        // S10T M16 lengths listed from 35: 8 + 25 = 33 -> 35 at the shortest.
        SetCase{"S10tM16ShortestListed",
                {"--kind", "torque-shear", "--size", "M16", "--plate", "8"},
                8,
                25,
                35,
                6.5,
                true,
                11.5,
                true,
                "listed"},
        // Past the M16 list (up to 105): 90 + 25 = 115 -> 115, made to order.
        SetCase{"S10tM16PastTheList",
                {"--kind", "torque-shear", "--size", "M16", "--plate", "90"},
                90,
                25,
                115,
                4.5,
                true,
                9.5,
                true,
                "made-to-order"}),
    [](const testing::TestParamInfo<SetCase>& info) { return std::string(info.param.name); });

struct SetRefusalCase {
  const char* name;
  std::vector<std::string> args;
  const char* english;  // standard error, whole
};

void PrintTo(const SetRefusalCase& c, std::ostream* os) {
  *os << c.name;
}

class HighStrengthRefusalTest : public testing::TestWithParam<SetRefusalCase> {};

TEST_P(HighStrengthRefusalTest, OneLineAndNothingOnStandardOutput) {
  const SetRefusalCase& c = GetParam();
  const CliRun run = RunCli(c.args, {}, rows::Language::kEnglish);
  EXPECT_EQ(run.status, 2);
  EXPECT_EQ(run.out, "");
  EXPECT_EQ(run.err, c.english);
}

INSTANTIATE_TEST_SUITE_P(
    Refusals, HighStrengthRefusalTest,
    testing::Values(
        SetRefusalCase{"NoTorqueShearM12",
                       {"--kind", "torque-shear", "--size", "M12", "--plate", "10"},
                       "boltlen-calc: --size: there is no torque-shear set in 'M12'; give M16, "
                       "M20, M22, M24, M27 or M30\n"},
        SetRefusalCase{"SizeOfTheOrdinaryTableOnly",
                       {"--kind", "high-strength", "--size", "M8", "--plate", "10"},
                       "boltlen-calc: --size: 'M8' is not a size of the high-strength sets; give "
                       "M12, M16, M20, M22, M24, M27 or M30\n"},
        SetRefusalCase{
            "WasherOfItsOwn",
            {"--kind", "high-strength", "--size", "M20", "--plate", "10", "--spring-washers", "0"},
            "boltlen-calc: --spring-washers: '0' is not for a high-strength set, which "
            "brings its own washers\n"},
        SetRefusalCase{"NoPlate",
                       {"--kind", "high-strength", "--size", "M20"},
                       "boltlen-calc: --plate is missing: a high-strength set needs plates\n"},
        SetRefusalCase{"PlatesOfZero",
                       {"--kind", "torque-shear", "--size", "M20", "--plate", "0"},
                       "boltlen-calc: --plate: '0': the plates add up to 0; a high-strength set "
                       "needs plates\n"},
        SetRefusalCase{
            "TappedOption",
            {"--kind", "torque-shear", "--size", "M20", "--plate", "10", "--material", "steel"},
            "boltlen-calc: --material: 'steel' is for the tapped kind only\n"}),
    [](const testing::TestParamInfo<SetRefusalCase>& info) {
      return std::string(info.param.name);
    });

// A bolt list says plainly that it does not take the sets yet, and goes on with its other rows.
TEST(HighStrengthBoltListTest, RowOfASetIsRefusedAndTheOthersComputed) {
  const CliRun run = RunCli({"--batch", "-"}, "size,kind,plate1\nM20,high-strength,30\nM12,,10\n",
                            rows::Language::kEnglish);
  EXPECT_EQ(run.status, 1);
  const auto table = cli_test::ParseCsv(run.out);
  ASSERT_EQ(table.size(), 3u) << run.out;
  EXPECT_NE(table[1].back().find("'high-strength' is a high-strength set"), std::string::npos);
  EXPECT_EQ(table[2].back(), "");
}

}  // namespace
