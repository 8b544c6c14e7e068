#pragma once

// The order list printed as a calculation sheet: a title, the date, every joint with its inputs
// and results, the bolt to order and its quantity, then the order itself, the quantities summed
// by size and length. In the language of the window.

#include <QDate>
#include <QString>
#include <memory>
#include <span>

#include "order_entry.h"

class QTextDocument;

namespace ui {

struct OrderRow;

std::unique_ptr<QTextDocument> OrderSheet(std::span<const OrderEntry> entries, QDate date);

// How the table and the sheet name a joint's kind and its bolt to order.
QString KindCaption(const OrderEntry& entry);
QString PlatesText(const OrderEntry& entry);
// "M12×50 全ねじ"; a dash when the joint has no length to order.
QString BoltToOrder(const OrderEntry& entry, const OrderRow& row);

}  // namespace ui
