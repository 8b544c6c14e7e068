#pragma once

// Texts held in tables, marked with QT_TRANSLATE_NOOP or BOLTLEN_TEXT, are translated where they
// are shown. The Japanese text is the key; without a translation it shows as it is.

#include <QCoreApplication>
#include <QString>
#include <functional>
#include <set>
#include <string>
#include <string_view>

namespace toolkit {

inline QString Translated(std::string_view context, std::string_view text) {
  // Both keys must end with a zero, which a view need not.
  return QCoreApplication::translate(std::string(context).c_str(), std::string(text).c_str());
}

// The same as UTF-8, for the core's texts that are built with a lookup (calc::TextLookup), which
// hands out views: each translation is kept for the life of the program. There are a few dozen.
inline std::string_view TranslatedUtf8(std::string_view context, std::string_view text) {
  static std::set<std::string, std::less<>> kept;
  return *kept.insert(Translated(context, text).toStdString()).first;
}

}  // namespace toolkit
