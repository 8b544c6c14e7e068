// The core's readers of typed names: each spelling names what the shared table says, and the
// fold behind them changes only the full-width forms, the case of ASCII letters and the blanks
// around.

#include "calc/typed_names.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "calc/fastening_kinds.h"
#include "calc/size_table.h"
#include "calc/tapped_hole.h"
#include "tests/shared/typed_names.h"

namespace {

using typed_names::What;

// The plain name the core reads the text as, or nothing.
std::optional<std::string_view> NameRead(const typed_names::Spelling& s) {
  switch (s.what) {
    case What::kSize:
      if (const auto row = calc::SizeIndexTyped(s.typed)) return calc::kSizeTable[*row].text;
      return std::nullopt;
    case What::kKind:
      if (const auto* kind = calc::FasteningKindNamed(s.typed)) return kind->name;
      return std::nullopt;
    case What::kMaterial:
      if (const auto* material = calc::TappedMaterialNamed(s.typed)) return material->name;
      return std::nullopt;
  }
  return std::nullopt;
}

class TypedNameTest : public testing::TestWithParam<typed_names::Spelling> {};

TEST_P(TypedNameTest, NamesWhatTheTableSays) {
  const typed_names::Spelling& s = GetParam();
  const auto read = NameRead(s);
  if (s.names) {
    EXPECT_EQ(read, std::string_view(s.names));
  } else {
    EXPECT_EQ(read, std::nullopt);
  }
}

INSTANTIATE_TEST_SUITE_P(Spellings, TypedNameTest, testing::ValuesIn(typed_names::kSpellings),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(FoldedNameTest, FoldsFullWidthAsciiCaseAndBlanksAround) {
  const std::vector<std::pair<std::string_view, std::string_view>> cases{
      {"", ""},
      {"  \t", ""},
      {"ＡＺａｚ０９", "azaz09"},
      {"！～", "!~"},  // both ends of the full-width forms
      {"－．＿", "-._"},
      {"　a　b　", "a b"},  // an ideographic space inside stays a blank
      {"Ｍ12", "m12"},
      {"鋼", "鋼"},              // other characters stay as they are
      {"ｶﾞ", "ｶﾞ"},              // half-width katakana (U+FF76, U+FF9E) are not ASCII forms
      {"\xEF\xBC", "\xEF\xBC"},  // a character cut short stays as it is
  };
  for (const auto& [typed, folded] : cases) EXPECT_EQ(calc::FoldedName(typed), folded) << typed;
}

}  // namespace
