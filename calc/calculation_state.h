#pragma once

// The numbers the calculation keeps between runs. Each member is a number or unset; unset counts
// as 0 in arithmetic and shows as empty text.

#include <cstdint>
#include <optional>

namespace calc {

struct CalculationState {
  std::optional<std::int16_t> NATTO;  // 1 hex nut type 1, 2 cap nut type 3, 3 cut anchor, 4 tapped
  std::optional<std::int16_t> HW;     // flat washer preset of the chosen kind
  std::optional<double> ATU;          // total clamped thickness
  std::optional<double> ATU1;
  std::optional<double> ATU2;
  std::optional<double> ATU3;
  // The seven size members are replaced together, as one row of the size table.
  std::optional<double> Boltd;     // nominal diameter
  std::optional<double> HATU;      // one flat washer
  std::optional<double> SATU;      // one spring washer
  std::optional<double> NATU;      // hex nut height
  std::optional<double> HNATU;     // cap nut depth
  std::optional<double> CNATU;     // cut anchor thread length, -1 when the size has no anchor
  std::optional<double> NPICH;     // coarse pitch
  std::optional<double> ATUBOLT1;  // grip length L1

  friend bool operator==(const CalculationState&, const CalculationState&) = default;
};

// The kind codes stored in NATTO.
inline constexpr std::int16_t kHexNut = 1;
inline constexpr std::int16_t kCapNut = 2;
inline constexpr std::int16_t kCutAnchor = 3;
// A bolt in a tapped hole: the window offers it in its extension panel, the command line and bolt
// lists as the kind "tapped".
inline constexpr std::int16_t kTappedHole = 4;

}  // namespace calc
