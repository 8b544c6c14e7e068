// The table of English texts as the build writes it from a translation file: every character a
// translation can hold reaches the program byte for byte, from the contexts asked for only.

#include <gtest/gtest.h>

#include <string_view>
#include <tuple>
#include <vector>

#include "rows/english_texts.h"

namespace {

using Entry = std::tuple<std::string_view, std::string_view, std::string_view>;

// english_texts_fixture.ts, read by hand: the window's context and the vanished text are left
// out, the text written but not marked done is taken, as lrelease takes it.
TEST(EnglishTextsTableTest, HoldsTheFixturesTextsExactly) {
  std::vector<Entry> entries;
  for (const rows::EnglishEntry& entry : rows::kEnglishTexts)
    entries.emplace_back(entry.context, entry.source, entry.english);
  const std::vector<Entry> expected{
      {"tool/report", "記号", "C:\\path\\x41 \"quoted\" ?\?= 'a' & <b>"},
      {"tool/report", "二行\n  の文", "  two\n  lines  "},
      {"tool/report", "タブ\t区切り", "tab\tseparated"},
      {"tool/report", "呼び径×%1（%2）", "%1 × diameter (%2)…"},
      {"tool/report", "書きかけ", "written, not yet marked done"},
      {"tool/help", "記号", "the same source in another context"},
      {"Exact", "正確", "exact"},
  };
  EXPECT_EQ(entries, expected);
}

}  // namespace
