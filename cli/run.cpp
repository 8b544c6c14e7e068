#include "run.h"

#include <fstream>

#include "batch.h"
#include "batch_blocks.h"
#include "echoed_value.h"
#include "joint_fields.h"
#include "joint_report.h"
#include "joint_result.h"
#include "options.h"
#include "platform.h"
#include "text.h"

namespace cli {
namespace {

int Refuse(std::ostream& err, std::string_view message) {
  err << "boltlen-calc: " << message << '\n';
  return 2;
}

// Whatever went to standard output must have arrived: a full disk or a closed pipe is a failure
// even where the rest went well.
int Written(std::ostream& out, std::ostream& err, int status) {
  out.flush();
  if (!out) {
    err << "boltlen-calc: the output could not be written\n";
    return 1;
  }
  return status;
}

int RunBatchFile(const std::string& path, std::istream& in, std::ostream& out, std::ostream& err,
                 Format format) {
  if (path == "-") return RunBatch(in, out, err, format, DefaultWorkerCount());
  std::ifstream file(platform::FilePath(path), std::ios::binary);
  if (!file)
    return Refuse(err, "--batch: '" + EchoedValue(path, path.size()) + "' cannot be opened");
  return RunBatch(file, out, err, format, DefaultWorkerCount());
}

}  // namespace

int Run(const std::vector<std::string>& args, std::istream& in, std::ostream& out,
        std::ostream& err, Language environment) {
  const OptionsOutcome outcome = ParseOptions(args, environment);
  if (!outcome.helpText.empty()) {
    out << outcome.helpText;
    return Written(out, err, 0);
  }
  if (!outcome.options) return Refuse(err, outcome.error);
  const Options& options = *outcome.options;

  if (options.batch) return RunBatchFile(*options.batch, in, out, err, options.format);

  const JointTexts texts = TextsOf(options);
  const JointReading reading = ReadJoint(texts);
  if (reading.error) {
    return Refuse(err,
                  std::string(OptionName(reading.error->field)) + ": " + reading.error->reason);
  }
  const JointResult result = ComputeJointResult(reading.inputs);
  if (OutOfRange(reading.inputs, result.outputs)) return Refuse(err, kOutOfRange);
  out << (options.format == Format::kJson ? JointJson(reading.inputs, result)
                                          : JointText(reading.inputs, result, options.language));
  return Written(out, err, 0);
}

}  // namespace cli
