#include "batch.h"

#include <algorithm>
#include <array>
#include <optional>
#include <string>

#include "batch_writer.h"
#include "csv_records.h"
#include "joint_fields.h"
#include "joint_result.h"

namespace cli {
namespace {

constexpr std::string_view kUtf8Bom = "\xEF\xBB\xBF";

class BatchRun final : public CsvRecordSink {
 public:
  BatchRun(std::ostream& out, std::ostream& err, Format format) : err_(err) {
    writer_ = format == Format::kJson ? MakeJsonBatchWriter(out) : MakeCsvBatchWriter(out);
  }

  bool Record(const CsvRecord& record) override {
    if (!headerRead_) return ReadHeader(record);
    Compute(record);
    return true;
  }

  // readAll: whether the input was read to its end.
  int Finish(bool readAll) {
    if (headerRefused_) return 2;
    if (!readAll) err_ << "boltlen-calc: --batch: reading the bolt list failed\n";
    if (!headerRead_) {
      if (readAll) err_ << "boltlen-calc: --batch: the bolt list is empty; it needs a header row\n";
      return 2;
    }
    if (!writer_->Finish()) {
      err_ << "boltlen-calc: the output could not be written\n";
      return 1;
    }
    return failedRows_ > 0 || !readAll ? 1 : 0;
  }

 private:
  // The header names the nine columns, in any order, each once.
  bool ReadHeader(const CsvRecord& record) {
    headerRead_ = true;
    std::string refusal;
    if (!record.problem.empty()) refusal = std::string(record.problem);
    std::array<bool, kFieldCount> seen{};
    for (std::size_t i = 0; i < record.cells.size() && refusal.empty(); ++i) {
      std::string_view name = record.cells[i];
      if (i == 0 && name.starts_with(kUtf8Bom)) name.remove_prefix(kUtf8Bom.size());
      const auto column = std::find(kInputColumns.begin(), kInputColumns.end(), name);
      if (column == kInputColumns.end()) {
        refusal = "unknown column '" + std::string(name) + "'";
      } else {
        const auto field = static_cast<std::size_t>(column - kInputColumns.begin());
        if (seen[field]) refusal = "column '" + std::string(name) + "' appears twice";
        seen[field] = true;
        fieldOfCell_[i] = field;
      }
    }
    if (refusal.empty() && record.cellCount != kFieldCount) {
      const auto missing = std::find(seen.begin(), seen.end(), false);
      refusal =
          missing != seen.end()
              ? "column '" + std::string(kInputColumns[missing - seen.begin()]) + "' is missing"
              : "the header has " + std::to_string(record.cellCount) + " columns";
    }
    if (refusal.empty()) return true;
    err_ << "boltlen-calc: --batch: line " << record.line << ": " << refusal
         << "; the header names size,kind,plate1,plate2,plate3,flat_washers,"
            "flat_washer_thickness,spring_washers,spring_washer_thickness\n";
    headerRefused_ = true;
    return false;
  }

  void Compute(const CsvRecord& record) {
    BatchRow row;
    row.line = record.line;
    const std::size_t kept = std::min(record.cells.size(), kFieldCount);
    for (std::size_t i = 0; i < kept; ++i) row.inputs[fieldOfCell_[i]] = record.cells[i];

    std::string error;
    if (!record.problem.empty()) {
      error = record.problem;
    } else if (record.cellCount != kFieldCount) {
      error = "wrong column count: " + std::to_string(record.cellCount) +
              " cells, the header has " + std::to_string(kFieldCount);
    } else {
      JointTexts texts;
      for (std::size_t i = 0; i < kFieldCount; ++i) {
        if (!row.inputs[i].empty()) texts[i] = row.inputs[i];  // an empty cell takes the default
      }
      const JointReading reading = ReadJoint(texts);
      if (reading.error) {
        error = std::string(kInputColumns[static_cast<std::size_t>(reading.error->field)]) + ": " +
                reading.error->reason;
      } else {
        result_ = ComputeJointResult(reading.inputs);
        row.result = &result_;
      }
    }

    if (!error.empty()) {
      ++failedRows_;
      err_ << "boltlen-calc: line " << record.line << ": " << error << '\n';
      row.error = error;
    }
    writer_->Row(row);
  }

  std::ostream& err_;
  std::unique_ptr<BatchWriter> writer_;
  std::array<std::size_t, kMaxKeptCells> fieldOfCell_{};
  bool headerRead_ = false;
  bool headerRefused_ = false;
  std::size_t failedRows_ = 0;
  JointResult result_;  // reused, so its texts keep their capacity from row to row
};

}  // namespace

int RunBatch(std::istream& in, std::ostream& out, std::ostream& err, Format format) {
  BatchRun run(out, err, format);
  const bool readAll = ReadCsvRecords(in, run);
  return run.Finish(readAll);
}

}  // namespace cli
