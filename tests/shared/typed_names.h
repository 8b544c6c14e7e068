#pragma once

// Sizes, kinds and materials as people type them, and what each names: the window's size list
// and boltlen-calc (its options and a bolt list's cells) accept and refuse exactly these.

#include <array>
#include <ostream>

namespace typed_names {

enum class What { kSize, kKind, kMaterial };

struct Spelling {
  const char* name;  // letters, digits and underscores: it names a test
  What what;
  const char* typed;
  const char* names;  // the plain name it stands for; nullptr when it names nothing

  friend void PrintTo(const Spelling& s, std::ostream* os) { *os << s.name; }
};

inline constexpr std::array<Spelling, 30> kSpellings{{
    {"SizeName", What::kSize, "M12", "M12"},
    {"SizeLowerCaseM", What::kSize, "m12", "M12"},
    {"SizeDigitsAlone", What::kSize, "12", "M12"},
    {"SizeFullWidth", What::kSize, "Ｍ１２", "M12"},
    {"SizeFullWidthLowerCaseM", What::kSize, "ｍ１６", "M16"},
    {"SizeFullWidthDigitsAlone", What::kSize, "２０", "M20"},
    {"SizeBlanksAround", What::kSize, " M8 ", "M8"},
    {"SizeIdeographicSpacesAround", What::kSize, "　Ｍ２４　", "M24"},
    {"SizeNotInTheList", What::kSize, "M14", nullptr},
    {"SizeOnTheWay", What::kSize, "M1", nullptr},
    {"SizeLeadingZero", What::kSize, "M012", nullptr},
    {"SizeBlankInside", What::kSize, "M 12", nullptr},
    {"SizeWithUnit", What::kSize, "M12mm", nullptr},
    {"KindName", What::kKind, "hex", "hex"},
    {"KindUpperCase", What::kKind, "HEX", "hex"},
    {"KindMixedCase", What::kKind, "Cap", "cap"},
    {"KindFullWidth", What::kKind, "ａｎｃｈｏｒ", "anchor"},
    {"KindFullWidthUpperCase", What::kKind, "ＴＡＰＰＥＤ", "tapped"},
    {"KindIdeographicSpacesAround", What::kKind, "　hex　", "hex"},
    {"KindOtherWord", What::kKind, "nut", nullptr},
    {"KindBlankInside", What::kKind, "he x", nullptr},
    {"KindJapanese", What::kKind, "六角ナット", nullptr},
    {"MaterialName", What::kMaterial, "cast-iron", "cast-iron"},
    {"MaterialUpperCase", What::kMaterial, "STEEL", "steel"},
    {"MaterialMixedCase", What::kMaterial, "Aluminium", "aluminium"},
    {"MaterialFullWidthWithHyphen", What::kMaterial, "ｃａｓｔ－ｉｒｏｎ", "cast-iron"},
    {"MaterialBlanksAround", What::kMaterial, " aluminium ", "aluminium"},
    {"MaterialNoHyphen", What::kMaterial, "castiron", nullptr},
    {"MaterialAmericanSpelling", What::kMaterial, "aluminum", nullptr},
    {"MaterialJapanese", What::kMaterial, "鋼", nullptr},
}};

}  // namespace typed_names
