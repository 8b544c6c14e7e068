#include "system_reason.h"

#include <array>
#include <cerrno>
#include <cstring>
#include <string_view>
#include <utility>

#include "calc/translatable.h"
#include "rows/echoed_value.h"
#include "rows/translation.h"

namespace cli {
namespace {

// What a user who gave a file name is most likely to meet.
constexpr std::array<std::pair<int, std::string_view>, 7> kReasons{{
    {ENOENT, BOLTLEN_TEXT("boltlen-calc/messages", "そのようなファイルはありません。")},
    {EISDIR, BOLTLEN_TEXT("boltlen-calc/messages", "ディレクトリです。")},
    {EACCES, BOLTLEN_TEXT("boltlen-calc/messages", "読み取りの権限がありません。")},
    {EPERM, BOLTLEN_TEXT("boltlen-calc/messages", "読み取りの権限がありません。")},
    {ENOTDIR,
     BOLTLEN_TEXT("boltlen-calc/messages", "パスの途中にディレクトリでないものがあります。")},
    {ENAMETOOLONG, BOLTLEN_TEXT("boltlen-calc/messages", "パスが長すぎます。")},
    {ELOOP, BOLTLEN_TEXT("boltlen-calc/messages", "シンボリックリンクの参照が多すぎます。")},
}};

}  // namespace

std::string SystemReason(int error, rows::Language language) {
  for (const auto& [known, reason] : kReasons) {
    if (known == error) return rows::Message(language, reason);
  }
  // The C library's text, in the C locale: English.
  return rows::EchoedValue(std::strerror(error));
}

}  // namespace cli
