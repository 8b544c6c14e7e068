// boltlen-calc reads a size, a kind and a material as the window reads them: every spelling of
// the shared table names in an option and in a bolt list's cell what it names in the core, with
// the same results as the plain name, and every other spelling is refused naming its field.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "cli_test_support.h"
#include "tests/shared/typed_names.h"

namespace {

using typed_names::What;

// A joint with the spelled field, the others plain: M12, tapped into steel where a material is
// spelled, so that each kind of field is read in a joint that takes it.
std::vector<std::string> Options(What what, const std::string& value) {
  switch (what) {
    case What::kSize:
      return {"--size", value, "--plate", "10"};
    case What::kKind:
      return {"--size", "M12", "--kind", value, "--plate", "10"};
    case What::kMaterial:
      return {"--size", "M12", "--kind", "tapped", "--material", value, "--plate", "10"};
  }
  return {};
}

const char* OptionOf(What what) {
  return what == What::kSize ? "--size" : what == What::kKind ? "--kind" : "--material";
}

const char* ColumnOf(What what) {
  return what == What::kSize ? "size" : what == What::kKind ? "kind" : "material";
}

// The list's line for the joint: the same joint as Options gives.
std::string ListLine(What what, const std::string& value) {
  const auto quoted = "\"" + value + "\"";
  switch (what) {
    case What::kSize:
      return quoted + ",hex,,10";
    case What::kKind:
      return "M12," + quoted + ",,10";
    case What::kMaterial:
      return "M12,tapped," + quoted + ",10";
  }
  return {};
}

class TypedNameCliTest : public testing::TestWithParam<typed_names::Spelling> {};

TEST_P(TypedNameCliTest, OptionReadsAsTheCoreDoes) {
  const typed_names::Spelling& s = GetParam();
  const cli_test::CliRun run = cli_test::RunCli(Options(s.what, s.typed));
  if (!s.names) {
    EXPECT_NE(run.status, 0);
    EXPECT_TRUE(run.out.empty());
    EXPECT_NE(run.err.find(OptionOf(s.what)), std::string::npos) << run.err;
    return;
  }
  const cli_test::CliRun plain = cli_test::RunCli(Options(s.what, s.names));
  ASSERT_EQ(plain.status, 0) << plain.err;
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.err, "");
  EXPECT_EQ(run.out, plain.out);
}

TEST_P(TypedNameCliTest, BoltListCellReadsAsTheCoreDoes) {
  const typed_names::Spelling& s = GetParam();
  const std::string header = "size,kind,material,plate1\n";
  const cli_test::CliRun run =
      cli_test::RunCli({"--batch", "-"}, header + ListLine(s.what, s.typed) + "\n");
  const cli_test::CliRun plain =
      cli_test::RunCli({"--batch", "-"}, header + ListLine(s.what, s.names ? s.names : "") + "\n");
  const auto rows = cli_test::ParseCsv(run.out);
  const auto plainRows = cli_test::ParseCsv(plain.out);
  ASSERT_EQ(rows.size(), 2u) << run.out;
  ASSERT_EQ(plainRows.size(), 2u) << plain.out;
  const std::vector<std::string>& columns = rows[0];
  std::vector<std::string> row = rows[1];
  std::vector<std::string> plainRow = plainRows[1];
  const auto column = std::find(columns.begin(), columns.end(), ColumnOf(s.what));
  ASSERT_NE(column, columns.end());
  const auto at = std::size_t(column - columns.begin());
  // The cell is echoed as it was given; everything after it is the plain name's.
  EXPECT_EQ(row[at], s.typed);
  const auto error =
      std::size_t(std::find(columns.begin(), columns.end(), "error") - columns.begin());
  ASSERT_LT(error, columns.size());
  if (!s.names) {
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(row[error].rfind(std::string(ColumnOf(s.what)) + ": ", 0), 0u) << row[error];
    return;
  }
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(row[error], "");
  row[at] = plainRow[at];
  EXPECT_EQ(row, plainRow);
}

INSTANTIATE_TEST_SUITE_P(Spellings, TypedNameCliTest, testing::ValuesIn(typed_names::kSpellings),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
