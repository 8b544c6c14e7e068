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
#include "bolt_list_row.h"
#include "csv_records.h"
#include "echoed_value.h"
#include "joint_fields.h"
#include "joint_result.h"
#include "result_json.h"
#include "text.h"
#include "translation.h"

namespace cli {
namespace {

// Messages of "boltlen-calc/messages". A reason in Japanese ends its own sentence.
constexpr std::string_view kReadingFailed =
    BOLTLEN_TEXT("boltlen-calc/messages", "--batch のボルトリストを最後まで読めませんでした。");
constexpr std::string_view kEmptyList =
    BOLTLEN_TEXT("boltlen-calc/messages", "--batch のボルトリストが空です。見出し行が要ります。");
constexpr std::string_view kHeaderRefused =
    BOLTLEN_TEXT("boltlen-calc/messages", "--batch の %1 行目: %2見出しに書ける列は %3 です。");
constexpr std::string_view kCarriageReturnInHeader = BOLTLEN_TEXT(
    "boltlen-calc/messages",
    "見出し行の中に CR があります。行末は LF か CR LF で、行末が CR だけのファイルは読めません。");
constexpr std::string_view kUnknownColumn =
    BOLTLEN_TEXT("boltlen-calc/messages", "不明な列「%1」があります。");
constexpr std::string_view kColumnTwice =
    BOLTLEN_TEXT("boltlen-calc/messages", "列「%1」が 2 回あります。");
constexpr std::string_view kColumnMissing =
    BOLTLEN_TEXT("boltlen-calc/messages", "列「%1」がありません。");
constexpr std::string_view kHeaderColumnCount =
    BOLTLEN_TEXT("boltlen-calc/messages", "見出しの列が %1 個あります。");
constexpr std::string_view kRowLine = BOLTLEN_TEXT("boltlen-calc/messages", "%1 行目: %2");
constexpr std::string_view kCarriageReturnInCell = BOLTLEN_TEXT(
    "boltlen-calc/messages", "%1 の値「%2」に CR があります。行末は LF か CR LF です。");
constexpr std::string_view kWrongColumnCount =
    BOLTLEN_TEXT("boltlen-calc/messages", "列の数が違います: セルが %1 個、見出しは %2 列です。");

// Only a line feed ends a line, so a carriage return before anything else stays in its cell.
bool HoldsCarriageReturn(std::string_view cell) {
  return cell.find('\r') != std::string_view::npos;
}

// The columns a list's own output adds, and the quantity of a saved order list: a list read back
// from either is read as its inputs, these cells left alone.
constexpr std::size_t kIgnoredColumnCount = kResultNames.size() + 3;
constexpr std::array<std::string_view, kIgnoredColumnCount> IgnoredColumns() {
  std::array<std::string_view, kIgnoredColumnCount> names{kLineColumn};
  std::copy(kResultNames.begin(), kResultNames.end(), names.begin() + 1);
  names[kIgnoredColumnCount - 2] = kErrorColumn;
  names[kIgnoredColumnCount - 1] = kQuantityColumn;
  return names;
}
constexpr auto kIgnoredColumns = IgnoredColumns();
// An order list saved with every column must be read whole.
static_assert(kFieldCount + kIgnoredColumnCount <= kMaxKeptCells);

constexpr std::array<std::size_t, kFieldCount> MissingColumns() {
  std::array<std::size_t, kFieldCount> cells{};
  cells.fill(kMaxKeptCells);
  return cells;
}

class BatchRun final : public CsvRecordSink {
 public:
  BatchRun(std::ostream& out, std::ostream& err, BatchOutput output, unsigned workers,
           BlockLimits limits)
      : out_(out), err_(err), output_(output), workers_(workers), limits_(limits) {}

  // Called from inside the CSV reader, which is C: nothing may be thrown through it, so a failure
  // stops the reading and is thrown again from Finish.
  bool Record(const CsvRecord& record) override {
    if (headerRefused_ || outputLost_) return false;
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
    if (!readAll) Say(kReadingFailed);
    if (!pipeline_) {
      if (readAll) Say(kEmptyList);
      return 2;
    }
    pipeline_->Finish();
    if (!outputLost_) {
      out_ << format_->Closing(anyRow_);
      out_.flush();
    }
    if (!out_) {
      Say(kNotWritten);
      return 1;
    }
    return failedRows_ > 0 || !readAll ? 1 : 0;
  }

 private:
  void Say(std::string_view message) {
    err_ << "boltlen-calc: " << Message(output_.language, message) << '\n';
  }

  // The header names size and any of the other columns, in any order, each once; a column it
  // leaves out is read as empty in every row. Nothing is written before it is accepted.
  bool ReadHeader(const CsvRecord& record) {
    std::string_view refusal;
    std::string refused;  // what the refusal names
    // A carriage return first, as a file with CR-only line ends is one long line that may well
    // be too long as well.
    if (std::any_of(record.cells.begin(), record.cells.end(), HoldsCarriageReturn)) {
      refusal = kCarriageReturnInHeader;
    } else if (!record.problem.empty()) {
      refusal = record.problem;
    }
    std::array<bool, kFieldCount> seen{};
    std::array<bool, kIgnoredColumnCount> seenIgnored{};
    for (std::size_t i = 0; i < record.cells.size() && refusal.empty(); ++i) {
      const std::string_view name = record.cells[i];
      const auto column = std::find(kColumnNames.begin(), kColumnNames.end(), name);
      const auto ignored = std::find(kIgnoredColumns.begin(), kIgnoredColumns.end(), name);
      if (ignored != kIgnoredColumns.end()) {
        bool& before = seenIgnored[static_cast<std::size_t>(ignored - kIgnoredColumns.begin())];
        if (before) {
          refusal = kColumnTwice;
          refused = EchoedValue(name);
        }
        before = true;
      } else if (column == kColumnNames.end()) {
        refusal = kUnknownColumn;
        refused = EchoedValue(name);
      } else {
        const auto field = static_cast<std::size_t>(column - kColumnNames.begin());
        if (seen[field]) {
          refusal = kColumnTwice;
          refused = EchoedValue(name);
        }
        seen[field] = true;
        cellOfField_[field] = i;
      }
    }
    const auto common = seen.begin() + kCommonFieldCount;
    if (refusal.empty()) {
      if (!seen[static_cast<std::size_t>(Field::kSize)]) {
        refusal = kColumnMissing;
        refused = kColumnNames[static_cast<std::size_t>(Field::kSize)];
      } else if (record.cellCount != record.cells.size()) {
        refusal = kHeaderColumnCount;
        refused = std::to_string(record.cellCount);
      }
    }
    if (!refusal.empty()) {
      const Language language = output_.language;
      err_ << "boltlen-calc: "
           << Message(language, kHeaderRefused,
                      {std::to_string(record.line), Message(language, refusal, {refused}),
                       Joined(std::span(kColumnNames).first(kCommonFieldCount), ",", ",")})
           << '\n';
      headerRefused_ = true;
      return false;
    }
    headerColumns_ = record.cellCount;
    // A list without the tapped hole's columns comes back exactly as it always has.
    const std::size_t echoed =
        std::find(common, seen.end(), true) == seen.end() ? kCommonFieldCount : kFieldCount;
    format_ = output_.format == Format::kJson ? MakeJsonFormat(echoed) : MakeCsvFormat(echoed);
    echoesLines_ = headerColumns_ == echoed;
    for (std::size_t field = 0; field < echoed; ++field) {
      echoesLines_ = echoesLines_ && cellOfField_[field] == field;
    }
    // Excel reads a CSV file as UTF-8 only after this mark; without it, in the ANSI code page.
    if (output_.format == Format::kExcel) out_ << kUtf8ByteOrderMark;
    out_ << format_->Opening();
    pipeline_.emplace([this](Block& block) { Compute(block); },
                      [this](Block& block) { Write(block); }, workers_, limits_);
    return true;
  }

  // Runs on a worker: reads only the column map and the format, both fixed by now.
  void Compute(Block& block) const {
    // Reused from row to row, each member set anew: made afresh, these few hundred bytes would
    // be cleared for every row.
    JointResult result;
    std::string error;
    std::string shown;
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
      // A row's error is told twice: in English in its error column, which is the same in both
      // languages, and on standard error in the run's language.
      const auto fail = [&](const auto& describe) {
        error = describe(Language::kEnglish);
        shown = output_.language == Language::kEnglish ? error : describe(output_.language);
      };
      // A line split directly is known to hold no carriage return.
      const auto carriageReturn =
          record.unquoted ? row.inputs.end()
                          : std::find_if(row.inputs.begin(), row.inputs.end(), HoldsCarriageReturn);
      if (!record.problem.empty()) {
        fail([&](Language language) { return Message(language, record.problem); });
      } else if (carriageReturn != row.inputs.end()) {
        const auto field = static_cast<std::size_t>(carriageReturn - row.inputs.begin());
        fail([&](Language language) {
          return Message(language, kCarriageReturnInCell,
                         {kColumnNames[field], EchoedValue(*carriageReturn)});
        });
      } else if (record.cellCount != headerColumns_) {
        fail([&](Language language) {
          return Message(language, kWrongColumnCount,
                         {std::to_string(record.cellCount), std::to_string(headerColumns_)});
        });
      } else if (const auto refusal = ComputeRow(texts, result)) {
        fail([&](Language language) { return refusal->Text(language); });
      } else {
        row.result = &result;
      }

      row.inputsNeedNoQuotes = record.unquoted;
      // A plain line of the echoed columns in their order is its own echo.
      row.joinedInputs =
          echoesLines_ && record.unquoted && record.joined && record.cellCount == headerColumns_
              ? std::optional(block.Joined(record))
              : std::nullopt;
      if (!error.empty()) {
        ++block.failedRows;
        block.errors += "boltlen-calc: " +
                        Message(output_.language, kRowLine, {std::to_string(record.line), shown}) +
                        '\n';
        row.error = error;
      }
      format_->AppendRow(block.output, row, block.sequence == 0 && r == 0);
    }
  }

  // Runs on the reading thread, block after block in the order they were read. Once a write has
  // failed (a full disk, a pipe whose reader has gone) nothing more is written and the reading
  // stops: an endless list would otherwise run on for ever.
  void Write(const Block& block) {
    if (outputLost_) return;
    out_.write(block.output.data(), static_cast<std::streamsize>(block.output.size()));
    err_.write(block.errors.data(), static_cast<std::streamsize>(block.errors.size()));
    failedRows_ += block.failedRows;
    anyRow_ = anyRow_ || !block.Records().empty();
    outputLost_ = !out_;
  }

  std::ostream& out_;
  std::ostream& err_;
  BatchOutput output_;
  std::unique_ptr<BatchFormat> format_;  // set once the header is accepted
  unsigned workers_;
  BlockLimits limits_;
  std::size_t headerColumns_ = 0;
  bool echoesLines_ = false;  // the header names the echoed columns, in their order, and no other
  // The header's cell of each field; kMaxKeptCells for a column the list does not have.
  std::array<std::size_t, kFieldCount> cellOfField_ = MissingColumns();
  bool headerRefused_ = false;
  bool outputLost_ = false;  // a write to out failed
  bool anyRow_ = false;
  std::size_t failedRows_ = 0;
  std::optional<BlockPipeline> pipeline_;  // set once the header is accepted
  std::exception_ptr failure_;
};

}  // namespace

int RunBatch(std::istream& in, std::ostream& out, std::ostream& err, BatchOutput output,
             unsigned workers, const BatchLimits& limits) {
  BatchRun run(out, err, output, workers, limits.blocks);
  const bool readAll =
      ReadCsvRecords(in, run, LineSplitting::kDirectWhereUnquoted, limits.lineBytes);
  return run.Finish(readAll);
}

}  // namespace cli
