#include "translation.h"

#include <algorithm>

#include "english_texts.h"

namespace cli {

// A few dozen texts, each looked up once per report: a scan is all it takes.
std::string_view EnglishText(std::string_view context, std::string_view text) {
  const auto found = std::find_if(
      kEnglishTexts.begin(), kEnglishTexts.end(),
      [&](const EnglishEntry& entry) { return entry.source == text && entry.context == context; });
  return found == kEnglishTexts.end() ? text : found->english;
}

std::string_view Translated(Language language, std::string_view context, std::string_view text) {
  return language == Language::kEnglish ? EnglishText(context, text) : text;
}

}  // namespace cli
