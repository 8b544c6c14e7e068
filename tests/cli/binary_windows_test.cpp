// The built Windows executable run as a Windows user runs it: arguments, redirected standard
// streams, file names and exit status. What it writes must be the bytes that the command line
// gives inside the test process: no line end translation, no end of input at a Ctrl-Z byte.

#include <gtest/gtest.h>
#include <windows.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "cli_test_support.h"

namespace {

std::wstring Wide(const std::string& utf8) {
  const int size =
      MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), nullptr, 0);
  std::wstring wide(static_cast<std::size_t>(size), L'\0');
  MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), wide.data(), size);
  return wide;
}

std::filesystem::path PathOf(const std::string& utf8) {
  return std::u8string(utf8.begin(), utf8.end());
}

// The language the program takes without --lang: English for an English display language,
// Japanese for any other.
rows::Language DisplayLanguage() {
  return PRIMARYLANGID(GetUserDefaultUILanguage()) == LANG_ENGLISH ? rows::Language::kEnglish
                                                                   : rows::Language::kJapanese;
}

std::string ReadFile(const std::filesystem::path& path) {
  std::ifstream file(path, std::ios::binary);
  std::ostringstream text;
  text << file.rdbuf();
  return text.str();
}

// Where the program's standard output goes.
enum class Output {
  kFile,      // a file the test reads back
  kReadOnly,  // a file opened for reading only, so that every write fails
  kNone,      // no handle at all
  kInput,     // the file of standard input, appended to
};

struct ProcessRun {
  DWORD status = 0;
  std::string out;
  std::string err;
};

HANDLE OpenInheritable(const std::filesystem::path& path, DWORD access, DWORD disposition) {
  SECURITY_ATTRIBUTES inherit{sizeof(SECURITY_ATTRIBUTES), nullptr, TRUE};
  return CreateFileW(path.c_str(), access, FILE_SHARE_READ | FILE_SHARE_WRITE, &inherit,
                     disposition, FILE_ATTRIBUTE_NORMAL, nullptr);
}

// appendTo: a file that standard output appends to in place of the test's own, which stays.
ProcessRun RunBinary(const std::vector<std::string>& args, const std::string& input = {},
                     Output output = Output::kFile,
                     const std::optional<std::filesystem::path>& appendTo = std::nullopt) {
  const auto in = PathOf(cli_test::UniqueTempPath("in.txt"));
  const auto out = PathOf(cli_test::UniqueTempPath("out.txt"));
  const auto err = PathOf(cli_test::UniqueTempPath("err.txt"));
  std::ofstream(in, std::ios::binary) << input;
  std::ofstream(out, std::ios::binary).flush();

  std::wstring commandLine = L"\"" + Wide(BOLTLEN_CALC_PATH) + L"\"";
  for (const std::string& arg : args) commandLine += L" \"" + Wide(arg) + L"\"";

  HANDLE inHandle = OpenInheritable(in, GENERIC_READ, OPEN_EXISTING);
  HANDLE outHandle = nullptr;
  if (appendTo)
    outHandle = OpenInheritable(*appendTo, FILE_APPEND_DATA, OPEN_EXISTING);
  else if (output == Output::kFile)
    outHandle = OpenInheritable(out, GENERIC_WRITE, CREATE_ALWAYS);
  else if (output == Output::kInput)
    outHandle = OpenInheritable(in, FILE_APPEND_DATA, OPEN_EXISTING);
  if (output == Output::kReadOnly) outHandle = OpenInheritable(out, GENERIC_READ, OPEN_EXISTING);
  HANDLE errHandle = OpenInheritable(err, GENERIC_WRITE, CREATE_ALWAYS);

  STARTUPINFOW startup{};
  startup.cb = sizeof(startup);
  startup.dwFlags = STARTF_USESTDHANDLES;
  startup.hStdInput = inHandle;
  startup.hStdOutput = outHandle;
  startup.hStdError = errHandle;
  PROCESS_INFORMATION process{};
  ProcessRun run;
  if (CreateProcessW(nullptr, commandLine.data(), nullptr, nullptr, TRUE, 0, nullptr, nullptr,
                     &startup, &process)) {
    WaitForSingleObject(process.hProcess, INFINITE);
    GetExitCodeProcess(process.hProcess, &run.status);
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
  } else {
    ADD_FAILURE() << "CreateProcessW failed with error " << GetLastError();
  }
  for (HANDLE handle : {inHandle, outHandle, errHandle})
    if (handle && handle != INVALID_HANDLE_VALUE) CloseHandle(handle);
  run.out = ReadFile(out);
  run.err = ReadFile(err);
  for (const auto& file : {in, out, err}) std::filesystem::remove(file);
  return run;
}

const std::string kHeader =
    "size,kind,plate1,plate2,plate3,flat_washers,flat_washer_thickness,spring_washers,"
    "spring_washer_thickness";

std::string WithCrLf(std::string text) {
  for (std::size_t at = text.find('\n'); at != std::string::npos; at = text.find('\n', at + 2))
    text.insert(at, 1, '\r');
  return text;
}

struct SameBytesCase {
  const char* name;
  std::vector<std::string> args;
  std::string input;
};

void PrintTo(const SameBytesCase& c, std::ostream* out) {
  *out << c.name;
}

class SameBytesTest : public testing::TestWithParam<SameBytesCase> {};

TEST_P(SameBytesTest, ExecutableWritesWhatTheCommandLineGivesInProcess) {
  const SameBytesCase& c = GetParam();
  const auto expected = cli_test::RunCli(c.args, c.input, DisplayLanguage());
  const auto run = RunBinary(c.args, c.input);
  EXPECT_EQ(run.status, static_cast<DWORD>(expected.status));
  EXPECT_EQ(run.out, expected.out);
  EXPECT_EQ(run.err, expected.err);
}

const std::string kList = kHeader + "\nM12,hex,10,12,,,,,\nM5,anchor,10,,,,,,\nM99,hex,10,,,,,,\n";

INSTANTIATE_TEST_SUITE_P(
    Runs, SameBytesTest,
    testing::Values(
        SameBytesCase{"JapaneseReport", {"--size", "M12", "--plate", "10", "--lang", "ja"}, ""},
        SameBytesCase{"EnglishReport", {"--size", "M12", "--plate", "10", "--lang", "en"}, ""},
        SameBytesCase{"Json",
                      {"--size", "M5", "--kind", "anchor", "--plate", "10", "--format", "json",
                       "--lang", "ja"},
                      ""},
        SameBytesCase{"Help", {"--help", "--lang", "ja"}, ""},
        SameBytesCase{"RefusedValue", {"--size", "M12", "--plate", "-1", "--lang", "ja"}, ""},
        SameBytesCase{"ListWithLf", {"--batch", "-"}, kList},
        SameBytesCase{"ListWithCrLf", {"--batch", "-"}, WithCrLf(kList)},
        SameBytesCase{"ListAsJson", {"--batch", "-", "--format", "json"}, WithCrLf(kList)},
        // The byte that ends a file read in the C runtime's text mode.
        SameBytesCase{"ListWithCtrlZ",
                      {"--batch", "-"},
                      kHeader + "\r\nM12,hex,10,\x1a,,,,,\r\nM12,hex,10,,,,,,\r\n"},
        SameBytesCase{
            "ListWithoutLastLineEnd", {"--batch", "-"}, kHeader + "\r\nM12,hex,10,12,,,,,\r"}),
    [](const testing::TestParamInfo<SameBytesCase>& info) { return std::string(info.param.name); });

// A bolt list named by a Windows path: backslashes, a blank and Japanese in the folder's and the
// file's names, which the ANSI code page of a Western Windows cannot hold.
TEST(BinaryWindowsTest, ReadsABoltListNamedByAWindowsPath) {
  const auto folder = PathOf(cli_test::UniqueTempPath("ボルト 一覧"));
  std::filesystem::create_directories(folder);
  auto file = folder / PathOf("継手表.csv");
  std::ofstream(file, std::ios::binary) << WithCrLf(kList);
  const std::u8string name = file.make_preferred().u8string();
  const std::string path(name.begin(), name.end());
  ASSERT_NE(path.find('\\'), std::string::npos) << path;

  const auto expected = cli_test::RunCli({"--batch", "-"}, WithCrLf(kList), DisplayLanguage());
  const auto run = RunBinary({"--batch", path});
  EXPECT_EQ(run.status, static_cast<DWORD>(expected.status));
  EXPECT_EQ(run.out, expected.out);
  EXPECT_EQ(run.err, expected.err);
  std::filesystem::remove_all(folder);
}

TEST(BinaryWindowsTest, OutputThatCannotBeWrittenExitsOne) {
  const std::string list = kHeader + "\r\nM12,hex,10,,,,,,\r\n";
  for (const Output output : {Output::kReadOnly, Output::kNone}) {
    for (const std::vector<std::string>& args :
         std::vector<std::vector<std::string>>{{"--help", "--lang", "ja"},
                                               {"--size", "M12", "--plate", "10", "--lang", "en"},
                                               {"--batch", "-", "--lang", "ja"}}) {
      SCOPED_TRACE(args.front() + (output == Output::kNone ? " without output" : " read-only"));
      const auto run = RunBinary(args, list, output);
      EXPECT_EQ(run.status, 1u);
      EXPECT_EQ(run.err, args.back() == "en" ? "boltlen-calc: the output could not be written\n"
                                             : "boltlen-calc: 出力を書き込めませんでした。\n");
    }
  }
}

// A bolt list that cannot be read, or that is the file the output goes into, is refused before
// anything is written, with the reason in the message's last words.
struct RefusedListCase {
  const char* name;
  enum { kMissing, kFolder, kListIsTheOutput, kInputIsTheOutput } list;
  const char* messageEnd;
};

void PrintTo(const RefusedListCase& c, std::ostream* out) {
  *out << c.name;
}

class RefusedListTest : public testing::TestWithParam<RefusedListCase> {};

TEST_P(RefusedListTest, IsRefusedWithItsReasonAndTheListKept) {
  const RefusedListCase& c = GetParam();
  const auto folder = PathOf(cli_test::UniqueTempPath("一覧"));
  std::filesystem::create_directories(folder);
  const auto list = folder / PathOf("継手表.csv");
  const std::string rows = WithCrLf(kList);
  if (c.list != RefusedListCase::kMissing) std::ofstream(list, std::ios::binary) << rows;
  const auto named = c.list == RefusedListCase::kFolder ? folder : list;
  const std::u8string name = named.u8string();
  const std::string path(name.begin(), name.end());

  const auto run = c.list == RefusedListCase::kInputIsTheOutput
                       ? RunBinary({"--batch", "-", "--lang", "ja"}, rows, Output::kInput)
                       : RunBinary({"--batch", path, "--lang", "ja"}, {}, Output::kFile,
                                   c.list == RefusedListCase::kListIsTheOutput ? std::optional(list)
                                                                               : std::nullopt);
  EXPECT_EQ(run.status, 2u);
  EXPECT_EQ(run.out, "");
  EXPECT_TRUE(run.err.starts_with("boltlen-calc: --batch の")) << run.err;
  EXPECT_TRUE(run.err.ends_with(std::string(c.messageEnd) + "\n")) << run.err;
  EXPECT_EQ(cli_test::Lines(run.err).size(), 1u) << run.err;
  if (c.list == RefusedListCase::kListIsTheOutput) {
    EXPECT_EQ(ReadFile(list), rows);
  }
  std::filesystem::remove_all(folder);
}

INSTANTIATE_TEST_SUITE_P(
    Lists, RefusedListTest,
    testing::Values(
        RefusedListCase{"Missing", RefusedListCase::kMissing,
                        "を開けません。そのようなファイルはありません。"},
        RefusedListCase{"Folder", RefusedListCase::kFolder, "を開けません。ディレクトリです。"},
        RefusedListCase{"ListIsTheOutput", RefusedListCase::kListIsTheOutput,
                        "は出力先と同じファイルです。出力は別のファイルにしてください。"},
        RefusedListCase{
            "InputIsTheOutput", RefusedListCase::kInputIsTheOutput,
            "の標準入力は出力先と同じファイルです。出力は別のファイルにしてください。"}),
    [](const testing::TestParamInfo<RefusedListCase>& info) {
      return std::string(info.param.name);
    });

// Without --lang the report is in the user's display language: English for English, Japanese
// for any other.
TEST(BinaryWindowsTest, ReportFollowsTheDisplayLanguage) {
  const bool english = PRIMARYLANGID(GetUserDefaultUILanguage()) == LANG_ENGLISH;
  const auto run = RunBinary({"--size", "M12", "--plate", "10", "--plate", "12"});
  ASSERT_EQ(run.status, 0u) << run.err;
  const auto lines = cli_test::Lines(run.out);
  ASSERT_FALSE(lines.empty());
  EXPECT_EQ(lines.front(), english ? "Hex nut type 1" : "六角ナット１種の場合");
  EXPECT_EQ(cli_test::ValueAfterCaption(run.out, english ? "Minimum length" : "最小長さ"), "45.25");
}

}  // namespace
