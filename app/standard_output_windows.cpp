#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "standard_output.h"

namespace app {
namespace {

// A Windows GUI program starts without standard streams unless it is started with them
// redirected; then what --help and --version write must reach the file whole, or say so.
void CheckStandardOutput() {
  const bool flushed = std::fflush(stdout) == 0;
  const int reason = errno;
  if (flushed && !std::ferror(stdout)) return;
  if (!flushed) {
    std::fprintf(stderr, "boltlen: the output could not be written (%s)\n", std::strerror(reason));
  } else {
    std::fputs("boltlen: the output could not be written\n", stderr);
  }
  std::fflush(stderr);
  std::_Exit(1);
}

}  // namespace

void WatchStandardOutput() {
  std::atexit(CheckStandardOutput);
}

}  // namespace app
