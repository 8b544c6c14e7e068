#pragma once

// The nine metric coarse sizes the program knows, and loading one of them into the state.

#include <array>
#include <cstddef>
#include <optional>
#include <string_view>

#include "calculation_state.h"

namespace calc {

struct SizeRow {
  std::string_view text;  // the entry shown in the size list
  double Boltd;
  double NPICH;
  double HATU;
  double SATU;
  double NATU;
  double HNATU;
  double CNATU;  // -1: no cut anchor exists for this size
};

// List position equals the index of the row.
inline constexpr std::array<SizeRow, 9> kSizeTable{{
    {"M4", 4, 0.7, 0.8, 1, 3.2, 5, -1},
    {"M5", 5, 0.8, 1, 1.3, 4, 6, -1},
    {"M6", 6, 1, 1.6, 1.5, 5, 8, 9},
    {"M8", 8, 1.25, 1.6, 2, 6.5, 11, 12},
    {"M10", 10, 1.5, 2, 2.5, 8, 13.5, 14},
    {"M12", 12, 1.75, 2.5, 3, 10, 15, 20},
    {"M16", 16, 2, 3, 4, 13, 20, 24},
    {"M20", 20, 2.5, 3, 5.1, 16, 24.5, 31},
    {"M24", 24, 3, 4, 5.9, 19, 30, 55},
}};

// The row a size name stands for: "M12", or "m12", which is as clear. Any other text, blanks
// included, names no row.
std::optional<std::size_t> SizeIndexNamed(std::string_view name);

// The row a typed size names, in the size list and in boltlen-calc alike: its name with or
// without the M, in either case and either width, blanks around ("M12", "m12", " 12 ", "Ｍ１２",
// "　１２"; FoldedName). Only a whole name counts: "M1" and "1" on the way to "M12" name no row,
// nor does "M012".
std::optional<std::size_t> SizeIndexTyped(std::string_view typed);

// Loads the row named by the size index text into the seven size members, all together. Only the
// exact texts "0" to "8" name a row; any other text ("", "-1", "05") changes nothing. Returns the
// index of the row it loaded.
std::optional<std::size_t> SUNPOU(std::string_view indexText, CalculationState& state);

}  // namespace calc
