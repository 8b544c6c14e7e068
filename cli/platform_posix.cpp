#include <cstdlib>

#include "platform.h"

namespace cli::platform {

void PrepareStandardStreams() {}

std::vector<std::string> Arguments(int argc, char** argv) {
  return std::vector<std::string>(argv + 1, argv + argc);
}

// The bytes as given: a POSIX file name is bytes, whatever their encoding.
std::filesystem::path FilePath(const std::string& utf8) {
  return utf8;
}

Language DesktopLanguage() {
  return EnvironmentLanguage(std::getenv);
}

}  // namespace cli::platform
