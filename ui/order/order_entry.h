#pragma once

// One row of the order list: a joint's inputs as a bolt list row gives them, and how many bolts
// of it to order. Empty texts take their defaults, as an empty cell of a bolt list does.

#include <QString>
#include <array>
#include <string>

#include "cli/joint_fields.h"

namespace ui {

struct OrderEntry {
  QString size;  // "M12"
  QString kind;  // a bolt list's kind name: "hex", "cap", "anchor", "tapped"
  QString plate1;
  QString plate2;
  QString plate3;
  QString flatWashers;
  QString flatWasherThickness;
  QString springWashers;
  QString springWasherThickness;
  QString material;  // a tapped hole's: "steel", "cast-iron", "aluminium"
  QString engagement;
  QString threadDepth;
  int quantity = 1;

  friend bool operator==(const OrderEntry&, const OrderEntry&) = default;
};

inline constexpr int kMinQuantity = 1;
inline constexpr int kMaxQuantity = 99999;

// The entry's inputs as UTF-8 texts, in the order of a bolt list's columns.
std::array<std::string, cli::kFieldCount> BoltListCells(const OrderEntry& entry);

}  // namespace ui
