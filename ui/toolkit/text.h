#pragma once

// The calculation speaks UTF-8 std::string; the widgets speak QString.

#include <QString>
#include <string>
#include <string_view>

namespace toolkit {

inline std::string Utf8(const QString& text) {
  return text.toStdString();
}

inline QString FromUtf8(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

}  // namespace toolkit
