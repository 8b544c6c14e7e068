#include "order_csv.h"

#include <algorithm>
#include <array>
#include <string>

#include "cli/batch_writer.h"
#include "cli/bolt_list_row.h"

namespace ui {

QByteArray OrderListCsv(std::span<const OrderEntry> entries) {
  // Every input column, the tapped hole's too, so that any kind reads back.
  const auto format = cli::MakeCsvFormat(cli::kFieldCount);
  std::string out(format->Opening());
  // The quantity goes before each line's end; the writer ends every line with a line feed.
  const auto addCell = [&out](std::string_view cell) {
    out.pop_back();
    out += ',';
    out += cell;
    out += '\n';
  };
  addCell(cli::kQuantityColumn);
  for (std::size_t index = 0; index < entries.size(); ++index) {
    const auto cells = BoltListCells(entries[index]);
    std::array<std::string_view, cli::kFieldCount> views;
    std::copy(cells.begin(), cells.end(), views.begin());
    // The header is line 1, so each row's number is the line it stands on, as boltlen-calc
    // numbers it when it reads the file.
    cli::AppendComputedRow(out, *format, index + 2, views, index == 0);
    addCell(std::to_string(entries[index].quantity));
  }
  return QByteArray::fromStdString(out);
}

}  // namespace ui
