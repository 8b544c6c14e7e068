#include "fonts.h"

#include "units.h"

using namespace Qt::StringLiterals;

namespace toolkit {

QStringList FamiliesForFace(QStringView face) {
  if (face == QStringView(kGothicFace)) {
    return {u"IPAPGothic"_s,       u"IPA Pゴシック"_s,       u"IPAGothic"_s,
            u"Noto Sans CJK JP"_s, u"Noto Sans JP"_s,        u"VL PGothic"_s,
            u"TakaoPGothic"_s,     u"Droid Sans Fallback"_s, u"sans-serif"_s};
  }
  if (face == QStringView(kMinchoFace)) {
    return {u"IPAPMincho"_s,    u"IPA P明朝"_s,    u"IPAMincho"_s, u"Noto Serif CJK JP"_s,
            u"Noto Serif JP"_s, u"TakaoPMincho"_s, u"serif"_s};
  }
  return {face.toString()};
}

QFont MakeFont(QStringView face, double points, bool bold) {
  QFont font;
  font.setFamilies(FamiliesForFace(face));
  font.setStyleHint(face == QStringView(kMinchoFace) ? QFont::Serif : QFont::SansSerif);
  font.setPixelSize(PointsToPixelSize(points));
  font.setWeight(bold ? QFont::Bold : QFont::Normal);
  return font;
}

}  // namespace toolkit
