#include "order_entry.h"

namespace ui {

std::array<std::string, cli::kFieldCount> BoltListCells(const OrderEntry& entry) {
  const std::array<const QString*, cli::kFieldCount> texts{&entry.size,
                                                           &entry.kind,
                                                           &entry.plate1,
                                                           &entry.plate2,
                                                           &entry.plate3,
                                                           &entry.flatWashers,
                                                           &entry.flatWasherThickness,
                                                           &entry.springWashers,
                                                           &entry.springWasherThickness,
                                                           &entry.material,
                                                           &entry.engagement,
                                                           &entry.threadDepth};
  std::array<std::string, cli::kFieldCount> cells;
  for (std::size_t field = 0; field < cli::kFieldCount; ++field) {
    cells[field] = texts[field]->toStdString();
  }
  return cells;
}

QString QuantityCell(const OrderEntry& entry) {
  return entry.unreadQuantity.isEmpty() ? QString::number(entry.quantity) : entry.unreadQuantity;
}

}  // namespace ui
