#pragma once

// Qt's own messages as boltlen passes them on to standard error.

namespace app {

// Installs, before the application object exists, a filter in front of Qt's message handler:
// - two notes that tell a user nothing are dropped: a platform without raise() (the offscreen
//   one, used for --screenshot) and the runtime folder Qt picks when XDG_RUNTIME_DIR is unset;
// - while the application starts, Qt's lines about the platforms it tries are held back; when
//   none of them starts (a platform that is not installed, no X display, an X server that does
//   not answer), they and Qt's abort become one line of boltlen's own that says what is missing,
//   and exit status 1; when one does, they are dropped (the window is open, on the platform Qt
//   went on to);
// - everything else reaches Qt's handler unchanged.
void InstallQtMessageFilter();

// Called once the application object exists, and so a platform has started.
void PlatformStarted();

}  // namespace app
