#pragma once

// The bolt lengths one can buy, and which of them fit a joint's minimum and maximum length.

#include <array>
#include <cstddef>
#include <optional>
#include <span>

#include "keisan.h"

namespace calc {

// Preferred nominal lengths in mm: up to 200 those of ISO 4017 / JIS B 1180 (hexagon head
// screws, threaded to the head), above 200 those of ISO 4014 (hexagon head bolts, part-threaded),
// 220 to 500 in steps of 20. Shortest first.
inline constexpr std::array<int, 46> kPreferredLengths{
    2,   3,   4,   5,   6,   8,   10,  12,  16,  20,  25,  30,  35,  40,  45,  50,
    55,  60,  65,  70,  80,  90,  100, 110, 120, 130, 140, 150, 160, 180, 200, 220,
    240, 260, 280, 300, 320, 340, 360, 380, 400, 420, 440, 460, 480, 500};

// The lengths that ISO 4017 / JIS B 1180 usually stock fully threaded, per row of the size table
// (M4 to M24). A length outside its size's range is part-threaded or made to order.
struct LengthRange {
  int shortest;
  int longest;
};
inline constexpr std::array<LengthRange, 9> kFullyThreadedRanges{{
    {6, 40},    // M4
    {8, 50},    // M5
    {12, 60},   // M6
    {16, 80},   // M8
    {20, 100},  // M10
    {25, 120},  // M12
    {30, 150},  // M16
    {40, 160},  // M20
    {50, 180},  // M24
}};

struct StockLengths {
  // Every preferred length L with minimum <= L <= maximum, shortest first; a view into
  // kPreferredLengths, so a query allocates nothing.
  std::span<const int> inRange;
  // The shortest length in range: the bolt to order.
  std::optional<int> recommended;
  // Only when no preferred length lies in the range: the shortest one above the minimum, unset
  // when even the longest preferred length is too short.
  std::optional<int> shortestAboveMinimum;
  LengthRange fullyThreaded{};

  bool IsFullyThreaded(int length) const {
    return length >= fullyThreaded.shortest && length <= fullyThreaded.longest;
  }
};

// The preferred lengths for a joint of the size in row sizeIndex (0 to 8). A minimum or maximum
// that is not finite finds nothing.
StockLengths StockLengthsFor(double minimum, double maximum, std::size_t sizeIndex);

// The shortest preferred length at or above the minimum, for a joint with no maximum: it is the
// one length in range and the one recommended. Nothing when even the longest is too short.
StockLengths StockLengthsAbove(double minimum, std::size_t sizeIndex);

// For a calculation's results, reading the minimum and maximum as shown; a minimum shown without
// a maximum has no upper bound. No result while no minimum is shown (no size chosen yet, no cut
// anchor for the size, a washer field that does not read) or when sizeIndex names no row.
std::optional<StockLengths> StockLengthsFor(const KeisanOutputs& outputs, std::size_t sizeIndex);

}  // namespace calc
