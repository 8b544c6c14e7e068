#include "order_row.h"

#include "cli/bolt_list_row.h"

namespace ui {

std::optional<int> OrderRow::Recommended() const {
  if (!computed || !result.stock) return std::nullopt;
  return result.stock->recommended;
}

calc::ThreadForm OrderRow::RecommendedForm() const {
  return Recommended() ? result.stock->recommendedForm : calc::ThreadForm::kNone;
}

OrderRow ComputeOrderRow(const OrderEntry& entry) {
  OrderRow row;
  if (!entry.lineProblem.isEmpty()) {
    row.error = entry.lineProblem;
    return row;
  }
  const auto cells = BoltListCells(entry);
  cli::JointTexts texts;
  for (std::size_t field = 0; field < cli::kFieldCount; ++field) {
    texts[field] =
        cells[field].empty() ? std::nullopt : std::optional<std::string_view>(cells[field]);
  }
  if (const auto refusal = cli::ComputeRow(texts, row.result)) {
    row.error = QString::fromStdString(refusal->Text(cli::Language::kEnglish));
  } else if (!entry.unreadQuantity.isEmpty()) {
    row.error = QString::fromStdString(
        cli::QuantityErrorText(entry.unreadQuantity.toStdString(), cli::Language::kEnglish));
  } else {
    row.computed = true;
  }
  return row;
}

}  // namespace ui
