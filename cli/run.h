#pragma once

// boltlen-calc as a function: arguments in, exit status out, the three streams passed in, so
// the tests run it exactly as the executable does.

#include <istream>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "platform.h"
#include "rows/language.h"

namespace cli {

// What the standard input and output are, where they are regular files: a bolt list is refused
// when its output would go into the list itself.
struct StandardFiles {
  std::optional<FileIdentity> in;
  std::optional<FileIdentity> out;
};

// args: the arguments after the program name; environment: the language the environment asks
// for (EnvironmentLanguage), which --lang overrides. The caller reads the environment, so a test
// never depends on the one it runs in. files: what in and out are, which only the caller knows.
int Run(const std::vector<std::string>& args, std::istream& in, std::ostream& out,
        std::ostream& err, rows::Language environment, const StandardFiles& files = {});

}  // namespace cli
