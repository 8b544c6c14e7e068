#include "standard_output.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "app/platform.h"

namespace app {
namespace {

bool outputWasClosed = false;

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
  outputWasClosed = platform::HoldClosedStandardStreams();
  std::atexit(CheckStandardOutput);
}

}  // namespace app
