// The built executable itself, run as a user runs it: arguments, pipes and exit status.

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

#include "cli_test_support.h"

namespace {

struct ProcessRun {
  int status = -1;
  std::string out;
  std::string err;
};

std::string ReadFile(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  std::ostringstream text;
  text << file.rdbuf();
  return text.str();
}

// Runs a shell command line whose first word is the executable. stdoutTo: a redirection of
// standard output in place of the file the run's output is read from.
ProcessRun RunBinary(const std::string& arguments, const std::string& input = "",
                     const std::string& stdoutTo = "") {
  const std::string in = cli_test::UniqueTempPath("in.txt");
  const std::string out = cli_test::UniqueTempPath("out.txt");
  const std::string err = cli_test::UniqueTempPath("err.txt");
  std::ofstream(in, std::ios::binary) << input;
  const std::string command = std::string("'") + BOLTLEN_CALC_PATH + "' " + arguments + " <'" + in +
                              "' " + (stdoutTo.empty() ? ">'" + out + "'" : stdoutTo) + " 2>'" +
                              err + "'";
  const int raw = std::system(command.c_str());
  ProcessRun run;
  run.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
  run.out = ReadFile(out);
  run.err = ReadFile(err);
  for (const std::string& file : {in, out, err}) std::remove(file.c_str());
  return run;
}

TEST(BinaryTest, PrintsTheJointAndExitsZero) {
  const auto run = RunBinary("--size M12 --plate 10 --plate 12");
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.err, "");
  EXPECT_EQ(cli_test::ValueAfterCaption(run.out, "L1 (mm)"), "30");
  EXPECT_EQ(cli_test::ValueAfterCaption(run.out, "最小長さ"), "45.25");
  EXPECT_EQ(cli_test::ValueAfterCaption(run.out, "最大長さ"), "81.5");
  EXPECT_EQ(cli_test::ValueAfterCaption(run.out, "推奨長さ"), "50 mm");
}

TEST(BinaryTest, RefusesABadValueWithStatusTwo) {
  const auto run = RunBinary("--size M12 --plate -1");
  EXPECT_EQ(run.status, 2);
  EXPECT_EQ(run.out, "");
  EXPECT_EQ(run.err, "boltlen-calc: --plate: '-1' is negative; a thickness is 0 or more\n");
}

TEST(BinaryTest, ComputesABoltListFromStandardInput) {
  const auto run = RunBinary("--batch -",
                             "size,kind,plate1,plate2,plate3,flat_washers,flat_washer_thickness,"
                             "spring_washers,spring_washer_thickness\n"
                             "M12,hex,10,12,,,,,\n"
                             "M99,hex,10,,,,,,\n");
  EXPECT_EQ(run.status, 1);
  const auto rows = cli_test::ParseCsv(run.out);
  ASSERT_EQ(rows.size(), 3u);
  EXPECT_EQ(rows[1][0], "2");
  EXPECT_EQ(rows[2][0], "3");
  EXPECT_EQ(cli_test::Lines(run.err).size(), 1u);
  EXPECT_TRUE(run.err.starts_with("boltlen-calc: line 3: size: 'M99'")) << run.err;
}

// The real standard output on a full disk, or closed before the program starts.
TEST(BinaryTest, OutputThatCannotBeWrittenExitsOne) {
  const std::string list =
      "size,kind,plate1,plate2,plate3,flat_washers,flat_washer_thickness,spring_washers,"
      "spring_washer_thickness\nM12,hex,10,,,,,,\n";
  for (const char* redirect : {">/dev/full", ">&-"}) {
    for (const char* arguments : {"--help", "--size M12 --plate 10", "--batch -"}) {
      SCOPED_TRACE(std::string(arguments) + " " + redirect);
      const auto run = RunBinary(arguments, list, redirect);
      EXPECT_EQ(run.status, 1);
      EXPECT_EQ(run.err, "boltlen-calc: the output could not be written\n");
    }
  }
}

}  // namespace
