#pragma once

// The command line that enters a worked joint: the options for its inputs, the hex nut left to
// the default.

#include <string>
#include <utility>
#include <vector>

#include "tests/shared/tapped_joints.h"
#include "tests/shared/worked_joints.h"

namespace cli_test {

inline std::vector<std::string> ArgsOf(const worked_joints::WorkedJoint& c) {
  std::vector<std::string> args{"--size", c.size};
  if (c.kind != calc::kHexNut)
    args.insert(args.end(), {"--kind", worked_joints::KindOption(c.kind)});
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
  return args;
}

inline std::vector<std::string> ArgsOf(const worked_joints::TappedJoint& c) {
  std::vector<std::string> args{"--size", c.size, "--kind", "tapped"};
  for (const char* plate : c.plates) {
    if (*plate) args.insert(args.end(), {"--plate", plate});
  }
  const std::pair<const char*, const char*> given[] = {
      {"--flat-washers", c.washers.flatCount},
      {"--flat-washer-thickness", c.washers.flatThickness},
      {"--spring-washers", c.washers.springCount},
      {"--spring-washer-thickness", c.washers.springThickness},
      {"--material", c.material},
      {"--engagement", c.engagement},
      {"--thread-depth", c.threadDepth}};
  for (const auto& [option, value] : given) {
    if (value) args.insert(args.end(), {option, value});
  }
  return args;
}

}  // namespace cli_test
