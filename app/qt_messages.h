#pragma once

// Qt's own messages as boltlen passes them on to standard error.

namespace app {

// Installs, before the application object exists, a filter in front of Qt's message handler:
// - two notes that tell a user nothing are dropped: a platform without raise() (the offscreen
//   one, used for --screenshot) and the runtime folder Qt picks when XDG_RUNTIME_DIR is unset;
// - when the X server that DISPLAY names does not answer, Qt's lines about it and its abort
//   become one line of boltlen's own and exit status 1;
// - everything else reaches Qt's handler unchanged.
void InstallQtMessageFilter();

}  // namespace app
