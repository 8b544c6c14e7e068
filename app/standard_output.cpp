#include "standard_output.h"

#ifndef _WIN32
#include <fcntl.h>
#include <unistd.h>
#endif

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace app {
namespace {

bool outputWasClosed = false;

#ifndef _WIN32
bool IsOpen(int descriptor) {
  return fcntl(descriptor, F_GETFD) != -1 || errno != EBADF;
}

// Opened read-only, /dev/null turns every write into an error, as the closed stream did.
void HoldClosed(int descriptor, int mode) {
  const int held = open("/dev/null", mode);
  if (held >= 0 && held != descriptor) {
    dup2(held, descriptor);
    close(held);
  }
}
#endif

void CheckStandardOutput() {
  const bool flushed = std::fflush(stdout) == 0;
  const int reason = errno;
  if (flushed && !std::ferror(stdout)) return;
  if (outputWasClosed) {
    std::fputs("boltlen: the output could not be written (standard output is closed)\n", stderr);
  } else if (!flushed) {
    std::fprintf(stderr, "boltlen: the output could not be written (%s)\n", std::strerror(reason));
  } else {
    std::fputs("boltlen: the output could not be written\n", stderr);
  }
  std::fflush(stderr);
  std::_Exit(1);
}

}  // namespace

void WatchStandardOutput() {
#ifndef _WIN32
  if (!IsOpen(STDIN_FILENO)) HoldClosed(STDIN_FILENO, O_RDONLY);
  outputWasClosed = !IsOpen(STDOUT_FILENO);
  if (outputWasClosed) HoldClosed(STDOUT_FILENO, O_RDONLY);
  if (!IsOpen(STDERR_FILENO)) HoldClosed(STDERR_FILENO, O_RDONLY);
#endif
  // A Windows GUI program has no standard streams unless it was started with them redirected.
  std::atexit(CheckStandardOutput);
}

}  // namespace app
