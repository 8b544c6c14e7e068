#pragma once

// boltlen's standard output, written only by --help, --help-all and --version.

namespace app {

// At the start, before anything opens a file: a standard stream that is closed is held by a
// descriptor that takes no writes, so that no file or socket opened later takes its number and
// gets text meant for the terminal. At the exit, standard output is flushed, and when anything
// written to it was lost (a full disk, a closed output) one line says so and the exit status
// is 1 instead of a silent 0.
void WatchStandardOutput();

}  // namespace app
