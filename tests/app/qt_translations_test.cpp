// Qt's own texts in the user's language: the text fields' right-click menu and the print dialog
// follow the locale, and nothing else of the window changes with them.

#include "app/qt_translations.h"

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QImage>
#include <QLineEdit>
#include <QLocale>
#include <QMenu>
#include <QPrintDialog>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QScopeGuard>
#include <QTest>
#include <QTranslator>
#include <memory>

#include "ui/main/main_window.h"

using namespace Qt::StringLiterals;

namespace {

void RemoveTranslators() {
  for (QTranslator* translator : QCoreApplication::instance()->findChildren<QTranslator*>()) {
    QCoreApplication::removeTranslator(translator);
    delete translator;
  }
}

// The context menu's entries without their shortcuts, as the user reads them.
QStringList ContextMenuOf(QLineEdit& field) {
  const std::unique_ptr<QMenu> menu(field.createStandardContextMenu());
  QStringList entries;
  for (const QAction* action : menu->actions()) {
    if (!action->isSeparator()) entries << action->text().section(u'\t', 0, 0);
  }
  return entries;
}

QStringList PrintDialogButtons() {
  QPrinter printer;
  QPrintDialog dialog(&printer);
  const auto* buttons = dialog.findChild<QDialogButtonBox*>();
  if (!buttons) return {};
  return {buttons->button(QDialogButtonBox::Ok)->text(),
          buttons->button(QDialogButtonBox::Cancel)->text()};
}

const QStringList kEnglishMenu{u"&Undo"_s,  u"&Redo"_s,  u"Cu&t"_s,      u"&Copy"_s,
                               u"&Paste"_s, u"Delete"_s, u"Select All"_s};
const QStringList kJapaneseMenu{u"元に戻す(&U)"_s, u"やり直す(&R)"_s, u"切り取り(&T)"_s,
                                u"コピー(&C)"_s,   u"貼り付け(&P)"_s, u"削除"_s,
                                u"すべてを選択"_s};
const QStringList kEnglishButtons{u"&Print"_s, u"Cancel"_s};
const QStringList kJapaneseButtons{u"印刷(&P)"_s, u"キャンセル"_s};

}  // namespace

class QtTranslationsTest : public QObject {
  Q_OBJECT

 private slots:
  void cleanup();

  void qtTexts_data();
  void qtTexts();
  void windowUnchanged();
  void systemLocale_data();
  void systemLocale();
  void chosenLanguage_data();
  void chosenLanguage();
};

void QtTranslationsTest::cleanup() {
  RemoveTranslators();
}

void QtTranslationsTest::qtTexts_data() {
  QTest::addColumn<QLocale>("locale");
  QTest::addColumn<QStringList>("menu");
  QTest::addColumn<QStringList>("buttons");

  QTest::newRow("Japanese, Japan") << QLocale(u"ja_JP"_s) << kJapaneseMenu << kJapaneseButtons;
  QTest::newRow("Japanese without a country")
      << QLocale(QLocale::Japanese) << kJapaneseMenu << kJapaneseButtons;
  QTest::newRow("C") << QLocale::c() << kEnglishMenu << kEnglishButtons;
  QTest::newRow("English, US") << QLocale(u"en_US"_s) << kEnglishMenu << kEnglishButtons;
}

void QtTranslationsTest::qtTexts() {
  QFETCH(QLocale, locale);
  QFETCH(QStringList, menu);
  QFETCH(QStringList, buttons);

  app::LoadQtTranslations(locale);

  Form入力1 window;
  auto* field = window.findChild<QLineEdit*>(u"Textatu1"_s);
  QVERIFY(field);
  QCOMPARE(ContextMenuOf(*field), menu);
  QCOMPARE(PrintDialogButtons(), buttons);
}

void QtTranslationsTest::windowUnchanged() {
  // The first window of a process draws its pictures a few pixels differently from the later
  // ones (caches warming up), so the English window compared is a second one.
  Form入力1 first;
  first.grab();
  Form入力1 english;
  const QImage expected = english.grab().toImage();

  QVERIFY(app::LoadQtTranslations(QLocale(u"ja_JP"_s)));
  Form入力1 japanese;
  QCOMPARE(japanese.grab().toImage(), expected);
  QCOMPARE(japanese.layoutDirection(), Qt::LeftToRight);
}

void QtTranslationsTest::systemLocale_data() {
  QTest::addColumn<QString>("lang");
  QTest::addColumn<QStringList>("texts");  // Undo, then the print dialog's two buttons

  QTest::newRow("LANG=ja_JP.UTF-8")
      << u"ja_JP.UTF-8"_s << QStringList{kJapaneseMenu[0]} + kJapaneseButtons;
  QTest::newRow("LANG=C") << u"C"_s << QStringList{kEnglishMenu[0]} + kEnglishButtons;
}

// The locale as a process finds it in its environment, from LANG alone.
void QtTranslationsTest::systemLocale() {
  QFETCH(QString, lang);
  QFETCH(QStringList, texts);

  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  for (const QString& name : {u"LANGUAGE"_s, u"LC_ALL"_s, u"LC_MESSAGES"_s}) {
    environment.remove(name);
  }
  environment.insert(u"LANG"_s, lang);
  environment.insert(u"QT_QPA_PLATFORM"_s, u"offscreen"_s);
  QProcess probe;
  probe.setProcessEnvironment(environment);
  probe.start(QStringLiteral(QT_TEXTS_PROBE_PATH), QStringList());
  QVERIFY(probe.waitForFinished(60000));
  QCOMPARE(probe.exitStatus(), QProcess::NormalExit);
  QCOMPARE(probe.exitCode(), 0);
  QCOMPARE(QString::fromUtf8(probe.readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts),
           texts);
}

void QtTranslationsTest::chosenLanguage_data() {
  QTest::addColumn<std::optional<app::Language>>("fromCommandLine");
  QTest::addColumn<QLocale>("system");
  QTest::addColumn<QStringList>("menu");

  const std::optional<app::Language> none;
  QTest::newRow("no --lang: the desktop's, Japanese")
      << none << QLocale(u"ja_JP"_s) << kJapaneseMenu;
  QTest::newRow("no --lang: the desktop's, C") << none << QLocale::c() << kEnglishMenu;
  QTest::newRow("--lang en on a Japanese desktop")
      << std::optional(app::Language::English) << QLocale(u"ja_JP"_s) << kEnglishMenu;
  QTest::newRow("--lang ja on an English desktop")
      << std::optional(app::Language::Japanese) << QLocale(u"en_US"_s) << kJapaneseMenu;
}

// Qt's texts go with the windows' language when it was chosen on the command line.
void QtTranslationsTest::chosenLanguage() {
  QFETCH(std::optional<app::Language>, fromCommandLine);
  QFETCH(QLocale, system);
  QFETCH(QStringList, menu);

  app::LoadQtTranslations(app::QtLocaleFor(fromCommandLine, system));

  QLineEdit field;
  QCOMPARE(ContextMenuOf(field), menu);
}

QTEST_MAIN(QtTranslationsTest)
#include "qt_translations_test.moc"
