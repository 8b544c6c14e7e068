#include "batch_writer.h"

#include <charconv>

#include "result_json.h"
#include "text.h"

namespace cli {
namespace {

// line, the inputs as given, the results, error.
const std::string& CsvHeader() {
  static const std::string header =
      "line," + Joined(kColumnNames, ",", ",") + ',' + Joined(kResultNames, ",", ",") + ",error\n";
  return header;
}

// Quotes a cell only when a reader would otherwise split, trim or misread it.
bool NeedsQuotes(std::string_view cell) {
  if (cell.empty()) return false;
  if (cell.front() == ' ' || cell.front() == '\t' || cell.back() == ' ' || cell.back() == '\t')
    return true;
  for (const char c : cell) {
    if (c == ',' || c == '"' || c == '\r' || c == '\n') return true;
  }
  return false;
}

void AppendCell(std::string& out, std::string_view cell) {
  if (!NeedsQuotes(cell)) {
    out += cell;
    return;
  }
  out += '"';
  for (const char c : cell) {
    if (c == '"') out += '"';
    out += c;
  }
  out += '"';
}

void AppendNumber(std::string& out, std::size_t value) {
  char digits[24];
  out.append(digits, std::to_chars(digits, digits + sizeof digits, value).ptr);
}

void AppendResults(std::string& out, const JointResult& result) {
  const calc::KeisanOutputs& o = result.outputs;
  for (const std::string_view text :
       {std::string_view(o.Textatumit), std::string_view(o.Label平W厚計),
        std::string_view(o.LabelSW厚計), std::string_view(o.Label平SW厚計),
        std::string_view(o.Textboltl1)}) {
    out += ',';
    out += text;
  }
  out += ',';
  if (o.Textboltl2) out += *o.Textboltl2;
  out += ',';
  if (o.Textboltl3) out += *o.Textboltl3;
  out += ',';
  out += o.Labelminlh;
  out += ',';
  out += o.Labelmaxlh;
  out += ',';
  AppendCell(out, ShownMessage(o));
  out += ',';
  if (result.stock && result.stock->recommended) {
    AppendNumber(out, static_cast<std::size_t>(*result.stock->recommended));
  }
  out += ',';
  if (result.stock) AppendStockList(out, *result.stock, " ");
  out += ',';
  if (result.stock && result.stock->shortestAboveMinimum) {
    AppendNumber(out, static_cast<std::size_t>(*result.stock->shortestAboveMinimum));
  }
}

class CsvFormat final : public BatchFormat {
 public:
  std::string_view Opening() const override { return CsvHeader(); }

  void AppendRow(std::string& out, const BatchRow& row, bool) const override {
    AppendNumber(out, row.line);
    for (const std::string_view input : row.inputs) {
      out += ',';
      AppendCell(out, input);
    }
    if (row.result) {
      AppendResults(out, *row.result);
    } else {
      out.append(kResultNames.size(), ',');
    }
    out += ',';
    AppendCell(out, row.error);
    out += '\n';
  }

  std::string_view Closing(bool) const override { return {}; }
};

class JsonFormat final : public BatchFormat {
 public:
  std::string_view Opening() const override { return "["; }

  void AppendRow(std::string& out, const BatchRow& row, bool first) const override {
    JsonObject object(false);
    object.Integer("line", static_cast<long long>(row.line));
    for (std::size_t i = 0; i < kFieldCount; ++i) object.String(kColumnNames[i], row.inputs[i]);
    AppendResultJson(object, row.result);
    object.StringOrNull("error", row.error);
    out += first ? "\n  " : ",\n  ";
    out += object.Take();
  }

  std::string_view Closing(bool anyRow) const override { return anyRow ? "\n]\n" : "]\n"; }
};

}  // namespace

std::unique_ptr<BatchFormat> MakeCsvFormat() {
  return std::make_unique<CsvFormat>();
}

std::unique_ptr<BatchFormat> MakeJsonFormat() {
  return std::make_unique<JsonFormat>();
}

}  // namespace cli
