// The About box: Japanese, under the program's Japanese title, with the one version the
// program has.

#include "ui/splash/about_box.h"

#include <QMessageBox>
#include <QTest>

#include "version.h"

using namespace Qt::StringLiterals;

class AboutBoxTest : public QObject {
  Q_OBJECT

 private slots:
  void titleAndText_data();
  void titleAndText();
};

void AboutBoxTest::titleAndText_data() {
  QTest::addColumn<QString>("part");  // of the box's text

  const QString version = QString::fromLatin1(boltlen::kVersion);
  QTest::newRow("heading with the version") << u"<h3>ボルト長さ計算　バージョン "_s + version;
  QTest::newRow("what it does") << u"ボルトの長さを計算します。"_s;
  QTest::newRow("the licence, by its English name") << u"MIT License で提供しています。"_s;
  QTest::newRow("the Qt it runs on")
      << u"Qt "_s + QString::fromLatin1(qVersion()) + u"（LGPL v3）"_s;
  QTest::newRow("the fonts") << u"IPA フォント（IPA Font License Agreement v1.0）"_s;
}

void AboutBoxTest::titleAndText() {
  QFETCH(QString, part);
  const std::unique_ptr<QMessageBox> box = MakeAboutBox(nullptr);
  QCOMPARE(box->windowTitle(), u"ボルト長さ計算"_s);
  QVERIFY2(box->text().contains(part), qPrintable(box->text()));
  QCOMPARE(box->standardButtons(), QMessageBox::Ok);
}

QTEST_MAIN(AboutBoxTest)
#include "about_box_test.moc"
