#pragma once

// The fastening kinds: what the window writes beside the results for each, the washers it
// presets, and the name the command line and bolt lists know it by. The window and the command
// line both read this table, so their captions agree character for character.

#include <array>
#include <cstdint>
#include <string_view>

#include "calculation_state.h"
#include "translatable.h"

namespace calc {

// The washer counts a kind presets: two flat washers under either nut, one under the cut anchor,
// and always one spring washer.
struct WasherPresets {
  std::int16_t flatWashers;
  std::int16_t springWashers;
};

struct FasteningKind {
  std::int16_t NATTO;     // the kind code the calculation reads
  std::string_view name;  // on the command line and in bolt lists: "hex"
  std::string_view Labeltype;
  std::string_view Labelsaishou;  // how the minimum length is found
  std::string_view Labelsaidai;   // how the maximum length is found
  std::string_view Labelboltl2;
  std::string_view Labelboltl3;
  // The order list's and its sheet's short name; a tapped hole's names its material as %1.
  std::string_view shortName;
  WasherPresets presets;
};

// The context of the captions marked below, for looking them up.
inline constexpr std::string_view kFasteningKindsContext = "FasteningKinds";

// The captions keep the blanks the window lays them out with. A tapped hole explains its lengths
// by its material and depth (tapped_hole.h).
inline constexpr std::array<FasteningKind, 4> kFasteningKinds{{
    {kHexNut,
     "hex",
     BOLTLEN_TEXT("FasteningKinds", "六角ナット１種の場合"),
     BOLTLEN_TEXT("FasteningKinds", "最小長さ：余長を3山で計算"),
     BOLTLEN_TEXT("FasteningKinds", "最大長さ：とりあえずダブルナット＋10山で計算"),
     BOLTLEN_TEXT("FasteningKinds", "  L2 (mm)  ネジ部"),
     BOLTLEN_TEXT("FasteningKinds", "  L3 (mm)  最小"),
     BOLTLEN_TEXT("FasteningKinds", "六角ナット"),
     {2, 1}},
    {kCapNut,
     "cap",
     BOLTLEN_TEXT("FasteningKinds", " 六角袋ナット  ３形の場合"),
     BOLTLEN_TEXT("FasteningKinds", "最小長さ：ネジ部引掛りを3山で計算"),
     BOLTLEN_TEXT("FasteningKinds", "最大長さ：袋ナットの深さで決定"),
     BOLTLEN_TEXT("FasteningKinds", "  L2 (mm)  ネジ部"),
     BOLTLEN_TEXT("FasteningKinds", "  L3 (mm)  最大"),
     BOLTLEN_TEXT("FasteningKinds", "袋ナット"),
     {2, 1}},
    {kCutAnchor,
     "anchor",
     BOLTLEN_TEXT("FasteningKinds", "カットアンカーの場合"),
     BOLTLEN_TEXT("FasteningKinds", "最小長さ：ネジ部引掛りを6山で計算"),
     BOLTLEN_TEXT("FasteningKinds", "最大長さ：カットアンカーネジ長さ＋10山で計算"),
     BOLTLEN_TEXT("FasteningKinds", "  L2 (mm)  ネジ部"),
     BOLTLEN_TEXT("FasteningKinds", "  L3 (mm)  最大"),
     BOLTLEN_TEXT("FasteningKinds", "カットアンカー"),
     {1, 1}},
    {kTappedHole,
     "tapped",
     BOLTLEN_TEXT("FasteningKinds", "めねじ（タップ穴）の場合"),
     "",
     "",
     BOLTLEN_TEXT("FasteningKinds", "めねじ深さ"),
     BOLTLEN_TEXT("FasteningKinds", "ねじ込み長さ"),
     BOLTLEN_TEXT("FasteningKinds", "めねじ（%1）"),
     {1, 1}},
}};

// The kind with this code; the code must be one of the table's.
const FasteningKind& FasteningKindFor(std::int16_t NATTO);

// The kind with this name ("hex"), typed in either case and either width, blanks around
// (FoldedName); nullptr for any other text.
const FasteningKind* FasteningKindNamed(std::string_view name);

}  // namespace calc
