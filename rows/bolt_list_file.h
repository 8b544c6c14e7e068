#pragma once

// A whole bolt list read at once, for the window's order list: a file it saved, or any list that
// boltlen-calc --batch reads, by the same reader and the same header rules. Each line is kept with
// its cells as given; computing them is the window's.

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "joint_fields.h"
#include "language.h"

namespace rows {

struct ListedJoint {
  std::size_t line = 0;                        // the line it stands on, 1 = header
  std::array<std::string, kFieldCount> cells;  // as given; empty where the list has no column
  std::optional<std::string> quantity;         // the quantity cell, when the list has that column
  // In English: why the line itself does not read (wrong number of cells, a CR in a cell, a
  // broken quote, too long), as --batch writes it in the row's error column; empty when fine.
  std::string problem;
};

struct ListReading {
  std::vector<ListedJoint> joints;  // every non-blank line after the header, none dropped
  // Why the text is not a bolt list (empty, header refused), in `language`, in the words
  // --batch prints after "boltlen-calc: "; joints then empty.
  std::optional<std::string> refusal;
};

// Reads a whole bolt list: boltlen-calc's own output (with or without quantity) or any list it
// reads as input; a byte order mark and CR LF line ends are read as --batch reads them.
ListReading ReadBoltListText(std::string_view bytes, Language language);

}  // namespace rows
