#include "fonts.h"

#include <QFontDatabase>
#include <map>
#include <tuple>

#include "units.h"

using namespace Qt::StringLiterals;

namespace toolkit {
namespace {

// Every glyph the windows show is in the IPA proportional faces. When the face is installed it
// is the font's only family: each further family would be one more font matched, and each size
// would look up the fallback fonts of every script again.
QStringList InstalledFamilies(QStringView face) {
  QStringList families = FamiliesForFace(face);
  // Asked once for all families: asking for one name resolves it as an alias, which costs as
  // much as a font.
  static const QStringList installed = QFontDatabase::families();
  if (installed.contains(families.first())) families.resize(1);
  return families;
}

}  // namespace

QStringList FamiliesForFace(QStringView face) {
#ifdef Q_OS_WIN
  // On Windows the faces the layout was made for, where the system has them (by their Japanese
  // and English names), then the IPA faces the program brings along.
  if (face == QStringView(kGothicFace)) {
    return {face.toString(), u"MS PGothic"_s, u"IPAPGothic"_s, u"IPA Pゴシック"_s,
            u"Yu Gothic UI"_s, u"Meiryo"_s};
  }
  if (face == QStringView(kMinchoFace)) {
    return {face.toString(), u"MS PMincho"_s, u"IPAPMincho"_s, u"IPA P明朝"_s,
            u"Yu Mincho"_s};
  }
#endif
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

QFont WindowFont() {
  return MakeFont(kGothicFace, 9);
}

QFont MakeFont(QStringView face, double points, bool bold) {
  // Made once for each face, size and weight and shared: a copy of a font finds its glyphs
  // where the first one left them.
  using Key = std::tuple<QString, int, bool>;
  static std::map<Key, QFont> made;
  const Key key{face.toString(), PointsToPixelSize(points), bold};
  if (const auto found = made.find(key); found != made.end()) return found->second;

  QFont font;
  font.setFamilies(InstalledFamilies(face));
  font.setStyleHint(face == QStringView(kMinchoFace) ? QFont::Serif : QFont::SansSerif);
  font.setPixelSize(std::get<1>(key));
  font.setWeight(bold ? QFont::Bold : QFont::Normal);
  made.emplace(key, font);
  return font;
}

}  // namespace toolkit
