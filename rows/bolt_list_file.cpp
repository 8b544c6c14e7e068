#include "bolt_list_file.h"

#include <sstream>

#include "bolt_list_columns.h"
#include "csv_records.h"
#include "translation.h"

namespace rows {
namespace {

class ListReader final : public CsvRecordSink {
 public:
  explicit ListReader(Language language) : language_(language) {}

  bool Record(const CsvRecord& record) override {
    if (!columns_) return ReadHeader(record);
    ListedJoint& joint = reading_.joints.emplace_back();
    joint.line = record.line;
    const auto cellAt = [&](std::size_t cell) {
      return cell < record.cells.size() ? record.cells[cell] : std::string_view();
    };
    std::array<std::string_view, kFieldCount> inputs;
    for (std::size_t field = 0; field < kFieldCount; ++field) {
      inputs[field] = cellAt(columns_->cellOfField[field]);
      joint.cells[field] = inputs[field];
    }
    std::optional<std::string_view> quantity;
    if (columns_->quantityCell) {
      quantity = cellAt(*columns_->quantityCell);
      joint.quantity = std::string(*quantity);
    }
    if (const auto problem = ProblemOfLine(record.problem, record.unquoted, inputs, quantity,
                                           record.cellCount, columns_->headerColumns)) {
      joint.problem = problem->Text(Language::kEnglish);
    }
    return true;
  }

  ListReading Finish() && {
    if (!columns_ && !reading_.refusal) reading_.refusal = Message(language_, kEmptyList);
    return std::move(reading_);
  }

 private:
  bool ReadHeader(const CsvRecord& record) {
    HeaderReading header = ReadListHeader(record, language_);
    if (!header.refusal.empty()) {
      reading_.refusal = std::move(header.refusal);
      return false;
    }
    columns_ = header.columns;
    return true;
  }

  Language language_;
  std::optional<ListColumns> columns_;  // set once the header is accepted
  ListReading reading_;
};

}  // namespace

ListReading ReadBoltListText(std::string_view bytes, Language language) {
  std::istringstream in{std::string(bytes)};
  ListReader reader(language);
  // Text in memory is always read to its end.
  ReadCsvRecords(in, reader);
  return std::move(reader).Finish();
}

}  // namespace rows
