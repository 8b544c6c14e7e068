#pragma once

// boltlen-calc as a function: arguments in, exit status out, the three streams passed in, so
// the tests run it exactly as the executable does.

#include <istream>
#include <ostream>
#include <string>
#include <vector>

namespace cli {

// args: the arguments after the program name.
int Run(const std::vector<std::string>& args, std::istream& in, std::ostream& out,
        std::ostream& err);

}  // namespace cli
