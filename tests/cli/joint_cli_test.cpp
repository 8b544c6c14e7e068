// boltlen-calc for one joint: its reports in text and JSON, the stock lengths, and every way a
// command line is refused.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "calc/calculation_state.h"
#include "cli_test_support.h"
#include "joint_args.h"
#include "tests/shared/worked_joints.h"

namespace {

using cli_test::ArgsOf;
using cli_test::RunCli;
using cli_test::ValueAfterCaption;
using Args = std::vector<std::string>;

// The text the report gives in place of lengths when a joint has no anchor. It is taken from
// worked_joints so that the expected tables and these tests share one text, searched for verbatim
// in the text report and compared whole with the JSON "message" field.
constexpr std::string_view kNoAnchor = worked_joints::kNoAnchorMessage;

using worked_joints::WorkedJoint;

// Each case is named by the worked joint's own name field, so gtest requires those names to be
// unique and made only of letters, digits and underscores.
std::string CaseName(const testing::TestParamInfo<WorkedJoint>& info) {
  return info.param.name;
}

// Runs once per entry of worked_joints::kWorkedJoints; each test builds the joint's command line
// with ArgsOf and checks the report against the entry's expected results.
class JointReportTest : public testing::TestWithParam<WorkedJoint> {};

TEST_P(JointReportTest, TextListsEveryResultUnderTheWindowsCaptions) {
  // The reference is to an element of the static table, so it stays valid for the whole test.
  const WorkedJoint& c = GetParam();
  const worked_joints::Results& e = c.expected;
  // ArgsOf gives --size, then --kind only for kinds other than the hex nut, then only the plates
  // and washers the entry sets, so the defaults of the command line are exercised too.
  const auto run = RunCli(ArgsOf(c));
  // ASSERT ends the test on a nonzero exit, since the captions cannot be checked without a report;
  // the error text is streamed so the cause shows in the failure.
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.err, "");
  // These five captions carry a value for every joint, with or without an anchor, so they are
  // checked unconditionally. ValueAfterCaption returns an optional, and it is compared with the
  // expected C string.
  const std::vector<std::pair<const char*, const char*>> always{{"締める厚さ計", e.total},
                                                                {"平W厚合計  mm", e.flatTotal},
                                                                {"SW厚合計  mm", e.springTotal},
                                                                {"平＋SW厚合計  mm", e.washerTotal},
                                                                {"L1 (mm)", e.l1}};
  for (const auto& [caption, value] : always) {
    EXPECT_EQ(ValueAfterCaption(run.out, caption), value) << caption;
  }
  // The L3 caption depends on the kind: the hex nut's L3 line ends in 最小 and every other kind's
  // ends in 最大. Expecting the wrong caption makes the value read as absent.
  const char* l3Caption = c.kind == calc::kHexNut ? "L3 (mm)  最小" : "L3 (mm)  最大";
  const std::vector<std::pair<const char*, const char*>> lengths{
      {"L2 (mm)  ネジ部", e.l2}, {l3Caption, e.l3}, {"最小長さ", e.min}, {"最大長さ", e.max}};
  // For a joint without an anchor these four lines must be missing altogether, which
  // ValueAfterCaption reports as nullopt; a blank value after the caption would fail.
  for (const auto& [caption, value] : lengths) {
    if (c.noAnchor) {
      EXPECT_EQ(ValueAfterCaption(run.out, caption), std::nullopt) << caption;
    } else {
      EXPECT_EQ(ValueAfterCaption(run.out, caption), value) << caption;
    }
  }
  // Comparing the found flag with c.noAnchor checks both ways: the message appears for a joint
  // without an anchor and never appears for any other joint.
  EXPECT_EQ(run.out.find(kNoAnchor) != std::string::npos, c.noAnchor);
}

// The JSON number must be the window's text itself: 30, not 30.0; 3.9, not 3.9000000000000004.
std::string JsonText(const nlohmann::json& value) {
  // A JSON null becomes the empty string, so a field that the window leaves blank must be null and
  // its expected text empty. Any other value is compared by its compact dump text.
  return value.is_null() ? std::string() : value.dump();
}

TEST_P(JointReportTest, JsonWritesNumbersAsTheWindowDoesAndNullForEmpty) {
  const WorkedJoint& c = GetParam();
  const worked_joints::Results& e = c.expected;
  // The text test's command line, with the JSON format added, so both tests report on the same
  // joint.
  Args args = ArgsOf(c);
  args.insert(args.end(), {"--format", "json"});
  const auto run = RunCli(args);
  ASSERT_EQ(run.status, 0) << run.err;
  // parse throws on output that is not JSON, and gtest records that as a failure of this test.
  const auto json = nlohmann::json::parse(run.out);
  const std::vector<std::pair<const char*, const char*>> expected{
      {"total_thickness", e.total},
      {"flat_washer_total", e.flatTotal},
      {"spring_washer_total", e.springTotal},
      {"washer_total", e.washerTotal},
      {"l1", e.l1},
      {"l2", e.l2},
      {"l3", e.l3},
      {"min_length", e.min},
      {"max_length", e.max}};
  for (const auto& [key, text] : expected) {
    // ASSERT stops the loop before json[key] is read on a const object, which the library requires
    // to hold the key.
    ASSERT_TRUE(json.contains(key)) << key;
    EXPECT_EQ(JsonText(json[key]), text) << key;
  }
  // Only a joint without an anchor carries the message; every other joint must still have the key,
  // with a null value.
  if (c.noAnchor) {
    EXPECT_EQ(json["message"], std::string(kNoAnchor));
  } else {
    EXPECT_TRUE(json["message"].is_null());
  }
}

// One instance per worked joint, named with CaseName.
INSTANTIATE_TEST_SUITE_P(WorkedJoints, JointReportTest,
                         testing::ValuesIn(worked_joints::kWorkedJoints), CaseName);

// ordered_json keeps the keys in the order they were written, whereas nlohmann::json sorts them,
// so only this parse can check the order of the output.
TEST(JointJsonTest, HasExactlyTheDocumentedKeysInOrder) {
  // An ordinary M12 joint with a single 10 mm plate. Every key must be present in that order, null
  // or not.
  const auto run = RunCli({"--size", "M12", "--plate", "10", "--format", "json"});
  ASSERT_EQ(run.status, 0) << run.err;
  const auto json = nlohmann::ordered_json::parse(run.out);
  std::vector<std::string> keys;
  // items() yields the keys in document order for ordered_json.
  for (const auto& item : json.items()) keys.push_back(item.key());
  // Fifteen keys. Note that shortest_stock_length_above_minimum comes before recommended_thread
  // and longest_stock_length_below_minimum comes last; the expected list must keep that order.
  EXPECT_EQ(keys, (std::vector<std::string>{
                      "total_thickness", "flat_washer_total", "spring_washer_total", "washer_total",
                      "l1", "l2", "l3", "min_length", "max_length", "message", "recommended_length",
                      "stock_lengths", "shortest_stock_length_above_minimum", "recommended_thread",
                      "longest_stock_length_below_minimum"}));
}

// A JSON library prints 345.926408797194 as 345.92640879719397; the window shows the former.
TEST(JointJsonTest, KeepsTheWindowsFifteenDigits) {
  // Both washer counts are zero, so the total and L1 equal the plate alone. The expected
  // min_length 361.176408797194 is 15.25 above that L1.
  const auto run = RunCli({"--size", "M12", "--plate", "345.926408797194", "--flat-washers", "0",
                           "--spring-washers", "0", "--format", "json"});
  ASSERT_EQ(run.status, 0) << run.err;
  // The raw output is searched instead of a parsed value, because parsing and dumping again would
  // print the library's own digits. The trailing comma makes sure the whole number is matched, not
  // a prefix of it.
  EXPECT_NE(run.out.find("\"total_thickness\": 345.926408797194,"), std::string::npos) << run.out;
  EXPECT_NE(run.out.find("\"l1\": 345.926408797194,"), std::string::npos) << run.out;
  EXPECT_NE(run.out.find("\"min_length\": 361.176408797194,"), std::string::npos) << run.out;
}

// The stock lengths that the report offers for a joint, worked out by hand. Fully threaded /
// part-threaded ranges: M4 6-40 / 25-40, M10 20-100 / 45-100, M12 25-120 / 50-120, M20 40-160 /
// 80-200, M24 50-180 / 90-240; a part-threaded length l suits a grip L1 when l - b + 2P <= L1
// (b = 2d + 6 up to 125, 2d + 12 up to 200, 2d + 25 above).
struct StockCase {
  // Used both as the gtest case name and by PrintTo.
  const char* name;
  Args args;
  // nullopt here and in the three texts below means the caption's line must be absent from the
  // text report.
  std::optional<std::string> recommendedLine;  // the text after 推奨長さ
  std::optional<std::string> listLine;         // the text after 規格長さ
  // The text after 最小長さ未満の最長, present only when no stock length lies in the range.
  std::optional<std::string> longestBelowLine;
  // The text after 最小長さを超える最短, the counterpart of longestBelowLine above the range.
  std::optional<std::string> shortestAboveLine;
  bool shortEngagement;  // the line that says the cap nut is not filled
  // A JSON number, or null when nothing is recommended.
  nlohmann::json recommended;
  // One of "full", "part" or "full-or-part", or null alongside a null recommendation.
  nlohmann::json thread;
  nlohmann::json lengths;  // [[length, fully threaded, thread], ...] or null
  // This field and the next are JSON numbers or null, matching the two optional lines above.
  nlohmann::json longestBelow;
  nlohmann::json shortestAbove;
};

// gtest finds PrintTo by argument-dependent lookup, so a failing case prints its name instead of
// the raw bytes of the struct.
void PrintTo(const StockCase& c, std::ostream* os) {
  *os << c.name;
}

// Each case is checked twice: once as a text report and once as JSON.
class StockReportTest : public testing::TestWithParam<StockCase> {};

// Expected verbatim in the text report exactly when shortEngagement is set.
constexpr const char* kShortEngagement =
    "袋ナットの高さまでねじ込める規格長さが範囲内になく、推奨長さではねじ込みが浅くなります";

TEST_P(StockReportTest, TextNamesTheLengthsTheirFormsAndTheOneToOrder) {
  const StockCase& c = GetParam();
  const auto run = RunCli(c.args);
  ASSERT_EQ(run.status, 0) << run.err;
  // Each caption's line is compared as an optional, so a line that appears where none is expected
  // fails as well as a wrong text.
  EXPECT_EQ(ValueAfterCaption(run.out, "推奨長さ"), c.recommendedLine);
  EXPECT_EQ(ValueAfterCaption(run.out, "規格長さ"), c.listLine);
  EXPECT_EQ(ValueAfterCaption(run.out, "最小長さ未満の最長"), c.longestBelowLine);
  EXPECT_EQ(ValueAfterCaption(run.out, "最小長さを超える最短"), c.shortestAboveLine);
  // As with the no-anchor message, the found flag must equal the case's flag, which catches the
  // line both when it is missing and when it is unexpected.
  EXPECT_EQ(run.out.find(kShortEngagement) != std::string::npos, c.shortEngagement);
  // No length may be marked with an asterisk; the thread forms are named in the bracketed text
  // after the lengths instead.
  EXPECT_EQ(run.out.find('*'), std::string::npos);
}

TEST_P(StockReportTest, JsonListsEveryLengthWithItsThreading) {
  const StockCase& c = GetParam();
  Args args = c.args;
  args.insert(args.end(), {"--format", "json"});
  const auto run = RunCli(args);
  ASSERT_EQ(run.status, 0) << run.err;
  const auto json = nlohmann::json::parse(run.out);
  // A null expectation requires a JSON null, not a missing value or zero.
  EXPECT_EQ(json["recommended_length"], c.recommended);
  EXPECT_EQ(json["recommended_thread"], c.thread);
  EXPECT_EQ(json["longest_stock_length_below_minimum"], c.longestBelow);
  EXPECT_EQ(json["shortest_stock_length_above_minimum"], c.shortestAbove);
  // Only the case without an anchor expects null stock lengths; cases with no standard bolt in
  // range expect an empty array instead.
  if (c.lengths.is_null()) {
    EXPECT_TRUE(json["stock_lengths"].is_null());
    return;
  }
  // Each entry is flattened to [length, fully_threaded, thread] in output order, so the comparison
  // checks the order as well as the content. at() throws on a missing field, which fails the test.
  nlohmann::json lengths = nlohmann::json::array();
  for (const auto& item : json["stock_lengths"]) {
    lengths.push_back({item.at("length"), item.at("fully_threaded"), item.at("thread")});
  }
  EXPECT_EQ(lengths, c.lengths);
}

// The figures in the case comments follow the rule above StockCase. For M12, 50 part-threaded runs
// out at 50 - 30 + 2P = 23.5, so P = 1.75; 60 runs out at 33.5, past the grip of 30, so from 60 on
// only the fully threaded form is listed.
INSTANTIATE_TEST_SUITE_P(
    Joints, StockReportTest,
    testing::Values(
        // L1 30: part-threaded 50 and 55 run out at 23.5 and 28.5, 60 at 33.5.
        StockCase{"M12HexNutPlates10And12BothForms",
                  {"--size", "M12", "--plate", "10", "--plate", "12"},
                  "50 mm（全ねじ・半ねじ）",
                  "50, 55（全ねじ・半ねじ）; 60, 65, 70, 80（全ねじ）",
                  std::nullopt,
                  std::nullopt,
                  false,
                  50,
                  "full-or-part",
                  {{50, true, "full-or-part"},
                   {55, true, "full-or-part"},
                   {60, true, "full"},
                   {65, true, "full"},
                   {70, true, "full"},
                   {80, true, "full"}},
                  nullptr,
                  nullptr},
        StockCase{"M4HexNutPlate3_2",
                  {"--size", "M4", "--plate", "3.2"},
                  "12 mm（全ねじ）",
                  "12, 16, 20（全ねじ）",
                  std::nullopt,
                  std::nullopt,
                  false,
                  12,
                  "full",
                  {{12, true, "full"}, {16, true, "full"}, {20, true, "full"}},
                  nullptr,
                  nullptr},
        // L1 29.9: part-threaded 90 would run out at 42.
        StockCase{"M24CutAnchorPlate20",
                  {"--size", "M24", "--kind", "anchor", "--plate", "20"},
                  "50 mm（全ねじ）",
                  "50, 55, 60, 65, 70, 80, 90, 100, 110（全ねじ）",
                  std::nullopt,
                  std::nullopt,
                  false,
                  50,
                  "full",
                  {{50, true, "full"},
                   {55, true, "full"},
                   {60, true, "full"},
                   {65, true, "full"},
                   {70, true, "full"},
                   {80, true, "full"},
                   {90, true, "full"},
                   {100, true, "full"},
                   {110, true, "full"}},
                  nullptr,
                  nullptr},
        // L1 151.1, 174.6 to 232.1: 200 part-threaded runs out at 200 - 52 + 5 = 153, past the
        // grip, and no M20 is made 220 long.
        StockCase{"M20Plates100And40OnlyPartThreaded",
                  {"--size", "M20", "--plate", "100", "--plate", "40"},
                  "180 mm（半ねじ）",
                  "180（半ねじ）",
                  std::nullopt,
                  std::nullopt,
                  false,
                  180,
                  "part",
                  {{180, false, "part"}},
                  nullptr,
                  nullptr},
        // 27.9 to 48.9: no M24 is made shorter than 50.
        StockCase{"M24CapNutPlate5NoneBelow50",
                  {"--size", "M24", "--kind", "cap", "--plate", "5"},
                  std::nullopt,
                  "範囲内に規格品のボルトなし（受注生産）",
                  std::nullopt,
                  "50 mm（全ねじ）",
                  false,
                  nullptr,
                  nullptr,
                  nlohmann::json::array(),
                  nullptr,
                  50},
        // 46.1 to 49: no M4 is made longer than 40; 40 part-threaded runs out at 27.4 < 44.
        StockCase{"M4CapNutPlate41_4NoneAbove40",
                  {"--size", "M4", "--kind", "cap", "--plate", "41.4"},
                  std::nullopt,
                  "範囲内に規格品のボルトなし（受注生産）",
                  "40 mm（全ねじ・半ねじ）",
                  std::nullopt,
                  false,
                  nullptr,
                  nullptr,
                  nlohmann::json::array(),
                  40,
                  nullptr},
        // L1 108, 123.25 to 159.5: no M12 is made longer than 120.
        StockCase{"M12LongJointHasNoStandardBolt",
                  {"--size", "M12", "--plate", "100"},
                  std::nullopt,
                  "範囲内に規格品のボルトなし（受注生産）",
                  "120 mm（全ねじ・半ねじ）",
                  std::nullopt,
                  false,
                  nullptr,
                  nullptr,
                  nlohmann::json::array(),
                  120,
                  nullptr},
        // L1 28, 33.25 to 43: 35 leaves 3 mm of the 10 mm cap nut empty, 40 fills it.
        StockCase{"M12CapNutPlate20FilledAt40",
                  {"--size", "M12", "--kind", "cap", "--plate", "20"},
                  "40 mm（全ねじ）",
                  "35, 40（全ねじ）",
                  std::nullopt,
                  std::nullopt,
                  false,
                  40,
                  "full",
                  {{35, true, "full"}, {40, true, "full"}},
                  nullptr,
                  nullptr},
        // L1 145, 154 to 175: filled from 164, and after 160 comes 180. 160 part-threaded runs
        // out at 160 - 60 + 6 = 106.
        StockCase{"M24CapNutPlate131_1NeverFilled",
                  {"--size", "M24", "--kind", "cap", "--plate", "131.1"},
                  "160 mm（全ねじ・半ねじ）",
                  "160（全ねじ・半ねじ）",
                  std::nullopt,
                  std::nullopt,
                  true,
                  160,
                  "full-or-part",
                  {{160, true, "full-or-part"}},
                  nullptr,
                  nullptr},
        // L1 64.5, engagement 10, no depth: from 74.5 on; 80 part-threaded runs out at 57.
        StockCase{"M10TappedPlate60",
                  {"--size", "M10", "--kind", "tapped", "--plate", "60"},
                  "80 mm（全ねじ・半ねじ）",
                  "80（全ねじ・半ねじ）",
                  std::nullopt,
                  std::nullopt,
                  false,
                  80,
                  "full-or-part",
                  {{80, true, "full-or-part"}},
                  nullptr,
                  nullptr},
        StockCase{"NoAnchorHasNoStockLengths",
                  {"--size", "M5", "--kind", "anchor", "--plate", "10"},
                  std::nullopt,
                  std::nullopt,
                  std::nullopt,
                  std::nullopt,
                  false,
                  nullptr,
                  nullptr,
                  nullptr,
                  nullptr,
                  nullptr}),
    [](const testing::TestParamInfo<StockCase>& info) { return std::string(info.param.name); });

// A refused command line: exit 2, nothing on standard output, and one line on standard error
// that names the option and the value.
struct RefusalCase {
  // Also the gtest case name.
  const char* name;
  Args args;
  // Each text must appear somewhere in the error line; values are expected inside single quotes,
  // as in '1.5'.
  std::vector<std::string> named;  // texts the error line must contain
};

void PrintTo(const RefusalCase& c, std::ostream* os) {
  *os << c.name;
}

class RefusalTest : public testing::TestWithParam<RefusalCase> {};

// The same contract holds for every refusal, whether the fault lies in the syntax, in a value, or
// in a sum that overflows.
TEST_P(RefusalTest, OneLineNamingOptionAndValueAndNothingElse) {
  const RefusalCase& c = GetParam();
  // English is chosen so the texts searched for in the error line are the English ones.
  const auto run = RunCli(c.args, {}, rows::Language::kEnglish);
  // Exit status 2 for every refused command line, including the overflow cases whose inputs each
  // parse.
  EXPECT_EQ(run.status, 2);
  EXPECT_EQ(run.out, "");
  ASSERT_FALSE(run.err.empty());
  // Exactly one line, so the error cannot be followed by a usage text or a partial report.
  EXPECT_EQ(cli_test::Lines(run.err).size(), 1u) << run.err;
  // The single line must end with a newline.
  EXPECT_EQ(run.err.back(), '\n');
  // Every error begins with the program name and a colon.
  EXPECT_TRUE(run.err.starts_with("boltlen-calc: ")) << run.err;
  for (const std::string& text : c.named)
    EXPECT_NE(run.err.find(text), std::string::npos) << run.err;
}

// Where the expected text is a whole line, with the prefix and the newline, the wording of the
// entire message is fixed. An option word in the place of a value counts as a missing value, not
// as the value.
INSTANTIATE_TEST_SUITE_P(
    CommandLines, RefusalTest,
    testing::Values(
        RefusalCase{"UnknownSize", {"--size", "M14"}, {"--size", "'M14'"}},
        RefusalCase{"SizeMissing", {"--plate", "10"}, {"--size", "missing"}},
        RefusalCase{"UnknownKind", {"--size", "M12", "--kind", "nut"}, {"--kind", "'nut'"}},
        RefusalCase{"PlateNotANumber", {"--size", "M12", "--plate", "ten"}, {"--plate", "'ten'"}},
        RefusalCase{"PlateWithUnit", {"--size", "M12", "--plate", "12mm"}, {"--plate", "'12mm'"}},
        RefusalCase{"PlateNegative", {"--size", "M12", "--plate", "-1"}, {"--plate", "'-1'"}},
        RefusalCase{"FullWidthPlateWithUnit",
                    {"--size", "M12", "--plate", "１２ｍｍ"},
                    {"--plate", "'１２ｍｍ'", "not a number"}},
        RefusalCase{"FullWidthPlateNegative",
                    {"--size", "M12", "--plate", "－１"},
                    {"--plate", "'－１'", "negative"}},
        RefusalCase{"FullWidthCountFraction",
                    {"--size", "M12", "--flat-washers", "１．５"},
                    {"--flat-washers", "'１．５'", "whole number"}},
        RefusalCase{
            "PlateBeyondRange", {"--size", "M12", "--plate", "1e999"}, {"--plate", "'1e999'"}},
        RefusalCase{"SecondPlateRefused",
                    {"--size", "M12", "--plate", "10", "--plate", "x"},
                    {"--plate", "'x'"}},
        RefusalCase{
            "FourthPlate",
            {"--size", "M12", "--plate", "1", "--plate", "2", "--plate", "3", "--plate", "4"},
            {"--plate", "'4'", "fourth"}},
        RefusalCase{"FlatWasherThicknessNegative",
                    {"--size", "M12", "--flat-washer-thickness", "-2.5"},
                    {"--flat-washer-thickness", "'-2.5'"}},
        RefusalCase{"SpringWasherThicknessEmpty",
                    {"--size", "M12", "--spring-washer-thickness", ""},
                    {"--spring-washer-thickness", "''"}},
        RefusalCase{"FlatWasherCountFraction",
                    {"--size", "M12", "--flat-washers", "1.5"},
                    {"--flat-washers", "'1.5'"}},
        RefusalCase{"SpringWasherCountNegative",
                    {"--size", "M12", "--spring-washers", "-1"},
                    {"--spring-washers", "'-1'"}},
        RefusalCase{"SpringWasherCountNotANumber",
                    {"--size", "M12", "--spring-washers", "one"},
                    {"--spring-washers", "'one'"}},
        RefusalCase{"UnknownOption", {"--size", "M12", "--plates", "10"}, {"--plates"}},
        RefusalCase{"UnknownOptionWithValue", {"--size", "M12", "--nut=cap"}, {"--nut", "'cap'"}},
        RefusalCase{"ValueWithoutOption", {"--size", "M12", "10"}, {"'10'"}},
        RefusalCase{
            "OptionGivenTwice", {"--size", "M12", "--size", "M16"}, {"--size", "'M12'", "'M16'"}},
        RefusalCase{"ValueMissing", {"--size"}, {"--size"}},
        RefusalCase{"ValueMissingBeforeAnotherOption",
                    {"--plate", "--size", "M12"},
                    {"--plate: a value is missing"}},
        RefusalCase{"ValueMissingBeforeAnUnknownOption",
                    {"--size", "M12", "--kind", "--nut", "cap"},
                    {"--kind: a value is missing"}},
        // Each plate and washer reads, but the window would show blanks for the sums.
        RefusalCase{"PlateTotalOutOfRange",
                    {"--size", "M12", "--plate", "1e308", "--plate", "1e308"},
                    {"boltlen-calc: the total is out of range\n"}},
        RefusalCase{"WasherTotalOutOfRange",
                    {"--size", "M12", "--flat-washers", "1e300", "--flat-washer-thickness", "1e10"},
                    {"boltlen-calc: the total is out of range\n"}},
        RefusalCase{"GripLengthOutOfRange",
                    {"--size", "M12", "--plate", "1.7e308", "--spring-washers", "1",
                     "--spring-washer-thickness", "1e308"},
                    {"boltlen-calc: the total is out of range\n"}},
        // A tapped hole with a thread depth shows a maximum, so a blank one is an overflow.
        RefusalCase{"TappedMaximumOutOfRange",
                    {"--size", "M12", "--kind", "tapped", "--plate", "1e308", "--engagement", "1",
                     "--thread-depth", "1e308"},
                    {"boltlen-calc: the total is out of range\n"}},
        RefusalCase{"OutOfRangeInJsonToo",
                    {"--size", "M12", "--plate", "1e308", "--plate", "1e308", "--format", "json"},
                    {"boltlen-calc: the total is out of range\n"}},
        RefusalCase{"UnknownFormat", {"--size", "M12", "--format", "xml"}, {"--format", "'xml'"}},
        RefusalCase{"UnknownLanguage",
                    {"--size", "M12", "--lang", "xx"},
                    {"boltlen-calc: --lang: 'xx' is not a language; give ja or en\n"}},
        RefusalCase{"LanguageAsAnEnvironmentWouldName",
                    {"--size", "M12", "--lang", "en_US.UTF-8"},
                    {"--lang", "'en_US.UTF-8'"}},
        RefusalCase{"LanguageMissing", {"--size", "M12", "--lang"}, {"--lang: a value is missing"}},
        RefusalCase{"LanguageGivenTwice",
                    {"--lang", "en", "--size", "M12", "--lang", "ja"},
                    {"--lang", "'en'", "'ja'"}},
        RefusalCase{"JointOptionBesideBatch",
                    {"--batch", "-", "--kind", "cap"},
                    {"--kind", "'cap'", "--batch"}},
        RefusalCase{"BatchFileMissing",
                    {"--batch", "/nonexistent/joints.csv"},
                    {"--batch", "'/nonexistent/joints.csv'"}}),
    [](const testing::TestParamInfo<RefusalCase>& info) { return std::string(info.param.name); });

// Texts the window's fields would read as the same numbers are taken as they are.
struct AcceptedCase {
  // Also the gtest case name.
  const char* name;
  Args args;
  // The expected dump of the JSON l1, so "30" and not "30.0".
  const char* l1;
};

void PrintTo(const AcceptedCase& c, std::ostream* os) {
  *os << c.name;
}

class AcceptedFormsTest : public testing::TestWithParam<AcceptedCase> {};

// Each accepted form must give the same L1 as the plain ASCII number it stands for.
TEST_P(AcceptedFormsTest, Compute) {
  const AcceptedCase& c = GetParam();
  Args args = c.args;
  args.insert(args.end(), {"--format", "json"});
  const auto run = RunCli(args);
  ASSERT_EQ(run.status, 0) << run.err;
  // An accepted form must not even produce a warning.
  EXPECT_EQ(run.err, "");
  // The JSON is parsed and dumped again here, so the number is compared in the library's form;
  // that is why the large case expects "1e+307".
  EXPECT_EQ(nlohmann::json::parse(run.out)["l1"].dump(), c.l1);
}

// With 22 mm of plates L1 is 30, so the default washers add 8 mm: ZeroThickness gives 8 and
// NoWashersAtAll gives 22. Counts 0 and 3 give 31, so three spring washers of the default
// thickness add 9 mm.
INSTANTIATE_TEST_SUITE_P(
    CommandLines, AcceptedFormsTest,
    testing::Values(
        AcceptedCase{"LowerCaseSize", {"--size", "m12", "--plate", "10", "--plate", "12"}, "30"},
        AcceptedCase{"WholeCountWithPoint",
                     {"--size", "M12", "--plate", "10", "--plate", "12", "--flat-washers", "2.0"},
                     "30"},
        AcceptedCase{"BlanksAroundANumber", {"--size", "M12", "--plate", " 22 "}, "30"},
        AcceptedCase{"ExponentForm", {"--size", "M12", "--plate", "2.2e1"}, "30"},
        AcceptedCase{"ValueAfterEquals", {"--size=M12", "--plate=22"}, "30"},
        AcceptedCase{
            "NoWashersAtAll",
            {"--size", "M12", "--plate", "22", "--flat-washers", "0", "--spring-washers", "0"},
            "22"},
        AcceptedCase{"ZeroThickness", {"--size", "M12", "--plate", "0"}, "8"},
        AcceptedCase{"LargeButWithinRange", {"--size", "M12", "--plate", "1e307"}, "1e+307"},
        // As a Japanese input method types them.
        AcceptedCase{
            "FullWidthPlates", {"--size", "M12", "--plate", "１０", "--plate", "１２"}, "30"},
        AcceptedCase{"FullWidthDecimal", {"--size", "M12", "--plate", "２１．５"}, "29.5"},
        AcceptedCase{"FullWidthAndAsciiMixed", {"--size", "M12", "--plate", "2２"}, "30"},
        AcceptedCase{"IdeographicSpacesAround", {"--size", "M12", "--plate", "　２２　"}, "30"},
        AcceptedCase{"FullWidthExponent", {"--size", "M12", "--plate", "２．２Ｅ＋１"}, "30"},
        AcceptedCase{"MinusSignInExponent", {"--size", "M12", "--plate", "2200e−2"}, "30"},
        AcceptedCase{
            "FullWidthWasherCounts",
            {"--size", "M12", "--plate", "22", "--flat-washers", "０", "--spring-washers", "３"},
            "31"},
        AcceptedCase{"FullWidthWasherThicknesses",
                     {"--size", "M12", "--plate", "22", "--flat-washer-thickness", "１",
                      "--spring-washer-thickness", "０．５"},
                     "24.5"}),
    [](const testing::TestParamInfo<AcceptedCase>& info) { return std::string(info.param.name); });

// The number reader skips blanks, tabs and line breaks around a value; the report shows such a
// value as it was read, so that no line break or tab of the value splits or shifts its lines.
struct ShownValueCase {
  // Also the gtest case name.
  const char* name;
  Args args;
  // A second command line that holds the same values without the control characters; its whole
  // report must match.
  Args sameReportAs;
};

void PrintTo(const ShownValueCase& c, std::ostream* os) {
  *os << c.name;
}

class ShownValueTest : public testing::TestWithParam<ShownValueCase> {};

// The CLI runs twice, and the two standard outputs are compared byte for byte, so even a shifted
// column fails.
TEST_P(ShownValueTest, ReportIsThatOfTheValueAsRead) {
  const ShownValueCase& c = GetParam();
  const auto run = RunCli(c.args);
  ASSERT_EQ(run.status, 0) << run.err;
  // Only the first run's exit status is asserted; the reference run is trusted through the equal
  // output.
  EXPECT_EQ(run.out, RunCli(c.sameReportAs).out);
}

// Covers a single plate, every plate slot, each washer option and the English report.
INSTANTIATE_TEST_SUITE_P(
    OptionValues, ShownValueTest,
    testing::Values(
        ShownValueCase{"PlateWithLineFeeds",
                       {"--size", "M12", "--plate", "12\n\n"},
                       {"--size", "M12", "--plate", "12"}},
        ShownValueCase{"PlateWithTabAndCarriageReturn",
                       {"--size", "M12", "--plate", "\t12\r"},
                       {"--size", "M12", "--plate", "12"}},
        ShownValueCase{"EveryPlate",
                       {"--size", "M12", "--plate", "10", "--plate", "\n5", "--plate", "7\r\n"},
                       {"--size", "M12", "--plate", "10", "--plate", "5", "--plate", "7"}},
        ShownValueCase{"Washers",
                       {"--size", "M12", "--flat-washers", "\n2\n", "--flat-washer-thickness",
                        " 3\r", "--spring-washers", "1\t", "--spring-washer-thickness", "\r2"},
                       {"--size", "M12", "--flat-washers", "2", "--flat-washer-thickness", "3",
                        "--spring-washers", "1", "--spring-washer-thickness", "2"}},
        ShownValueCase{"InEnglish",
                       {"--lang", "en", "--size", "M12", "--kind", "cap", "--plate", "\t12\n"},
                       {"--lang", "en", "--size", "M12", "--kind", "cap", "--plate", "12"}}),
    [](const testing::TestParamInfo<ShownValueCase>& info) {
      // The case name becomes the gtest suffix, so it must be a valid identifier.
      return std::string(info.param.name);
    });

// A value with nothing but printable characters is shown exactly as typed, blanks and full-width
// digits included, as it always has been.
TEST(ShownValueTest, PrintableValueIsShownAsTyped) {
  // Each pair is a typed plate value and the report line it must produce. The padding before the
  // value is the same five blanks for the four ASCII characters " 12 " and for the two full-width
  // digits, and the blanks of " 12 " are kept.
  for (const auto& [typed, line] : {std::pair{" 12 ", "締める厚さ 1 (mm)      12 \n"},
                                    std::pair{"１２", "締める厚さ 1 (mm)     １２\n"}}) {
    // Printable blanks are kept, unlike the tabs and line breaks of the cases above.
    const auto run = RunCli({"--size", "M12", "--plate", typed});
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_NE(run.out.find(line), std::string::npos) << run.out;
  }
}

// The help goes to standard output with exit 0 in both languages; exitStatus is the caption of
// each language's exit status section.
TEST(HelpTest, DocumentsEveryOptionOnStandardOutput) {
  for (const auto& [language, exitStatus] : {std::pair{rows::Language::kJapanese, "終了ステータス"},
                                             std::pair{rows::Language::kEnglish, "Exit status"}}) {
    // Only --help is given, so no --size is needed for the help to succeed.
    const auto run = RunCli({"--help"}, {}, language);
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.err, "");
    // Every option the CLI accepts, including the tapped-hole, batch and language ones, must be
    // named in the help.
    for (const char* text :
         {"--size", "--kind", "--plate", "--flat-washers", "--flat-washer-thickness",
          "--spring-washers", "--spring-washer-thickness", "--material", "--engagement",
          "--thread-depth", "--format", "--batch", "--lang", exitStatus}) {
      EXPECT_NE(run.out.find(text), std::string::npos) << text;
    }
  }
}

}  // namespace
