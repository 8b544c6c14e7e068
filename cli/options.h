#pragma once

// The command line, read with CLI11 into texts; the checks of the values themselves are those of
// the joint fields, so the options and the bolt list refuse the same things.

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "rows/joint_fields.h"
#include "rows/language.h"

namespace cli {

// kText: the text report, or CSV for a bolt list; kExcel: a bolt list's CSV with a UTF-8 byte
// order mark first, which Excel needs to read the Japanese in it as UTF-8.
enum class Format { kText, kJson, kExcel };

struct Options {
  std::array<std::optional<std::string>, rows::kFieldCount>
      fields;  // as given; unset when not given
  Format format = Format::kText;
  std::optional<std::string> batch;                     // bolt list path, "-" for standard input
  rows::Language language = rows::Language::kJapanese;  // of the text report
};

struct OptionsOutcome {
  std::optional<Options> options;  // set when the command line reads
  std::string helpText;            // set for --help, and to the version line for --version
  std::string error;  // one line without the program name, in its language, set when refused
};

// args: the arguments after the program name; environment: the language when --lang names none,
// for the text report and --help.
OptionsOutcome ParseOptions(const std::vector<std::string>& args, rows::Language environment);

// The language of --help and of the messages: the one --lang names, or the environment's when it
// names none that reads.
rows::Language RequestedLanguage(const std::vector<std::string>& args, rows::Language environment);

// The option that sets a joint field: "--plate" for all three plates.
std::string_view OptionName(rows::Field field);

// Views of the given texts, for ReadJoint.
rows::JointTexts TextsOf(const Options& options);

}  // namespace cli
