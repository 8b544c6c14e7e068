#pragma once

// The bolt to order and the stock lengths that suit the joint, in the window's language: built
// once here for the tooltip of the minimum and maximum length and for the extension panel, so
// that both say the same.

#include <QString>
#include <cstddef>
#include <cstdint>
#include <optional>

#include "calc/keisan.h"
#include "calc/stock_lengths.h"

namespace ui {

struct StockLengthTexts {
  // "50 mm（全ねじ・半ねじ）": the bolt to order with its form; empty when none is in range.
  QString recommended;
  // "50、55（全ねじ・半ねじ）／60、65、70、80（全ねじ）": each run of one form followed by it.
  QString inRange;
  // With none in range: that no standard bolt fits, and the nearest that suit below and above.
  QString noneInRange;
  // "　袋ナットへのねじ込みが浅くなります" when the recommended bolt does not fill the cap nut.
  QString shortEngagement;
  bool empty() const { return recommended.isEmpty() && noneInRange.isEmpty(); }
};

// The lengths for a calculation's results: none before a size is chosen and while no minimum is
// shown.
std::optional<calc::StockLengths> StockLengthsShown(const calc::KeisanOutputs& out,
                                                    std::optional<std::size_t> sizeRow,
                                                    std::int16_t kind);

// Their texts; all empty without lengths.
StockLengthTexts StockLengthTextsFor(const std::optional<calc::StockLengths>& stock);

// "推奨：50 mm（全ねじ・半ねじ）　規格長さ：50、55（全ねじ・半ねじ）／60、65、70、80（全ねじ）":
// the tooltip of the minimum and the maximum length.
QString StockLengthsTip(const StockLengthTexts& texts);

}  // namespace ui
