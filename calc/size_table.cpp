#include "size_table.h"

#include <string>

#include "number_characters.h"
#include "typed_names.h"

namespace calc {
namespace {

std::optional<std::size_t> IndexForIndexText(std::string_view indexText) {
  // "05", " 5" or "5.0" are not what the size list writes.
  if (indexText.size() != 1 || indexText[0] < '0') return std::nullopt;
  const auto index = static_cast<std::size_t>(indexText[0] - '0');
  if (index >= kSizeTable.size()) return std::nullopt;
  return index;
}

}  // namespace

std::optional<std::size_t> SizeIndexNamed(std::string_view name) {
  for (std::size_t index = 0; index < kSizeTable.size(); ++index) {
    const std::string_view size = kSizeTable[index].text;
    if (name.size() == size.size() && (name[0] == 'M' || name[0] == 'm') &&
        name.substr(1) == size.substr(1))
      return index;
  }
  return std::nullopt;
}

std::optional<std::size_t> SizeIndexTyped(std::string_view typed) {
  // Nearly every size a list gives is a plain name: it is found without folding.
  if (const auto plain = SizeIndexNamed(typed)) return plain;
  const std::string folded = FoldedName(typed);
  std::string_view name = folded;
  if (name.starts_with('m')) name.remove_prefix(1);
  for (std::size_t index = 0; index < kSizeTable.size(); ++index) {
    if (name == kSizeTable[index].text.substr(1)) return index;
  }
  return std::nullopt;
}

std::optional<std::size_t> SUNPOU(std::string_view indexText, CalculationState& state) {
  const auto index = IndexForIndexText(indexText);
  if (!index) return std::nullopt;
  const SizeRow& row = kSizeTable[*index];
  state.Boltd = row.Boltd;
  state.HATU = row.HATU;
  state.SATU = row.SATU;
  state.NPICH = row.NPICH;
  state.NATU = row.NATU;
  state.HNATU = row.HNATU;
  state.CNATU = row.CNATU;
  return index;
}

}  // namespace calc
