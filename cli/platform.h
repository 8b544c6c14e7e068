#pragma once

// What boltlen-calc's start takes from the system it runs on: one source file for POSIX systems
// and one for Windows, chosen by the build.

#include <filesystem>
#include <string>
#include <vector>

#include "language.h"

namespace cli::platform {

// Standard input, output and error carry the program's bytes as they are: bolt lists keep their
// own line ends both ways, and a console shows the UTF-8 the program writes.
void PrepareStandardStreams();

// The command-line arguments after the program's name, in UTF-8.
std::vector<std::string> Arguments(int argc, char** argv);

// A file named on the command line, as the system's file functions take it.
std::filesystem::path FilePath(const std::string& utf8);

// The language the desktop asks for: on POSIX systems the language variables (see
// EnvironmentLanguage), on Windows the user's display language.
Language DesktopLanguage();

}  // namespace cli::platform
