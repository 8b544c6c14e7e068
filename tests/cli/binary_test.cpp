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

// An environment whose language is Japanese, whatever the developer's own asks for: the language
// variables cleared and LANG the C locale.
constexpr const char* kJapaneseEnvironment = "-u LANGUAGE -u LC_ALL -u LC_MESSAGES LANG=C.UTF-8";
constexpr const char* kEnglishEnvironment = "-u LANGUAGE -u LC_ALL -u LC_MESSAGES LANG=en_US.UTF-8";

// Runs a shell command line whose first word is the executable. stdoutTo: a redirection of
// standard output in place of the file the run's output is read from. environment: env(1)
// arguments that set the language variables.
ProcessRun RunBinary(const std::string& arguments, const std::string& input = "",
                     const std::string& stdoutTo = "",
                     const std::string& environment = kJapaneseEnvironment) {
  const std::string in = cli_test::UniqueTempPath("in.txt");
  const std::string out = cli_test::UniqueTempPath("out.txt");
  const std::string err = cli_test::UniqueTempPath("err.txt");
  std::ofstream(in, std::ios::binary) << input;
  const std::string command = "env " + environment + " '" + BOLTLEN_CALC_PATH + "' " + arguments +
                              " <'" + in + "' " + (stdoutTo.empty() ? ">'" + out + "'" : stdoutTo) +
                              " 2>'" + err + "'";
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
  EXPECT_EQ(cli_test::ValueAfterCaption(run.out, "推奨長さ"), "50 mm（全ねじ・半ねじ）");
}

TEST(BinaryTest, RefusesABadValueWithStatusTwo) {
  for (const auto& [environment, message] :
       {std::pair{kJapaneseEnvironment, "--plate の値「-1」は負の数です。厚さは 0 以上です。"},
        std::pair{kEnglishEnvironment, "--plate: '-1' is negative; a thickness is 0 or more"}}) {
    SCOPED_TRACE(environment);
    const auto run = RunBinary("--size M12 --plate -1", "", "", environment);
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err, std::string("boltlen-calc: ") + message + "\n");
  }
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
  EXPECT_TRUE(run.err.starts_with("boltlen-calc: 3 行目: size の値「M99」")) << run.err;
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
      EXPECT_EQ(run.err, "boltlen-calc: 出力を書き込めませんでした。\n");
    }
  }
}

// The executable reads its language from the environment, and --lang overrides it.
struct EnvironmentRun {
  const char* name;
  const char* environment;  // env(1) arguments
  const char* arguments;
  bool english;
};

class EnvironmentRunTest : public testing::TestWithParam<EnvironmentRun> {};

TEST_P(EnvironmentRunTest, ReportIsInTheLanguageAskedFor) {
  const EnvironmentRun& c = GetParam();
  const auto run = RunBinary(std::string("--size M12 --plate 10 --plate 12 ") + c.arguments, "", "",
                             c.environment);
  ASSERT_EQ(run.status, 0) << run.err;
  const auto lines = cli_test::Lines(run.out);
  ASSERT_FALSE(lines.empty());
  EXPECT_EQ(lines.front(), c.english ? "Hex nut type 1" : "六角ナット１種の場合");
  EXPECT_EQ(cli_test::ValueAfterCaption(run.out, c.english ? "Minimum length" : "最小長さ"),
            "45.25");
}

// The help and the refusals follow the same rule as the report, CLI11's refusals included.
TEST_P(EnvironmentRunTest, HelpAndRefusalsAreInTheLanguageAskedFor) {
  const EnvironmentRun& c = GetParam();
  const auto help = RunBinary(std::string("--help ") + c.arguments, "", "", c.environment);
  ASSERT_EQ(help.status, 0) << help.err;
  const auto lines = cli_test::Lines(help.out);
  ASSERT_GE(lines.size(), 3u);
  EXPECT_EQ(lines[2],
            c.english ? "Usage: boltlen-calc [OPTIONS]" : "使い方: boltlen-calc [オプション]");
  struct Refusal {
    const char* arguments;
    const char* japanese;
    const char* english;
  };
  for (const Refusal& r :
       {Refusal{"--size M12 --plate abc", "--plate の値「abc」は数値ではありません。",
                "--plate: 'abc' is not a number"},
        Refusal{"--size M12 --colour red", "--colour というオプションはありません。",
                "unknown option --colour"},
        Refusal{"--size M12 --plate", "--plate の値がありません。", "--plate: a value is missing"},
        Refusal{"--batch - --format excel", "--batch のボルトリストが空です。見出し行が要ります。",
                "--batch: the bolt list is empty; it needs a header row"}}) {
    SCOPED_TRACE(r.arguments);
    const auto run = RunBinary(std::string(r.arguments) + " " + c.arguments, "", "", c.environment);
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err, std::string("boltlen-calc: ") + (c.english ? r.english : r.japanese) + "\n");
  }
}

INSTANTIATE_TEST_SUITE_P(
    Environments, EnvironmentRunTest,
    testing::Values(
        EnvironmentRun{"LangJapanese", "-u LANGUAGE -u LC_ALL -u LC_MESSAGES LANG=ja_JP.UTF-8", "",
                       false},
        EnvironmentRun{"LcAllC", "-u LANGUAGE LC_ALL=C LANG=en_US.UTF-8", "", false},
        EnvironmentRun{"LangEnglish", "-u LANGUAGE -u LC_ALL -u LC_MESSAGES LANG=en_US.UTF-8", "",
                       true},
        EnvironmentRun{"LangC", kJapaneseEnvironment, "", false},
        EnvironmentRun{"NothingSet", "-u LANGUAGE -u LC_ALL -u LC_MESSAGES -u LANG", "", false},
        EnvironmentRun{"LanguageListBeforeLcAll",
                       "-u LC_MESSAGES LANGUAGE=en_GB:ja LC_ALL=ja_JP.UTF-8 LANG=ja_JP.UTF-8", "",
                       true},
        EnvironmentRun{"LangJaOverridesEnglishEnvironment",
                       "-u LANGUAGE -u LC_ALL -u LC_MESSAGES LANG=en_US.UTF-8", "--lang ja", false},
        EnvironmentRun{"LangEnOverridesCLocale", kJapaneseEnvironment, "--lang en", true}),
    [](const testing::TestParamInfo<EnvironmentRun>& info) {
      return std::string(info.param.name);
    });

// JSON and CSV do not change with the language, whichever way it is asked for; the lines on
// standard error are in the language asked for.
TEST(BinaryTest, DataIsTheSameInEveryLanguage) {
  const std::string list =
      "size,kind,plate1,plate2,plate3,flat_washers,flat_washer_thickness,spring_washers,"
      "spring_washer_thickness,material,engagement,thread_depth\n"
      "M12,hex,10,12,,,,,,,,\nM5,anchor,10,,,,,,,,,\nM12,tapped,10,,,,,,,,,10\nM99,hex,10,,,,,,,,,"
      "\n";
  for (const char* arguments : {"--batch -", "--batch - --format json",
                                "--size M5 --kind anchor --plate 10 --format json"}) {
    const auto japanese = RunBinary(arguments, list);
    ASSERT_NE(japanese.out.find("このサイズのカットアンカーはありません。"), std::string::npos)
        << japanese.out;
    const auto english = RunBinary(arguments, list, "", kEnglishEnvironment);
    EXPECT_EQ(english.status, japanese.status);
    EXPECT_EQ(english.out, japanese.out);
    for (const auto& [lang, environment, sameErrors] :
         {std::tuple{" --lang ja", kJapaneseEnvironment, &japanese},
          std::tuple{" --lang ja", kEnglishEnvironment, &japanese},
          std::tuple{" --lang en", kJapaneseEnvironment, &english}}) {
      SCOPED_TRACE(std::string(arguments) + lang + " " + environment);
      const auto run = RunBinary(arguments + std::string(lang), list, "", environment);
      EXPECT_EQ(run.status, japanese.status);
      EXPECT_EQ(run.out, japanese.out);
      EXPECT_EQ(run.err, sameErrors->err);
    }
  }
  // The one row that fails, told in each language.
  EXPECT_EQ(RunBinary("--batch -", list).err,
            "boltlen-calc: 5 行目: size の値「M99」はボルトサイズではありません。M4、M5、M6、M8、"
            "M10、M12、M16、M20 または M24 を指定してください。\n");
  EXPECT_EQ(RunBinary("--batch -", list, "", kEnglishEnvironment).err,
            "boltlen-calc: line 5: size: 'M99' is not a size; give M4, M5, M6, M8, M10, M12, M16, "
            "M20 or M24\n");
}

// Runs a shell script under bash with the executable as $BIN, in the Japanese environment;
// returns what the script prints, standard error included.
std::string RunScript(const std::string& script) {
  const std::string path = cli_test::UniqueTempPath("script.sh");
  std::ofstream(path) << "BIN='" << BOLTLEN_CALC_PATH << "'\n" << script;
  const std::string out = cli_test::UniqueTempPath("script.out");
  std::system(
      ("env " + std::string(kJapaneseEnvironment) + " bash '" + path + "' >'" + out + "' 2>&1")
          .c_str());
  std::remove(path.c_str());
  const std::string printed = ReadFile(out);
  std::remove(out.c_str());
  return printed;
}

// A list without end into an output that is gone: a full disk, or a pipe whose reader has left
// while SIGPIPE is ignored. The run stops at the first failed write, saying so in one line; timeout
// ends a run that would go on for ever.
TEST(BinaryTest, EndlessListStopsWhenItsOutputIsGone) {
  const std::string endless =
      "{ echo size,kind,plate1; yes M12,hex,10 2>/dev/null; } | timeout 20 \"$BIN\" --batch - ";
  for (const std::string& sink :
       {std::string(">/dev/full 2>err.txt"), std::string("2>err.txt | head -c 1 >/dev/null")}) {
    SCOPED_TRACE(sink);
    const std::string directory = cli_test::UniqueTempPath("endless");
    const std::string printed = RunScript(
        "trap '' PIPE\nmkdir -p '" + directory + "' && cd '" + directory + "'\n" + endless + sink +
        "\necho \"status ${PIPESTATUS[1]}\"; cat err.txt\ncd / && rm -r '" + directory + "'\n");
    EXPECT_EQ(printed, "status 1\nboltlen-calc: 出力を書き込めませんでした。\n");
  }
}

// A bolt list that is the file its output goes to would read its own rows back without end, or
// be overwritten before it is read: refused in one line before anything is written, the list
// left as it was.
struct SameFileCase {
  const char* name;
  const char* command;  // run in a folder holding list.csv
  const char* said;
};

void PrintTo(const SameFileCase& c, std::ostream* os) {
  *os << c.name;
}

class SameFileTest : public testing::TestWithParam<SameFileCase> {};

TEST_P(SameFileTest, IsRefusedAndTheListKept) {
  const SameFileCase& c = GetParam();
  const std::string directory = cli_test::UniqueTempPath("same-file");
  const std::string list =
      "size,kind,plate1\n"
      "M12,hex,10\n";
  const std::string printed = RunScript(
      "mkdir -p '" + directory + "' && cd '" + directory + "'\nprintf '" + list +
      "' >list.csv\ncp list.csv before.csv\nulimit -f 10000\n" + c.command +
      " 2>err.txt; echo \"status $?\"; cat err.txt; cmp -s list.csv before.csv && echo kept\n"
      "cd / && rm -r '" +
      directory + "'\n");
  EXPECT_EQ(printed, std::string("status 2\nboltlen-calc: ") + c.said + "\nkept\n");
}

INSTANTIATE_TEST_SUITE_P(
    Redirections, SameFileTest,
    testing::Values(SameFileCase{"Appended", "timeout 10 \"$BIN\" --batch list.csv >>list.csv",
                                 "--batch のボルトリスト「list.csv」は出力先と同じファイルです。"
                                 "出力は別のファイルにしてください。"},
                    SameFileCase{"OpenedForReadingAndWriting",
                                 "timeout 10 \"$BIN\" --batch list.csv 1<>list.csv",
                                 "--batch のボルトリスト「list.csv」は出力先と同じファイルです。"
                                 "出力は別のファイルにしてください。"},
                    SameFileCase{"ByAnotherName",
                                 "timeout 10 \"$BIN\" --batch ./list.csv >>\"$PWD/list.csv\"",
                                 "--batch のボルトリスト「./list.csv」は出力先と同じファイルです。"
                                 "出力は別のファイルにしてください。"},
                    SameFileCase{"StandardInput",
                                 "timeout 10 \"$BIN\" --batch - <list.csv >>list.csv",
                                 "--batch の標準入力は出力先と同じファイルです。"
                                 "出力は別のファイルにしてください。"}),
    [](const testing::TestParamInfo<SameFileCase>& info) { return std::string(info.param.name); });

}  // namespace
