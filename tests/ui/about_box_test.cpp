// The About box: Japanese, under the program's Japanese title, with the one version the
// program has, the one the window shows; in the windows' proportional Gothic face, as are Qt's
// message boxes and tooltips; and no word of it broken across two lines, in Japanese or in English.

#include "ui/splash/about_box.h"

#include <QApplication>
#include <QFontInfo>
#include <QLabel>
#include <QMessageBox>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>
#include <QToolTip>
#include <QTranslator>

#include "app/start.h"
#include "ui/toolkit/fonts.h"
#include "ui/toolkit/label.h"
#include "version.h"

using namespace Qt::StringLiterals;

namespace {

// The text of the box, laid out at the width the box gives it and in its font as QLabel lays out
// rich text: each line that a line ends inside of a word (not at a space, nor where the text
// itself breaks the line), with the line that follows.
QStringList BreaksInsideWords(const QLabel& label) {
  QTextDocument document;
  document.setDocumentMargin(0);
  document.setDefaultFont(label.font());
  document.setHtml(label.text());
  document.setTextWidth(label.contentsRect().width());
  document.size();  // lays the text out
  QStringList breaks;
  for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
    const QString text = block.text();
    const QTextLayout* layout = block.layout();
    for (int i = 0; i + 1 < layout->lineCount(); ++i) {
      const QTextLine line = layout->lineAt(i);
      const QString ending = text.mid(line.textStart(), line.textLength());
      if (ending.endsWith(QChar::LineSeparator) || ending.endsWith(u' ')) continue;
      const QTextLine next = layout->lineAt(i + 1);
      breaks << ending + u" | "_s + text.mid(next.textStart(), next.textLength());
    }
  }
  return breaks;
}

QLabel* TextOf(const QMessageBox& box) {
  return box.findChild<QLabel*>(u"qt_msgbox_label"_s);
}

}  // namespace

class AboutBoxTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase();

  void titleAndText_data();
  void titleAndText();
  void versionAsTheWindowShowsIt();
  void wholeWords_data();
  void wholeWords();
  void gothicFace_data();
  void gothicFace();
};

void AboutBoxTest::initTestCase() {
  // As the program's start does before any window.
  app::UseWindowFont();
}

void AboutBoxTest::titleAndText_data() {
  QTest::addColumn<QString>("part");  // of the box's text

  const QString version = QString::fromLatin1(boltlen::kVersion);
  QTest::newRow("heading with the version") << u"<h3>ボルト長さ計算　バージョン "_s + version;
  QTest::newRow("what it does") << u"ボルトの長さを計算します。"_s;
  QTest::newRow("the licence, by its English name") << u"MIT License で提供しています。"_s;
  QTest::newRow("the Qt it runs on")
      << u"Qt "_s + QString::fromLatin1(qVersion()) + u"（LGPL v3）"_s;
  QTest::newRow("the fonts") << u"IPA フォントを使用しています。"_s;
  QTest::newRow("the fonts' licence") << u"（IPA Font License Agreement v1.0）"_s;
}

void AboutBoxTest::titleAndText() {
  QFETCH(QString, part);
  const std::unique_ptr<QMessageBox> box = MakeAboutBox(nullptr);
  QCOMPARE(box->windowTitle(), u"ボルト長さ計算"_s);
  QVERIFY2(box->text().contains(part), qPrintable(box->text()));
  QCOMPARE(box->standardButtons(), QMessageBox::Ok);
}

// The title band of the window writes the version; the About box, --version, the manual pages,
// the AppStream release and the package take the same one.
void AboutBoxTest::versionAsTheWindowShowsIt() {
  Form入力1 window;
  const auto* shown = window.findChild<toolkit::Label*>(u"LabelVer"_s);
  QVERIFY(shown);
  QCOMPARE(shown->caption(), u"Ver  "_s + QString::fromLatin1(boltlen::kVersion));
  app::SetIdentity();
  QCOMPARE(QCoreApplication::applicationVersion(), QString::fromLatin1(boltlen::kVersion));
}

void AboutBoxTest::wholeWords_data() {
  QTest::addColumn<QString>("translation");  // none: Japanese
  QTest::addColumn<QString>("heading");

  QTest::newRow("Japanese") << QString() << u"ボルト長さ計算"_s;
  QTest::newRow("English") << u":/i18n/boltlen_en.qm"_s << u"Bolt Length Calculator"_s;
}

// The box as it opens, on a screen as narrow as this platform's (800 pixels), where Qt gives the
// text the least room.
void AboutBoxTest::wholeWords() {
  QFETCH(QString, translation);
  QFETCH(QString, heading);
  QTranslator translator;
  if (!translation.isEmpty()) {
    QVERIFY(translator.load(translation));
    QCoreApplication::installTranslator(&translator);
  }
  const std::unique_ptr<QMessageBox> box = MakeAboutBox(nullptr);
  box->show();
  QVERIFY(QTest::qWaitForWindowExposed(box.get()));
  const QLabel* text = TextOf(*box);
  QVERIFY(text);
  QVERIFY2(text->text().startsWith(u"<h3>"_s + heading), qPrintable(text->text()));
  const QStringList breaks = BreaksInsideWords(*text);
  QVERIFY2(breaks.isEmpty(), qPrintable(breaks.join(u'\n')));
  // Nothing of the text is cut off either.
  QVERIFY(text->sizeHint().width() <= text->width());
  QCoreApplication::removeTranslator(&translator);
}

void AboutBoxTest::gothicFace_data() {
  QTest::addColumn<QString>("where");
  QTest::newRow("About box") << u"about"_s;
  QTest::newRow("message box") << u"message"_s;
  QTest::newRow("tooltip") << u"tooltip"_s;
}

// The face that draws the Japanese: the windows' Gothic, not the fixed-width face fontconfig
// falls back on for the desktop's sans-serif, which has no Japanese.
void AboutBoxTest::gothicFace() {
  QFETCH(QString, where);
  QFont font;
  if (where == u"about") {
    const std::unique_ptr<QMessageBox> box = MakeAboutBox(nullptr);
    font = TextOf(*box)->font();
  } else if (where == u"message") {
    QMessageBox box(QMessageBox::Warning, u"印刷"_s, u"印刷できませんでした。"_s);
    font = TextOf(box)->font();
  } else {
    font = QToolTip::font();
  }
  const QFontInfo window(toolkit::WindowFont());
  const QFontInfo shown(font);
  QCOMPARE(shown.family(), window.family());
  QCOMPARE(shown.pixelSize(), window.pixelSize());
  QVERIFY(!shown.fixedPitch());
  const QString japanese = u"六角ナット１種・袋ナット３形"_s;
  QCOMPARE(QFontMetricsF(font).horizontalAdvance(japanese),
           QFontMetricsF(toolkit::WindowFont()).horizontalAdvance(japanese));
}

QTEST_MAIN(AboutBoxTest)
#include "about_box_test.moc"
