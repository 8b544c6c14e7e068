#include "batch_writer.h"

#include <charconv>
#include <span>

#include "result_json.h"
#include "text.h"

namespace cli {
namespace {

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
  // line, the inputs as given, the results, error.
  explicit CsvFormat(std::size_t echoedInputs)
      : echoedInputs_(echoedInputs),
        header_("line," + Joined(std::span(kColumnNames).first(echoedInputs), ",", ",") + ',' +
                Joined(kResultNames, ",", ",") + ",error\n") {}

  std::string_view Opening() const override { return header_; }

  void AppendRow(std::string& out, const BatchRow& row, bool) const override {
    AppendNumber(out, row.line);
    for (std::size_t i = 0; i < echoedInputs_; ++i) {
      out += ',';
      if (row.inputsNeedNoQuotes) {
        out += row.inputs[i];
      } else {
        AppendCell(out, row.inputs[i]);
      }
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

 private:
  std::size_t echoedInputs_;
  std::string header_;
};

class JsonFormat final : public BatchFormat {
 public:
  explicit JsonFormat(std::size_t echoedInputs) : echoedInputs_(echoedInputs) {}

  std::string_view Opening() const override { return "["; }

  void AppendRow(std::string& out, const BatchRow& row, bool first) const override {
    JsonObject object(false);
    object.Integer("line", static_cast<long long>(row.line));
    for (std::size_t i = 0; i < echoedInputs_; ++i) object.String(kColumnNames[i], row.inputs[i]);
    AppendResultJson(object, row.result);
    object.StringOrNull("error", row.error);
    out += first ? "\n  " : ",\n  ";
    out += object.Take();
  }

  std::string_view Closing(bool anyRow) const override { return anyRow ? "\n]\n" : "]\n"; }

 private:
  std::size_t echoedInputs_;
};

}  // namespace

std::unique_ptr<BatchFormat> MakeCsvFormat(std::size_t echoedInputs) {
  return std::make_unique<CsvFormat>(echoedInputs);
}

std::unique_ptr<BatchFormat> MakeJsonFormat(std::size_t echoedInputs) {
  return std::make_unique<JsonFormat>(echoedInputs);
}

}  // namespace cli
