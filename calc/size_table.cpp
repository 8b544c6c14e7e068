#include "size_table.h"

namespace calc {

std::optional<SizeRow> SizeRowForIndexText(std::string_view indexText) {
  // Only the exact texts "0" to "8" name a row: "05", " 5" or "5.0" do not.
  if (indexText.size() != 1 || indexText[0] < '0') return std::nullopt;
  const auto index = static_cast<std::size_t>(indexText[0] - '0');
  if (index >= kSizeTable.size()) return std::nullopt;
  return kSizeTable[index];
}

std::optional<SizeRow> SizeRowForSizeText(std::string_view sizeText) {
  for (const SizeRow& row : kSizeTable) {
    if (row.text == sizeText) return row;
  }
  return std::nullopt;
}

bool SUNPOU(std::string_view indexText, CalculationState& state) {
  const auto row = SizeRowForIndexText(indexText);
  if (!row) return false;
  state.Boltd = row->Boltd;
  state.HATU = row->HATU;
  state.SATU = row->SATU;
  state.NPICH = row->NPICH;
  state.NATU = row->NATU;
  state.HNATU = row->HNATU;
  state.CNATU = row->CNATU;
  return true;
}

}  // namespace calc
