// Which language the environment asks for: the same rule as the window's, so that boltlen and
// boltlen-calc always speak the same language on one desktop.

#include "rows/language.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace {

using rows::Language;

struct EnvironmentCase {
  const char* name;
  std::map<std::string, std::string> variables;  // the set ones; any other is unset
  Language expected;
};

void PrintTo(const EnvironmentCase& c, std::ostream* os) {
  *os << c.name;
}

class EnvironmentLanguageTest : public testing::TestWithParam<EnvironmentCase> {};

TEST_P(EnvironmentLanguageTest, FirstSetVariableDecides) {
  const EnvironmentCase& c = GetParam();
  const auto variable = [&](const char* name) -> const char* {
    const auto found = c.variables.find(name);
    return found == c.variables.end() ? nullptr : found->second.c_str();
  };
  EXPECT_EQ(rows::EnvironmentLanguage(variable), c.expected);
}

constexpr Language kEn = Language::kEnglish;
constexpr Language kJa = Language::kJapanese;

INSTANTIATE_TEST_SUITE_P(
    Rule, EnvironmentLanguageTest,
    testing::Values(
        EnvironmentCase{"NothingSet", {}, kJa},
        EnvironmentCase{"LangEnglish", {{"LANG", "en_US.UTF-8"}}, kEn},
        EnvironmentCase{"LangBritish", {{"LANG", "en_GB"}}, kEn},
        EnvironmentCase{"LangJapanese", {{"LANG", "ja_JP.UTF-8"}}, kJa},
        EnvironmentCase{"LangGerman", {{"LANG", "de_DE.UTF-8"}}, kJa},
        EnvironmentCase{"LangC", {{"LANG", "C"}}, kJa},
        EnvironmentCase{"LangCUtf8", {{"LANG", "C.UTF-8"}}, kJa},
        EnvironmentCase{"LangPosix", {{"LANG", "POSIX"}}, kJa},
        EnvironmentCase{
            "LcMessagesBeforeLang", {{"LC_MESSAGES", "ja_JP.UTF-8"}, {"LANG", "en_US.UTF-8"}}, kJa},
        EnvironmentCase{"LcMessagesEnglishOverJapaneseLang",
                        {{"LC_MESSAGES", "en_US.UTF-8"}, {"LANG", "ja_JP.UTF-8"}},
                        kEn},
        EnvironmentCase{"LcAllBeforeLcMessages",
                        {{"LC_ALL", "en_US.UTF-8"}, {"LC_MESSAGES", "ja_JP.UTF-8"}},
                        kEn},
        // A script that sets LC_ALL=C asks for the C locale: Japanese, even on an English desktop.
        EnvironmentCase{"LcAllCBeforeEnglishLang", {{"LC_ALL", "C"}, {"LANG", "en_US.UTF-8"}}, kJa},
        EnvironmentCase{
            "LanguageBeforeLcAll", {{"LANGUAGE", "en_GB:ja"}, {"LC_ALL", "ja_JP.UTF-8"}}, kEn},
        EnvironmentCase{
            "LanguageFirstEntryDecides", {{"LANGUAGE", "ja:en"}, {"LANG", "en_US.UTF-8"}}, kJa},
        EnvironmentCase{"LanguageSingleEnglish", {{"LANGUAGE", "en"}}, kEn},
        EnvironmentCase{"LanguageEmptyEntriesSkipped", {{"LANGUAGE", "::en_US:ja"}}, kEn},
        EnvironmentCase{"EmptyLanguageIsUnset", {{"LANGUAGE", ""}, {"LANG", "en_US.UTF-8"}}, kEn},
        EnvironmentCase{"OnlyColonsAreUnset", {{"LANGUAGE", ":"}, {"LANG", "en_US.UTF-8"}}, kEn},
        EnvironmentCase{"EmptyLcAllIsUnset",
                        {{"LC_ALL", ""}, {"LC_MESSAGES", ""}, {"LANG", "en_US.UTF-8"}},
                        kEn},
        EnvironmentCase{"AllEmpty",
                        {{"LANGUAGE", ""}, {"LC_ALL", ""}, {"LC_MESSAGES", ""}, {"LANG", ""}},
                        kJa}),
    [](const testing::TestParamInfo<EnvironmentCase>& info) {
      return std::string(info.param.name);
    });

TEST(LanguageNamedTest, TakesJaAndEnOnly) {
  EXPECT_EQ(rows::LanguageNamed("ja"), Language::kJapanese);
  EXPECT_EQ(rows::LanguageNamed("en"), Language::kEnglish);
  for (const char* other : {"", "xx", "EN", "en_US", "english", "jp", " en"})
    EXPECT_EQ(rows::LanguageNamed(other), std::nullopt) << other;
}

}  // namespace
