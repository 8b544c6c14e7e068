#include "picture_language.h"

#include <QFileInfo>

namespace toolkit {
namespace {

QString& ChosenLanguage() {
  static QString language;
  return language;
}

}  // namespace

void SetPictureLanguage(const QString& language) {
  ChosenLanguage() = language;
}

bool WindowsInEnglish() {
  return ChosenLanguage() == u"en";
}

QString PictureInLanguage(const QString& resource) {
  const QString& language = ChosenLanguage();
  if (language.isEmpty()) return resource;
  const QFileInfo picture(resource);
  const QString variant = picture.path() + u'/' + language + u'/' + picture.fileName();
  return QFileInfo::exists(variant) ? variant : resource;
}

}  // namespace toolkit
