#pragma once

// The IPA proportional faces that the Windows program brings along in fonts/ beside it, for a
// Windows that lacks the faces the layout was made for ("ＭＳ Ｐゴシック", "ＭＳ Ｐ明朝").
// They are registered for this program alone: nothing is installed into the system.

namespace app {

// Before the first font is made. Does nothing where the system has the faces, and on Linux,
// where the faces come from the system's packages.
void RegisterShippedFonts();

}  // namespace app
