#include "translation.h"

#include <algorithm>

#include "calc/translatable.h"
#include "english_texts.h"
#include "text.h"

namespace rows {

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

std::string Message(Language language, std::string_view pattern,
                    std::initializer_list<std::string_view> parts) {
  return calc::WithArguments(Translated(language, kMessagesContext, pattern), parts);
}

std::string ListOf(Language language, std::span<const std::string_view> names) {
  return Joined(
      names, Translated(language, kMessagesContext, BOLTLEN_TEXT("boltlen-calc/messages", "、")),
      Translated(language, kMessagesContext, BOLTLEN_TEXT("boltlen-calc/messages", " または ")));
}

}  // namespace rows
