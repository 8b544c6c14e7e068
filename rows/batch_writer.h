#pragma once

// The output of a bolt list, row by row: CSV or a JSON array. Rows are formatted into text that
// the caller writes out in order, so rows can be formatted apart from the writing.

#include <array>
#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "joint_fields.h"
#include "joint_result.h"

namespace rows {

// The columns of the CSV output beside the inputs and the results, and the one a saved order list
// adds after them.
inline constexpr std::string_view kLineColumn = "line";
inline constexpr std::string_view kErrorColumn = "error";
inline constexpr std::string_view kQuantityColumn = "quantity";

struct BatchRow {
  std::size_t line = 0;
  std::array<std::string_view, kFieldCount> inputs;  // the cells as given
  const JointResult* result = nullptr;               // none for a row that failed
  std::string_view error;
  // The quantity cell as given, for a format that writes the quantity column.
  std::string_view quantity;
  bool inputsNeedNoQuotes = false;  // known from the reading, so the writer need not look
  // The echoed inputs as the line held them, joined by commas, where that is exactly how they
  // are written: unset otherwise.
  std::optional<std::string_view> joinedInputs;
};

class BatchFormat {
 public:
  virtual ~BatchFormat() = default;
  virtual std::string_view Opening() const = 0;
  // first: the first row of the whole output.
  virtual void AppendRow(std::string& out, const BatchRow& row, bool first) const = 0;
  virtual std::string_view Closing(bool anyRow) const = 0;
};

// Whether each row ends with its quantity, after the error: for a list that has the column.
enum class QuantityColumn { kNone, kAfterError };

// How the CSV writes a cell. For Excel, a cell that begins with =, +, -, @, a tab or a carriage
// return is written after an apostrophe, which Excel shows as text instead of reading the cell
// as a formula; a cell that is a plain number in ASCII ("-5", "+2", "-3.25", "1e3") stays as it
// is, as Excel reads it as that number. The plain CSV writes every cell as it is.
enum class CsvCells { kPlain, kForExcel };

// echoedInputs: how many of the inputs, in field order, each row repeats (ListColumns).
std::unique_ptr<BatchFormat> MakeCsvFormat(std::size_t echoedInputs,
                                           CsvCells cells = CsvCells::kPlain,
                                           QuantityColumn quantity = QuantityColumn::kNone);
std::unique_ptr<BatchFormat> MakeJsonFormat(std::size_t echoedInputs,
                                            QuantityColumn quantity = QuantityColumn::kNone);

// Whether Excel would read the cell as a formula or a command, so that the CSV for Excel writes
// it after an apostrophe.
bool NeedsExcelMark(std::string_view cell);

}  // namespace rows
