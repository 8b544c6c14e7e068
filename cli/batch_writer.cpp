#include "batch_writer.h"

#include <charconv>
#include <string>

#include "result_json.h"

namespace cli {
namespace {

constexpr std::size_t kFlushAt = 1 << 16;

class BufferedOutput {
 public:
  explicit BufferedOutput(std::ostream& out) : out_(out) { buffer_.reserve(kFlushAt + 4096); }
  std::string& Buffer() { return buffer_; }
  void FlushIfFull() {
    if (buffer_.size() >= kFlushAt) Flush();
  }
  bool Finish() {
    Flush();
    out_.flush();
    return static_cast<bool>(out_);
  }

 private:
  void Flush() {
    out_.write(buffer_.data(), static_cast<std::streamsize>(buffer_.size()));
    buffer_.clear();
  }
  std::ostream& out_;
  std::string buffer_;
};

constexpr std::string_view kResultColumns =
    "total_thickness,flat_washer_total,spring_washer_total,washer_total,l1,l2,l3,min_length,"
    "max_length,message,recommended_length,stock_lengths,shortest_stock_length_above_minimum,"
    "error";

// Quotes a cell only when a reader would otherwise split, trim or misread it.
void AppendCell(std::string& out, std::string_view cell) {
  const bool needsQuotes = cell.find_first_of(",\"\r\n") != std::string_view::npos ||
                           (!cell.empty() && (cell.front() == ' ' || cell.front() == '\t' ||
                                              cell.back() == ' ' || cell.back() == '\t'));
  if (!needsQuotes) {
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

class CsvBatchWriter final : public BatchWriter {
 public:
  explicit CsvBatchWriter(std::ostream& out) : output_(out) {}

  void Row(const BatchRow& row) override {
    std::string& out = output_.Buffer();
    if (!headerWritten_) WriteHeader(out);
    AppendNumber(out, row.line);
    for (const std::string_view input : row.inputs) {
      out += ',';
      AppendCell(out, input);
    }
    if (row.result) {
      AppendResults(out, *row.result);
    } else {
      out.append(13, ',');  // every result column empty
    }
    out += ',';
    AppendCell(out, row.error);
    out += '\n';
    output_.FlushIfFull();
  }

  bool Finish() override {
    if (!headerWritten_) WriteHeader(output_.Buffer());
    return output_.Finish();
  }

 private:
  void WriteHeader(std::string& out) {
    out += "line";
    for (const std::string_view column : kInputColumns) {
      out += ',';
      out += column;
    }
    out += ',';
    out += kResultColumns;
    out += '\n';
    headerWritten_ = true;
  }

  static void AppendResults(std::string& out, const JointResult& result) {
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

  BufferedOutput output_;
  bool headerWritten_ = false;
};

class JsonBatchWriter final : public BatchWriter {
 public:
  explicit JsonBatchWriter(std::ostream& out) : output_(out) {}

  void Row(const BatchRow& row) override {
    nlohmann::ordered_json object = nlohmann::ordered_json::object();
    object["line"] = row.line;
    for (std::size_t i = 0; i < kFieldCount; ++i) object[kInputColumns[i]] = row.inputs[i];
    AppendResultJson(object, row.result);
    object["error"] =
        row.error.empty() ? nlohmann::ordered_json(nullptr) : nlohmann::ordered_json(row.error);

    std::string& out = output_.Buffer();
    out += rows_ == 0 ? "[\n  " : ",\n  ";
    out += DumpJson(object, -1);
    ++rows_;
    output_.FlushIfFull();
  }

  bool Finish() override {
    output_.Buffer() += rows_ == 0 ? "[]\n" : "\n]\n";
    return output_.Finish();
  }

 private:
  BufferedOutput output_;
  std::size_t rows_ = 0;
};

}  // namespace

std::unique_ptr<BatchWriter> MakeCsvBatchWriter(std::ostream& out) {
  return std::make_unique<CsvBatchWriter>(out);
}

std::unique_ptr<BatchWriter> MakeJsonBatchWriter(std::ostream& out) {
  return std::make_unique<JsonBatchWriter>(out);
}

}  // namespace cli
