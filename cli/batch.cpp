#include "batch.h"

#include <algorithm>
#include <array>
#include <exception>
#include <memory>
#include <optional>
#include <span>
#include <string>

#include "batch_blocks.h"
#include "batch_writer.h"
#include "csv_records.h"
#include "joint_fields.h"
#include "joint_result.h"
#include "text.h"

namespace cli {
namespace {

// Only a line feed ends a line, so a carriage return before anything else stays in its cell.
bool HoldsCarriageReturn(std::string_view cell) {
  return cell.find('\r') != std::string_view::npos;
}

constexpr std::array<std::size_t, kFieldCount> MissingColumns() {
  std::array<std::size_t, kFieldCount> cells{};
  cells.fill(kMaxKeptCells);
  return cells;
}

class BatchRun final : public CsvRecordSink {
 public:
  BatchRun(std::ostream& out, std::ostream& err, Format format, unsigned workers)
      : out_(out), err_(err), outputFormat_(format), workers_(workers) {}

  // Called from inside the CSV reader, which is C: nothing may be thrown through it, so a failure
  // stops the reading and is thrown again from Finish.
  bool Record(const CsvRecord& record) override {
    if (headerRefused_) return false;
    try {
      if (!pipeline_) return ReadHeader(record);
      Block& block = pipeline_->Filling();
      block.Add(record);
      if (block.Full()) pipeline_->Submit();
      return true;
    } catch (...) {
      failure_ = std::current_exception();
      return false;
    }
  }

  // readAll: whether the input was read to its end.
  int Finish(bool readAll) {
    if (failure_) std::rethrow_exception(failure_);
    if (headerRefused_) return 2;
    if (!readAll) err_ << "boltlen-calc: --batch: reading the bolt list failed\n";
    if (!pipeline_) {
      if (readAll) err_ << "boltlen-calc: --batch: the bolt list is empty; it needs a header row\n";
      return 2;
    }
    pipeline_->Finish();
    out_ << format_->Closing(anyRow_);
    out_.flush();
    if (!out_) {
      err_ << "boltlen-calc: the output could not be written\n";
      return 1;
    }
    return failedRows_ > 0 || !readAll ? 1 : 0;
  }

 private:
  // The header names the nine common columns and any of the tapped hole's three, in any order,
  // each once. Nothing is written before it is accepted.
  bool ReadHeader(const CsvRecord& record) {
    std::string refusal;
    // A carriage return first, as a file with CR-only line ends is one long line that may well
    // be too long as well.
    if (std::any_of(record.cells.begin(), record.cells.end(), HoldsCarriageReturn)) {
      refusal =
          "a carriage return inside the header line; lines end with LF or CR LF, and a "
          "file with CR-only line ends is not read";
    } else if (!record.problem.empty()) {
      refusal = std::string(record.problem);
    }
    std::array<bool, kFieldCount> seen{};
    for (std::size_t i = 0; i < record.cells.size() && refusal.empty(); ++i) {
      const std::string_view name = record.cells[i];
      const auto column = std::find(kColumnNames.begin(), kColumnNames.end(), name);
      if (column == kColumnNames.end()) {
        refusal = "unknown column " + Quoted(name);
      } else {
        const auto field = static_cast<std::size_t>(column - kColumnNames.begin());
        if (seen[field]) refusal = "column " + Quoted(name) + " appears twice";
        seen[field] = true;
        cellOfField_[field] = i;
      }
    }
    const auto common = seen.begin() + kCommonFieldCount;
    if (refusal.empty()) {
      const auto missing = std::find(seen.begin(), common, false);
      if (missing != common) {
        refusal = "column " + Quoted(kColumnNames[missing - seen.begin()]) + " is missing";
      } else if (record.cellCount != record.cells.size()) {
        refusal = "the header has " + std::to_string(record.cellCount) + " columns";
      }
    }
    if (!refusal.empty()) {
      err_ << "boltlen-calc: --batch: line " << record.line << ": " << refusal
           << "; the header names "
           << Joined(std::span(kColumnNames).first(kCommonFieldCount), ",", ",") << '\n';
      headerRefused_ = true;
      return false;
    }
    headerColumns_ = record.cellCount;
    // A list without the tapped hole's columns comes back exactly as it always has.
    const std::size_t echoed =
        std::find(common, seen.end(), true) == seen.end() ? kCommonFieldCount : kFieldCount;
    format_ = outputFormat_ == Format::kJson ? MakeJsonFormat(echoed) : MakeCsvFormat(echoed);
    echoesLines_ = headerColumns_ == echoed;
    for (std::size_t field = 0; field < echoed; ++field) {
      echoesLines_ = echoesLines_ && cellOfField_[field] == field;
    }
    out_ << format_->Opening();
    pipeline_.emplace([this](Block& block) { Compute(block); },
                      [this](Block& block) { Write(block); }, workers_);
    return true;
  }

  // Runs on a worker: reads only the column map and the format, both fixed by now.
  void Compute(Block& block) const {
    // Reused from row to row, each member set anew: made afresh, these few hundred bytes would
    // be cleared for every row.
    JointResult result;
    std::string error;
    BatchRow row;
    JointTexts texts;
    const auto& records = block.Records();
    for (std::size_t r = 0; r < records.size(); ++r) {
      const Block::Record& record = records[r];
      row.line = record.line;
      row.result = nullptr;
      row.error = {};
      const std::size_t kept = std::min<std::size_t>(record.keptCells, headerColumns_);
      for (std::size_t field = 0; field < kFieldCount; ++field) {
        const std::size_t cell = cellOfField_[field];
        const std::string_view input = cell < kept ? block.Cell(record, cell) : std::string_view();
        row.inputs[field] = input;
        // An empty cell: the default.
        texts[field] = input.empty() ? std::nullopt : std::optional(input);
      }

      error.clear();
      // A line split directly is known to hold no carriage return.
      const auto carriageReturn =
          record.unquoted ? row.inputs.end()
                          : std::find_if(row.inputs.begin(), row.inputs.end(), HoldsCarriageReturn);
      if (!record.problem.empty()) {
        error = record.problem;
      } else if (carriageReturn != row.inputs.end()) {
        const auto field = static_cast<std::size_t>(carriageReturn - row.inputs.begin());
        error = std::string(kColumnNames[field]) + ": " + Quoted(*carriageReturn) +
                " holds a carriage return; lines end with LF or CR LF";
      } else if (record.cellCount != headerColumns_) {
        error = "wrong column count: " + std::to_string(record.cellCount) +
                " cells, the header has " + std::to_string(headerColumns_);
      } else {
        const JointReading reading = ReadJoint(texts);
        if (reading.error) {
          error = std::string(kColumnNames[static_cast<std::size_t>(reading.error->field)]) + ": " +
                  reading.error->reason;
        } else {
          ComputeJointResult(reading.inputs, result);
          if (OutOfRange(reading.inputs, result.outputs)) {
            error = kOutOfRange;
          } else {
            row.result = &result;
          }
        }
      }

      row.inputsNeedNoQuotes = record.unquoted;
      // A plain line of the echoed columns in their order is its own echo.
      row.joinedInputs =
          echoesLines_ && record.unquoted && record.joined && record.cellCount == headerColumns_
              ? std::optional(block.Joined(record))
              : std::nullopt;
      if (!error.empty()) {
        ++block.failedRows;
        block.errors += "boltlen-calc: line " + std::to_string(record.line) + ": " + error + '\n';
        row.error = error;
      }
      format_->AppendRow(block.output, row, block.sequence == 0 && r == 0);
    }
  }

  // Runs on the reading thread, block after block in the order they were read.
  void Write(const Block& block) {
    out_.write(block.output.data(), static_cast<std::streamsize>(block.output.size()));
    err_.write(block.errors.data(), static_cast<std::streamsize>(block.errors.size()));
    failedRows_ += block.failedRows;
    anyRow_ = anyRow_ || !block.Records().empty();
  }

  std::ostream& out_;
  std::ostream& err_;
  Format outputFormat_;
  std::unique_ptr<BatchFormat> format_;  // set once the header is accepted
  unsigned workers_;
  std::size_t headerColumns_ = 0;
  bool echoesLines_ = false;  // the header names the echoed columns, in their order, and no other
  // The header's cell of each field; kMaxKeptCells for a column the list does not have.
  std::array<std::size_t, kFieldCount> cellOfField_ = MissingColumns();
  bool headerRefused_ = false;
  bool anyRow_ = false;
  std::size_t failedRows_ = 0;
  std::optional<BlockPipeline> pipeline_;  // set once the header is accepted
  std::exception_ptr failure_;
};

}  // namespace

int RunBatch(std::istream& in, std::ostream& out, std::ostream& err, Format format,
             unsigned workers) {
  BatchRun run(out, err, format, workers);
  const bool readAll = ReadCsvRecords(in, run);
  return run.Finish(readAll);
}

}  // namespace cli
