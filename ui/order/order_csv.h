#pragma once

// The order list as a file: exactly what boltlen-calc --batch writes for its joints, with the
// quantity as one more column, so that boltlen-calc reads the file back to the same rows and the
// window opens it again. The Excel form is the same with a byte order mark first, as
// boltlen-calc --format excel writes it.

#include <QByteArray>
#include <QString>
#include <span>
#include <vector>

#include "order_list_model.h"

namespace ui {

enum class OrderFileForm { kCsv, kExcel };

// Far larger than any list a user builds by hand; a larger file is refused before it is read.
inline constexpr qint64 kMostOrderListBytes = 256 * 1024 * 1024;

QByteArray OrderListCsv(std::span<const OrderLine> lines, OrderFileForm form = OrderFileForm::kCsv);

// A list read back from a file's bytes: its entries, every line that does not read kept as an
// input error with its reason; or, when the bytes are not a bolt list, why not, in the window's
// language, and no entries.
struct OrderFileReading {
  std::vector<OrderEntry> entries;
  QString refusal;
};
OrderFileReading ReadOrderList(const QByteArray& bytes);

}  // namespace ui
