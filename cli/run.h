#pragma once

// boltlen-calc as a function: arguments in, exit status out, the three streams passed in, so
// the tests run it exactly as the executable does.

#include <istream>
#include <ostream>
#include <string>
#include <vector>

#include "language.h"

namespace cli {

// args: the arguments after the program name; environment: the language the environment asks
// for (EnvironmentLanguage), which --lang overrides. The caller reads the environment, so a test
// never depends on the one it runs in.
int Run(const std::vector<std::string>& args, std::istream& in, std::ostream& out,
        std::ostream& err, Language environment);

}  // namespace cli
