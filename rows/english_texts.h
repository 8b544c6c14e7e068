#pragma once

// The English of the texts the command line shows, as translations/boltlen_en.ts gives it. The
// table is written from that file at build time (rows/english_texts.py), so the command line
// needs no Qt to read it.

#include <span>
#include <string_view>

namespace rows {

struct EnglishEntry {
  std::string_view context;
  std::string_view source;  // the Japanese original, as marked in the code
  std::string_view english;
};

extern const std::span<const EnglishEntry> kEnglishTexts;

}  // namespace rows
