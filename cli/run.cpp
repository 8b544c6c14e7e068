#include "run.h"

#include <istream>

#include "batch.h"
#include "batch_blocks.h"
#include "joint_report.h"
#include "options.h"
#include "platform.h"
#include "rows/echoed_value.h"
#include "rows/joint_fields.h"
#include "rows/joint_result.h"
#include "rows/text.h"
#include "rows/translation.h"
#include "system_reason.h"

namespace cli {
namespace {

constexpr std::string_view kCannotOpen =
    BOLTLEN_TEXT("boltlen-calc/messages", "--batch のファイル「%1」を開けません。%2");
constexpr std::string_view kListIsOutput = BOLTLEN_TEXT(
    "boltlen-calc/messages",
    "--batch のボルトリスト「%1」は出力先と同じファイルです。出力は別のファイルにしてください。");
constexpr std::string_view kInputIsOutput = BOLTLEN_TEXT(
    "boltlen-calc/messages",
    "--batch の標準入力は出力先と同じファイルです。出力は別のファイルにしてください。");

int Refuse(std::ostream& err, std::string_view message, int status = 2) {
  err << "boltlen-calc: " << message << '\n';
  return status;
}

// Whatever went to standard output must have arrived: a full disk or a closed pipe is a failure
// even where the rest went well.
int Written(std::ostream& out, std::ostream& err, rows::Language language, int status) {
  out.flush();
  if (!out) return Refuse(err, rows::Message(language, kNotWritten), 1);
  return status;
}

// A list that is the output's own file would read its own rows back without end (`--batch
// list.csv >> list.csv`), or be overwritten before it is read: refused, as cat refuses it.
bool IsTheOutput(const std::optional<FileIdentity>& list, const StandardFiles& files) {
  return list && files.out && *list == *files.out;
}

int RunBatchFile(const std::string& path, std::istream& in, std::ostream& out, std::ostream& err,
                 const Options& options, const StandardFiles& files) {
  const BatchOutput output{options.format, options.language};
  const rows::Language language = options.language;
  if (path == "-") {
    if (IsTheOutput(files.in, files)) return Refuse(err, rows::Message(language, kInputIsOutput));
    return RunBatch(in, out, err, output, DefaultWorkerCount());
  }
  const platform::OpenedFile opened = platform::OpenForReading(path);
  if (!opened.buffer) {
    return Refuse(err,
                  rows::Message(language, kCannotOpen,
                                {rows::EchoedValue(path), SystemReason(opened.error, language)}));
  }
  if (IsTheOutput(opened.identity, files))
    return Refuse(err, rows::Message(language, kListIsOutput, {rows::EchoedValue(path)}));
  std::istream file(opened.buffer.get());
  return RunBatch(file, out, err, output, DefaultWorkerCount());
}

}  // namespace

int Run(const std::vector<std::string>& args, std::istream& in, std::ostream& out,
        std::ostream& err, rows::Language environment, const StandardFiles& files) {
  const OptionsOutcome outcome = ParseOptions(args, environment);
  if (!outcome.helpText.empty()) {
    out << outcome.helpText;
    return Written(out, err, RequestedLanguage(args, environment), 0);
  }
  if (!outcome.options) return Refuse(err, outcome.error);
  const Options& options = *outcome.options;

  if (options.batch) return RunBatchFile(*options.batch, in, out, err, options, files);

  const rows::JointTexts texts = TextsOf(options);
  if (rows::NamesASet(texts)) {
    const rows::SetJointReading set = rows::ReadSetJoint(texts);
    if (set.error) {
      return Refuse(
          err, rows::FieldErrorText(*set.error, OptionName(set.error->field), options.language));
    }
    out << (options.format == Format::kJson ? SetJointJson(set)
                                            : SetJointText(set, texts, options.language));
    return Written(out, err, options.language, 0);
  }
  const rows::JointReading reading = rows::ReadJoint(texts);
  if (reading.error) {
    return Refuse(err, rows::FieldErrorText(*reading.error, OptionName(reading.error->field),
                                            options.language));
  }
  const rows::JointResult result = rows::ComputeJointResult(reading.inputs);
  if (rows::OutOfRange(reading.inputs, result.outputs))
    return Refuse(err, rows::Message(options.language, rows::kOutOfRange));
  out << (options.format == Format::kJson ? JointJson(reading.inputs, result)
                                          : JointText(reading.inputs, result, options.language));
  return Written(out, err, options.language, 0);
}

}  // namespace cli
