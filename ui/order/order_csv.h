#pragma once

// The order list as a file: exactly what boltlen-calc --batch writes for its joints, with the
// quantity as one more column, so that boltlen-calc reads the file back to the same rows.

#include <QByteArray>
#include <span>

#include "order_entry.h"

namespace ui {

QByteArray OrderListCsv(std::span<const OrderEntry> entries);

}  // namespace ui
