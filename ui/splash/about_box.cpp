#include "about_box.h"

#include <QMessageBox>
#include <QWidget>

QString AboutText() {
  return QStringLiteral(
             "<h3>ボルト長さ計算 — boltlen %1</h3>"
             "<p>Bolt length calculator for hex nuts, cap nuts and cut anchors.</p>"
             "<p>Licensed under the MIT licence.</p>"
             "<p>Built with Qt %2 (LGPL v3).<br>"
             "Japanese text in IPA fonts (IPA Font License Agreement v1.0).</p>")
      .arg(QStringLiteral(BOLTLEN_VERSION), QString::fromLatin1(qVersion()));
}

void ShowAboutBox(QWidget* parent) {
  QMessageBox::about(parent, QStringLiteral("boltlen"), AboutText());
}
