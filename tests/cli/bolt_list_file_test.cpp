// A whole bolt list read at once, as the window reads a saved order list: every line after the
// header kept with its cells, and a text that is no bolt list refused in the words --batch uses.

#include "rows/bolt_list_file.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "cli_test_support.h"

namespace {

using cli_test::RunCli;
using rows::Language;

// What one joint of a reading must hold: its line, the cells named, its quantity and a part of
// its problem.
struct ExpectedJoint {
  std::size_t line;
  std::vector<std::pair<rows::Field, std::string>> cells;  // the others are empty
  std::optional<std::string> quantity;
  std::string problem;  // a part of it; empty for none
};

struct ListCase {
  const char* name;
  std::string bytes;
  std::vector<ExpectedJoint> joints;
  friend void PrintTo(const ListCase& c, std::ostream* os) { *os << c.name; }
};

class BoltListFileTest : public testing::TestWithParam<ListCase> {};

TEST_P(BoltListFileTest, KeepsEveryLineWithItsCells) {
  const ListCase& c = GetParam();
  const rows::ListReading reading = rows::ReadBoltListText(c.bytes, Language::kEnglish);
  ASSERT_FALSE(reading.refusal) << *reading.refusal;
  ASSERT_EQ(reading.joints.size(), c.joints.size());
  for (std::size_t i = 0; i < c.joints.size(); ++i) {
    const rows::ListedJoint& joint = reading.joints[i];
    const ExpectedJoint& expected = c.joints[i];
    SCOPED_TRACE(expected.line);
    EXPECT_EQ(joint.line, expected.line);
    std::array<std::string, rows::kFieldCount> cells;
    for (const auto& [field, cell] : expected.cells) cells[static_cast<std::size_t>(field)] = cell;
    EXPECT_EQ(joint.cells, cells);
    EXPECT_EQ(joint.quantity, expected.quantity);
    if (expected.problem.empty()) {
      EXPECT_EQ(joint.problem, "");
    } else {
      EXPECT_NE(joint.problem.find(expected.problem), std::string::npos) << joint.problem;
    }
  }
}

using F = rows::Field;
const std::string kInputHeader =
    "size,kind,plate1,plate2,plate3,flat_washers,flat_washer_thickness,spring_washers,"
    "spring_washer_thickness\n";
const std::string kInputs = kInputHeader + "M12,hex,10,12,,,,,\nM8,cap,5,,,2,1.6,1,2\n";
const std::string kQuantityInputs =
    "size,kind,plate1,material,quantity\nM12,hex,10,,3\nM10,tapped,8,cast-iron,１２\n";

// boltlen-calc's own output of a list: what the window reads back from a file it saved.
std::string OwnOutput(const std::string& list, const char* format = "text") {
  return RunCli({"--batch", "-", "--format", format}, list).out;
}

const std::vector<ExpectedJoint> kInputJoints{
    {2, {{F::kSize, "M12"}, {F::kKind, "hex"}, {F::kPlate1, "10"}, {F::kPlate2, "12"}}, {}, ""},
    {3,
     {{F::kSize, "M8"},
      {F::kKind, "cap"},
      {F::kPlate1, "5"},
      {F::kFlatWashers, "2"},
      {F::kFlatWasherThickness, "1.6"},
      {F::kSpringWashers, "1"},
      {F::kSpringWasherThickness, "2"}},
     {},
     ""}};
const std::vector<ExpectedJoint> kQuantityJoints{
    {2, {{F::kSize, "M12"}, {F::kKind, "hex"}, {F::kPlate1, "10"}}, "3", ""},
    {3,
     {{F::kSize, "M10"}, {F::kKind, "tapped"}, {F::kPlate1, "8"}, {F::kMaterial, "cast-iron"}},
     "１２",
     ""}};

INSTANTIATE_TEST_SUITE_P(
    Lists, BoltListFileTest,
    testing::Values(
        ListCase{"InputList", kInputs, kInputJoints},
        ListCase{"OwnOutput", OwnOutput(kInputs), kInputJoints},
        ListCase{"OwnOutputWithQuantity", OwnOutput(kQuantityInputs), kQuantityJoints},
        ListCase{"OwnExcelOutput", OwnOutput(kQuantityInputs, "excel"), kQuantityJoints},
        ListCase{"ByteOrderMarkAndCrLf",
                 "\xEF\xBB\xBF"
                 "size,quantity,plate1\r\nM12,5,10\r\n\r\nM16,,\"1,5\"\r\n",
                 {{2, {{F::kSize, "M12"}, {F::kPlate1, "10"}}, "5", ""},
                  {4, {{F::kSize, "M16"}, {F::kPlate1, "1,5"}}, "", ""}}},
        ListCase{"JapaneseCells",
                 "size,plate1,quantity\nＭ１２,１０,　５　\nM12,ボルト,2\n",
                 {{2, {{F::kSize, "Ｍ１２"}, {F::kPlate1, "１０"}}, "　５　", ""},
                  {3, {{F::kSize, "M12"}, {F::kPlate1, "ボルト"}}, "2", ""}}},
        // Lines that do not read are kept, each with its problem, and the lines after them too.
        ListCase{"LinesThatDoNotRead",
                 "size,plate1,quantity\nM12\nM12,10,1,extra\nM12,\"1\r0\",1\nM12,\"10,1\n"
                 "M8,5,\"2\r\"\nM8,5,2\n",
                 {{2, {{F::kSize, "M12"}}, "", "wrong column count: 1 cells, the header has 3"},
                  {3, {{F::kSize, "M12"}, {F::kPlate1, "10"}}, "1", "wrong column count: 4"},
                  {4, {{F::kSize, "M12"}, {F::kPlate1, "1\r0"}}, "1", "plate1: '1\\x0D0'"},
                  {5, {{F::kSize, "M12"}}, "", "broken quoting"},
                  {6, {{F::kSize, "M8"}, {F::kPlate1, "5"}}, "2\r", "quantity: '2\\x0D'"},
                  {7, {{F::kSize, "M8"}, {F::kPlate1, "5"}}, "2", ""}}},
        // Cells that do not compute are the window's to tell: they read like any other.
        ListCase{"CellsAreNotComputed",
                 "size,plate1,quantity\nM99,abc,0\n",
                 {{2, {{F::kSize, "M99"}, {F::kPlate1, "abc"}}, "0", ""}}},
        ListCase{"HeaderOnly", kInputHeader, {}}),
    [](const auto& info) { return std::string(info.param.name); });

// A line's problem reads as the error column of --batch's row for that line.
TEST(BoltListFileTest, ProblemIsTheErrorBatchWrites) {
  const std::string list = "size,plate1\nM12\nM12,\"1\r0\"\nM12,\"1\n";
  const auto reading = rows::ReadBoltListText(list, Language::kJapanese);
  const auto run = RunCli({"--batch", "-", "--format", "json"}, list);
  const auto rows = nlohmann::json::parse(run.out);
  ASSERT_EQ(reading.joints.size(), 3u);
  ASSERT_EQ(rows.size(), 3u);
  for (std::size_t i = 0; i < rows.size(); ++i) {
    EXPECT_EQ(reading.joints[i].problem, rows[i]["error"]);
  }
}

// A text that is no bolt list: the refusal is the line --batch prints, without its prefix, in
// the language asked for.
struct RefusedCase {
  const char* name;
  std::string bytes;
  friend void PrintTo(const RefusedCase& c, std::ostream* os) { *os << c.name; }
};

class RefusedListTextTest : public testing::TestWithParam<RefusedCase> {};

TEST_P(RefusedListTextTest, RefusesInBatchsWords) {
  for (const Language language : {Language::kEnglish, Language::kJapanese}) {
    const rows::ListReading reading = rows::ReadBoltListText(GetParam().bytes, language);
    const auto run = RunCli({"--batch", "-"}, GetParam().bytes, language);
    ASSERT_EQ(run.status, 2);
    ASSERT_TRUE(reading.refusal);
    EXPECT_EQ("boltlen-calc: " + *reading.refusal + "\n", run.err);
    EXPECT_TRUE(reading.joints.empty());
  }
}

INSTANTIATE_TEST_SUITE_P(
    Texts, RefusedListTextTest,
    testing::Values(RefusedCase{"Empty", ""}, RefusedCase{"BlankLinesOnly", "\n \n\r\n"},
                    RefusedCase{"ByteOrderMarkOnly", "\xEF\xBB\xBF"},
                    RefusedCase{"NotABoltList", "name,price\napple,100\n"},
                    RefusedCase{"RowsWithoutHeader", "M12,hex,10,12,,,,,\nM8,cap,5,,,,,,\n"},
                    RefusedCase{"QuantityTwice", "size,quantity,quantity\nM12,1,1\n"},
                    RefusedCase{"CarriageReturnLineEnds", "size,plate1\rM12,10\r"},
                    RefusedCase{"BrokenQuotingInHeader", "\"size,plate1\nM12,10\n"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
