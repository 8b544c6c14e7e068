#pragma once

// The command line that enters a worked joint: the options for its inputs, the hex nut left to
// the default.

#include <string>
#include <utility>
#include <vector>

#include "tests/shared/tapped_joints.h"
#include "tests/shared/worked_joints.h"

namespace cli_test {

// The plates given, and the washers given, of either kind of joint; what is left out keeps
// the command line's default.
template <typename Joint>
void AppendPlatesAndWashers(std::vector<std::string>& args, const Joint& c) {
  for (const char* plate : c.plates) {
    if (*plate) args.insert(args.end(), {"--plate", plate});
  }
  const std::pair<const char*, const char*> washers[] = {
      {"--flat-washers", c.washers.flatCount},
      {"--flat-washer-thickness", c.washers.flatThickness},
      {"--spring-washers", c.washers.springCount},
      {"--spring-washer-thickness", c.washers.springThickness}};
  for (const auto& [option, value] : washers) {
    if (value) args.insert(args.end(), {option, value});
  }
}

inline std::vector<std::string> ArgsOf(const worked_joints::WorkedJoint& c) {
  std::vector<std::string> args{"--size", c.size};
  if (c.kind != calc::kHexNut)
    args.insert(args.end(), {"--kind", worked_joints::KindOption(c.kind)});
  AppendPlatesAndWashers(args, c);
  return args;
}

inline std::vector<std::string> ArgsOf(const worked_joints::TappedJoint& c) {
  std::vector<std::string> args{"--size", c.size, "--kind", "tapped"};
  AppendPlatesAndWashers(args, c);
  const std::pair<const char*, const char*> hole[] = {{"--material", c.material},
                                                      {"--engagement", c.engagement},
                                                      {"--thread-depth", c.threadDepth}};
  for (const auto& [option, value] : hole) {
    if (value) args.insert(args.end(), {option, value});
  }
  return args;
}

}  // namespace cli_test
