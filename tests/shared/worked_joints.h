#pragma once

// Joints worked out by hand, shared by the tests of the calculation, the joint, the command line
// and the window, so that the four agree on every result. Each test enters the inputs its own way
// (field texts, joint inputs, options, clicks and typing) and reads the same expected texts.

#include <array>
#include <cstddef>
#include <cstdint>
#include <ostream>
#include <string_view>

#include "calc/calculation_state.h"
#include "calc/size_table.h"

namespace worked_joints {

// Texts as typed; nullptr leaves the window's text (the kind's count, the size's thickness).
struct Washers {
  const char* flatCount = nullptr;
  const char* flatThickness = nullptr;
  const char* springCount = nullptr;
  const char* springThickness = nullptr;
};

// The results as the window shows them; an empty text is a result the window leaves empty.
struct Results {
  const char* total;
  const char* flatTotal;
  const char* springTotal;
  const char* washerTotal;
  const char* l1;
  const char* l2;
  const char* l3;
  const char* min;
  const char* max;
};

struct WorkedJoint {
  const char* name;  // letters and digits only: it names a test
  const char* size;  // as in the size list
  std::int16_t kind;
  std::array<const char*, 3> plates;  // "" for a plate not typed
  Washers washers;
  Results expected;
  bool noAnchor = false;  // the size has no cut anchor: the message instead of the lengths

  friend void PrintTo(const WorkedJoint& joint, std::ostream* os) { *os << joint.name; }
};

using calc::kCapNut;
using calc::kCutAnchor;
using calc::kHexNut;

// Hex nut: L3 = 3 pitches + nut, minimum L1 + L3, maximum L1 + nut + 2 d + 10 pitches.
// Cap nut: minimum L1 + 3 pitches, maximum L1 + cap nut depth.
// Cut anchor: minimum L1 + 6 pitches, maximum L1 + anchor thread + 10 pitches.
inline constexpr std::array<WorkedJoint, 12> kWorkedJoints{{
    {"M12HexNutPlates10And12",
     "M12",
     kHexNut,
     {"10", "12", ""},
     {},
     {"22", "5", "3", "8", "30", "10", "15.25", "45.25", "81.5"}},
    {"M12CapNutPlates10And12",
     "M12",
     kCapNut,
     {"10", "12", ""},
     {},
     {"22", "5", "3", "8", "30", "10", "15", "35.25", "45"}},
    {"M12CutAnchorTakesOneFlatWasher",
     "M12",
     kCutAnchor,
     {"10", "12", ""},
     {},
     {"22", "2.5", "3", "5.5", "27.5", "20", "37.5", "38", "65"}},
    {"M24CutAnchorPlate20InTheThirdField",
     "M24",
     kCutAnchor,
     {"", "", "20"},
     {},
     {"20", "4", "5.9", "9.9", "29.9", "55", "85", "47.9", "114.9"}},
    {"M8CapNutPlate6",
     "M8",
     kCapNut,
     {"6", "", ""},
     {},
     {"6", "3.2", "2", "5.2", "11.2", "6.5", "11", "14.95", "22.2"}},
    {"M4HexNutPlate3_2",
     "M4",
     kHexNut,
     {"3.2", "", ""},
     {},
     {"3.2", "1.6", "1", "2.6", "5.8", "3.2", "5.3", "11.1", "24"}},
    {"M16ThreePlatesAndEveryWasherGiven",
     "M16",
     kHexNut,
     {"9", "12", "16"},
     {"1", "3.2", "2", "4.1"},
     {"37", "3.2", "8.2", "11.4", "48.4", "13", "19", "67.4", "113.4"}},
    // 3 x 1.3 shows as 3.9, not 3.9000000000000004.
    {"M5ThreeSpringWashersShowRounded",
     "M5",
     kHexNut,
     {"", "", ""},
     {nullptr, nullptr, "3"},
     {"0", "2", "3.9", "5.9", "5.9", "4", "6.4", "12.3", "27.9"}},
    {"GivenFlatWasherThicknessReplacesTheSizes",
     "M12",
     kHexNut,
     {"10", "12", ""},
     {nullptr, "3"},
     {"22", "6", "3", "9", "31", "10", "15.25", "46.25", "82.5"}},
    {"NoFlatWasherUnderTheCutAnchor",
     "M12",
     kCutAnchor,
     {"10", "12", ""},
     {"0"},
     {"22", "0", "3", "3", "25", "20", "37.5", "35.5", "62.5"}},
    // No cut anchor exists for M4 and M5: the message, no lengths, the totals all the same.
    {"M4CutAnchorHasNone",
     "M4",
     kCutAnchor,
     {"3.2", "", ""},
     {},
     {"3.2", "0.8", "1", "1.8", "5", "", "", "", ""},
     true},
    {"M5CutAnchorHasNone",
     "M5",
     kCutAnchor,
     {"10", "", ""},
     {},
     {"10", "1", "1.3", "2.3", "12.3", "", "", "", ""},
     true},
}};

inline constexpr std::string_view kNoAnchorMessage = "このサイズのカットアンカーはありません。";

// The row of the size in the size table.
inline std::size_t SizeRow(std::string_view size) {
  for (std::size_t row = 0; row < calc::kSizeTable.size(); ++row) {
    if (calc::kSizeTable[row].text == size) return row;
  }
  return calc::kSizeTable.size();
}

// The name --kind and a bolt list's kind column take for the kind.
inline const char* KindOption(std::int16_t kind) {
  switch (kind) {
    case kHexNut:
      return "hex";
    case kCapNut:
      return "cap";
    case kCutAnchor:
      return "anchor";
  }
  return "";
}

}  // namespace worked_joints
