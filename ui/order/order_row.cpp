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
  const auto cells = BoltListCells(entry);
  cli::JointTexts texts;
  for (std::size_t field = 0; field < cli::kFieldCount; ++field) {
    texts[field] =
        cells[field].empty() ? std::nullopt : std::optional<std::string_view>(cells[field]);
  }
  OrderRow row;
  if (const auto refusal = cli::ComputeRow(texts, row.result)) {
    row.error = QString::fromStdString(refusal->Text(cli::Language::kEnglish));
  } else {
    row.computed = true;
  }
  return row;
}

}  // namespace ui
