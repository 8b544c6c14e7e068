#pragma once

// A window's icon from its images drawn at build time (:/icons/NAME/SIZE.argb32), one image for
// each size the window system is given. Made from ready pixels, the icon costs the window's
// first frame no drawing, no decoding and no plugin.

#include <QIcon>
#include <QStringView>

namespace toolkit {

QIcon WindowIcon(QStringView name);

}  // namespace toolkit
