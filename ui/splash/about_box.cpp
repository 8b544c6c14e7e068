#include "about_box.h"

#include <QCoreApplication>
#include <QIcon>
#include <QMessageBox>
#include <QWidget>

#include "version.h"

QString AboutText() {
  // The lines end where the text breaks them, between words: short enough that the box never
  // wraps them, which in Japanese would break wherever a line ran out, inside a word.
  return QCoreApplication::translate("AboutBox",
                                     "<h3>ボルト長さ計算　バージョン %1</h3>"
                                     "<p>六角ナット１種・袋ナット３形・カットアンカーで<br>"
                                     "締結するボルトの長さを計算します。</p>"
                                     "<p>MIT License で提供しています。</p>"
                                     "<p>Qt %2（LGPL v3）を使用しています。<br>"
                                     "日本語の表示には IPA フォントを使用しています。<br>"
                                     "（IPA Font License Agreement v1.0）</p>")
      .arg(QString::fromLatin1(boltlen::kVersion), QString::fromLatin1(qVersion()));
}

std::unique_ptr<QMessageBox> MakeAboutBox(QWidget* parent) {
  // What QMessageBox::about() builds: the program's icon, the text and one OK button.
  auto box = std::make_unique<QMessageBox>(
      QMessageBox::NoIcon, QCoreApplication::translate("AboutBox", "ボルト長さ計算"), AboutText(),
      QMessageBox::Ok, parent);
  const QIcon icon = box->windowIcon();
  box->setIconPixmap(icon.pixmap(icon.actualSize(QSize(64, 64))));
  return box;
}

void ShowAboutBox(QWidget* parent) {
  MakeAboutBox(parent)->exec();
}
