#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <ext/stdio_filebuf.h>

#include "platform.h"

namespace cli::platform {

namespace {

std::optional<FileIdentity> RegularFileOf(int descriptor) {
  struct stat status {};
  if (::fstat(descriptor, &status) != 0 || !S_ISREG(status.st_mode)) return std::nullopt;
  return FileIdentity{static_cast<std::uint64_t>(status.st_dev),
                      static_cast<std::uint64_t>(status.st_ino)};
}

}  // namespace

void PrepareStandardStreams() {}

std::vector<std::string> Arguments(int argc, char** argv) {
  return std::vector<std::string>(argv + 1, argv + argc);
}

rows::Language DesktopLanguage() {
  return rows::EnvironmentLanguage(std::getenv);
}

std::optional<FileIdentity> FileIdentityOf(StandardStream stream) {
  return RegularFileOf(stream == StandardStream::kInput ? STDIN_FILENO : STDOUT_FILENO);
}

// The bytes as given: a POSIX file name is bytes, whatever their encoding.
OpenedFile OpenForReading(const std::string& path) {
  const int descriptor = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  // A directory opens, and fails only at the first read.
  struct stat status {};
  const int error = descriptor < 0                      ? errno
                    : ::fstat(descriptor, &status) != 0 ? errno
                    : S_ISDIR(status.st_mode)           ? EISDIR
                                                        : 0;
  if (error != 0) {
    if (descriptor >= 0) ::close(descriptor);
    return {nullptr, error, std::nullopt};
  }
  OpenedFile opened;
  opened.identity = RegularFileOf(descriptor);
  // Takes the descriptor and closes it.
  opened.buffer =
      std::make_unique<__gnu_cxx::stdio_filebuf<char>>(descriptor, std::ios::in | std::ios::binary);
  return opened;
}

}  // namespace cli::platform
