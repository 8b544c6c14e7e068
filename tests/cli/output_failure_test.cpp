// Output that does not arrive (a full disk, a closed pipe) is a failure on every path, --help
// included: one line on standard error and exit status 1, never a silent success.

#include <gtest/gtest.h>

#include <sstream>
#include <streambuf>
#include <string>
#include <vector>

#include "cli/run.h"
#include "cli_test_support.h"

namespace {

constexpr const char* kHeader =
    "size,kind,plate1,plate2,plate3,flat_washers,flat_washer_thickness,spring_washers,"
    "spring_washer_thickness\n";

// A standard output on a full disk: every write fails.
class FullDisk : public std::streambuf {
 protected:
  int_type overflow(int_type) override { return traits_type::eof(); }
  std::streamsize xsputn(const char*, std::streamsize) override { return 0; }
};

struct OutputPath {
  const char* name;
  std::vector<std::string> args;
  std::string input;
  const char* errBefore;  // what standard error says before the failure
};

void PrintTo(const OutputPath& c, std::ostream* os) {
  *os << c.name;
}

class OutputFailureTest : public testing::TestWithParam<OutputPath> {};

TEST_P(OutputFailureTest, ExitsOneSayingSo) {
  const OutputPath& c = GetParam();
  std::istringstream in(c.input);
  FullDisk disk;
  std::ostream out(&disk);
  std::ostringstream err;
  EXPECT_EQ(cli::Run(c.args, in, out, err, rows::Language::kEnglish), 1);
  EXPECT_EQ(err.str(),
            std::string(c.errBefore) + "boltlen-calc: the output could not be written\n");
}

INSTANTIATE_TEST_SUITE_P(
    EveryPath, OutputFailureTest,
    testing::Values(
        OutputPath{"Help", {"--help"}, "", ""},
        OutputPath{"JointText", {"--size", "M12", "--plate", "10"}, "", ""},
        OutputPath{"JointJson", {"--size", "M12", "--format", "json"}, "", ""},
        OutputPath{
            "BoltListCsv", {"--batch", "-"}, std::string(kHeader) + "M12,hex,10,,,,,,\n", ""},
        OutputPath{"BoltListJson",
                   {"--batch", "-", "--format", "json"},
                   std::string(kHeader) + "M12,hex,10,,,,,,\n",
                   ""},
        OutputPath{"HeaderOnlyList", {"--batch", "-"}, kHeader, ""},
        OutputPath{"BoltListForExcel",
                   {"--batch", "-", "--format", "excel"},
                   std::string(kHeader) + "M12,hex,10,,,,,,\n",
                   ""},
        OutputPath{"BoltListWithAFailedRow",
                   {"--batch", "-"},
                   std::string(kHeader) + "M14,hex,10,,,,,,\n",
                   "boltlen-calc: line 2: size: 'M14' is not a size; give M4, M5, M6, M8, M10, "
                   "M12, M16, M20 or M24\n"}),
    [](const testing::TestParamInfo<OutputPath>& info) { return std::string(info.param.name); });

// A list without end into an output that is gone stops at the first failed write instead of
// computing for ever: the list is read no further than a few blocks past it.
TEST(EndlessListTest, StopsAtTheFirstFailedWrite) {
  constexpr std::size_t kMost = 32 << 20;
  for (const char* format : {"text", "json", "excel"}) {
    SCOPED_TRACE(format);
    cli_test::EndlessText list(kHeader, "M12,hex,10,12,,,,,\n", kMost);
    std::istream in(&list);
    FullDisk disk;
    std::ostream out(&disk);
    std::ostringstream err;
    EXPECT_EQ(
        cli::Run({"--batch", "-", "--format", format}, in, out, err, rows::Language::kEnglish), 1);
    EXPECT_EQ(err.str(), "boltlen-calc: the output could not be written\n");
    EXPECT_LT(list.Given(), std::size_t{4} << 20);
  }
}

}  // namespace
