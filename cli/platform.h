#pragma once

// What boltlen-calc takes from the system it runs on: one source file for POSIX systems and one
// for Windows, chosen by the build. Nothing else in the command line asks which system it is on.

#include <cstdint>
#include <memory>
#include <optional>
#include <streambuf>
#include <string>
#include <vector>

#include "rows/language.h"

namespace cli {

// A regular file, as the system tells one from another: the device and inode on POSIX systems,
// the volume's serial number and the file index on Windows.
struct FileIdentity {
  std::uint64_t volume = 0;
  std::uint64_t file = 0;
  friend bool operator==(const FileIdentity&, const FileIdentity&) = default;
};

namespace platform {

// Standard input, output and error carry the program's bytes as they are: bolt lists keep their
// own line ends both ways, and a console shows the UTF-8 the program writes.
void PrepareStandardStreams();

// The command-line arguments after the program's name, in UTF-8.
std::vector<std::string> Arguments(int argc, char** argv);

// The language the desktop asks for: on POSIX systems the language variables (see
// EnvironmentLanguage), on Windows the user's display language.
rows::Language DesktopLanguage();

enum class StandardStream { kInput, kOutput };

// The file behind standard input or output, when that is a regular file.
std::optional<FileIdentity> FileIdentityOf(StandardStream stream);

// A file opened for reading its bytes as they are, or why it could not be.
struct OpenedFile {
  // Null when the file could not be opened; closes the file when destroyed.
  std::unique_ptr<std::streambuf> buffer;
  // An errno value when buffer is null: a directory is refused with EISDIR.
  int error = 0;
  // When the file is a regular one.
  std::optional<FileIdentity> identity;
};

// path: as given on the command line, in UTF-8 (on POSIX systems, any bytes).
OpenedFile OpenForReading(const std::string& path);

}  // namespace platform
}  // namespace cli
