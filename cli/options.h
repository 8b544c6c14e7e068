#pragma once

// The command line, read with CLI11 into texts; the checks of the values themselves are those of
// the joint fields, so the options and the bolt list refuse the same things.

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "joint_fields.h"
#include "language.h"

namespace cli {

enum class Format { kText, kJson };

struct Options {
  std::array<std::optional<std::string>, kFieldCount> fields;  // as given; unset when not given
  Format format = Format::kText;
  std::optional<std::string> batch;         // bolt list path, "-" for standard input
  Language language = Language::kJapanese;  // of the text report
};

struct OptionsOutcome {
  std::optional<Options> options;  // set when the command line reads
  std::string helpText;            // set for --help, and to the version line for --version
  std::string error;               // one line without the program name, set when refused
};

// args: the arguments after the program name; environment: the language when --lang names none,
// for the text report and --help.
OptionsOutcome ParseOptions(const std::vector<std::string>& args, Language environment);

// The option that sets a joint field: "--plate" for all three plates.
std::string_view OptionName(Field field);

// Views of the given texts, for ReadJoint.
JointTexts TextsOf(const Options& options);

}  // namespace cli
