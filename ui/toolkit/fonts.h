#pragma once

// The two Japanese faces the windows are designed for, and their stand-ins on this system.

#include <QFont>
#include <QStringList>
#include <QStringView>

namespace toolkit {

inline constexpr char16_t kGothicFace[] = u"ＭＳ Ｐゴシック";
inline constexpr char16_t kMinchoFace[] = u"ＭＳ Ｐ明朝";

// The families tried for a face, best first: the IPA proportional faces (Debian
// fonts-ipafont-gothic / -mincho), then any common Japanese sans or serif face.
QStringList FamiliesForFace(QStringView face);

// The windows' own font, for the controls that have none of their own, and for Qt's windows (the
// About box, message boxes, tooltips, the print dialog): Gothic at 9 points.
QFont WindowFont();

// A font of the face at a size in points (96 dpi), regular or bold. The size becomes a pixel
// size so text measures the same on every screen.
QFont MakeFont(QStringView face, double points, bool bold = false);

}  // namespace toolkit
