#include "order_csv.h"

#include <algorithm>
#include <array>
#include <string>

#include "rows/batch_writer.h"
#include "rows/bolt_list_file.h"
#include "rows/csv_records.h"
#include "ui/toolkit/picture_language.h"
#include "ui/toolkit/text.h"

namespace ui {
namespace {

rows::Language WindowLanguage() {
  return toolkit::WindowsInEnglish() ? rows::Language::kEnglish : rows::Language::kJapanese;
}

}  // namespace

QByteArray OrderListCsv(std::span<const OrderLine> lines, OrderFileForm form) {
  // Every input column, the tapped hole's too, so that any kind reads back; the strength class
  // only when a row has one, so that a list without is the file it always was; the quantity
  // last.
  const bool excel = form == OrderFileForm::kExcel;
  const bool anyStrength = std::any_of(lines.begin(), lines.end(), [](const OrderLine& line) {
    return !line.entry.strength.isEmpty();
  });
  const auto format =
      rows::MakeCsvFormat(anyStrength ? rows::kFieldCount : rows::kFieldsBeforeStrength,
                          excel ? rows::CsvCells::kForExcel : rows::CsvCells::kPlain,
                          rows::QuantityColumn::kAfterError);
  std::string out;
  // Excel reads a CSV file as UTF-8 only after this mark; without it, in the ANSI code page.
  if (excel) out += rows::kUtf8ByteOrderMark;
  out += format->Opening();
  for (std::size_t index = 0; index < lines.size(); ++index) {
    const OrderLine& line = lines[index];
    const auto cells = BoltListCells(line.entry);
    const std::string error = line.row.error.toStdString();
    const std::string quantity = QuantityCell(line.entry).toStdString();
    rows::BatchRow row;
    // The header is line 1, so each row's number is the line it stands on, as boltlen-calc
    // numbers it when it reads the file.
    row.line = index + 2;
    std::copy(cells.begin(), cells.end(), row.inputs.begin());
    row.quantity = quantity;
    if (line.row.computed) {
      row.result = &line.row.result;
    } else {
      row.error = error;
    }
    format->AppendRow(out, row, index == 0);
  }
  return QByteArray::fromStdString(out);
}

OrderFileReading ReadOrderList(const QByteArray& bytes) {
  const rows::ListReading reading = rows::ReadBoltListText(
      std::string_view(bytes.constData(), std::size_t(bytes.size())), WindowLanguage());
  OrderFileReading result;
  if (reading.refusal) {
    result.refusal = toolkit::FromUtf8(*reading.refusal);
    return result;
  }
  result.entries.reserve(reading.joints.size());
  for (const rows::ListedJoint& joint : reading.joints) {
    OrderEntry entry = EntryOfCells(joint.cells);
    if (joint.quantity) {
      if (const auto quantity = rows::QuantityValue(*joint.quantity)) {
        entry.quantity = *quantity;
      } else {
        entry.unreadQuantity = toolkit::FromUtf8(*joint.quantity);
      }
    }
    entry.lineProblem = toolkit::FromUtf8(joint.problem);
    result.entries.push_back(std::move(entry));
  }
  return result;
}

}  // namespace ui
