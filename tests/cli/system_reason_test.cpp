// The reason a file could not be opened, in the run's language for the reasons a user meets, and
// in the C library's words for the rest. As root a file without read permission opens all the
// same, so the permission's reason is checked here rather than through a file.

#include "cli/system_reason.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <string>

namespace {

struct ReasonCase {
  const char* name;
  int error;
  std::string japanese;
  std::string english;
};

void PrintTo(const ReasonCase& c, std::ostream* os) {
  *os << c.name;
}

class SystemReasonTest : public testing::TestWithParam<ReasonCase> {};

TEST_P(SystemReasonTest, InTheLanguageOfTheRun) {
  const ReasonCase& c = GetParam();
  EXPECT_EQ(cli::SystemReason(c.error, rows::Language::kJapanese), c.japanese);
  EXPECT_EQ(cli::SystemReason(c.error, rows::Language::kEnglish), c.english);
}

INSTANTIATE_TEST_SUITE_P(
    Reasons, SystemReasonTest,
    testing::Values(
        ReasonCase{"NoSuchFile", ENOENT, "そのようなファイルはありません。", "no such file"},
        ReasonCase{"Directory", EISDIR, "ディレクトリです。", "it is a directory"},
        ReasonCase{"NoPermission", EACCES, "読み取りの権限がありません。", "permission denied"},
        ReasonCase{"NotPermitted", EPERM, "読み取りの権限がありません。", "permission denied"},
        ReasonCase{"PathThroughAFile", ENOTDIR, "パスの途中にディレクトリでないものがあります。",
                   "a part of the path is not a directory"},
        ReasonCase{"NameTooLong", ENAMETOOLONG, "パスが長すぎます。", "the name is too long"},
        ReasonCase{"LinkLoop", ELOOP, "シンボリックリンクの参照が多すぎます。",
                   "too many levels of symbolic links"},
        // Anything else in the C library's words, the same in both.
        ReasonCase{"OtherInTheLibrarysWords", EIO, std::strerror(EIO), std::strerror(EIO)}),
    [](const testing::TestParamInfo<ReasonCase>& info) { return std::string(info.param.name); });

}  // namespace
