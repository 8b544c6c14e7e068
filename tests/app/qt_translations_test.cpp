// Qt's own texts in the user's language: the text fields' right-click menu and the print dialog
// follow the locale, and nothing else of the window changes with them.

#include "app/qt_translations.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMenu>
#include <QPrintDialog>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QScopeGuard>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <QTranslator>
#include <algorithm>
#include <memory>
#include <set>
#include <tuple>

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

// Asked first, as the last translator installed: notes every text looked up and answers none, so
// the lookup goes on to the translators installed before it.
class LookupRecorder : public QTranslator {
 public:
  using Key = std::tuple<QByteArray, QByteArray, QByteArray>;  // context, source, disambiguation
  mutable std::set<Key> looked;

  QString translate(const char* context, const char* source, const char* disambiguation,
                    int) const override {
    looked.emplace(context, source, disambiguation);
    return {};
  }
  bool isEmpty() const override { return false; }
};

// The print dialog as the print button opens it, its options shown, and the printer's
// properties dialog opened from it and looked at before it closes.
struct PrintDialogTexts {
  QMap<QString, QString> byName;  // objectName of a group box, button or label: its text
  QStringList propertiesTabs;
};

PrintDialogTexts OpenPrintDialog() {
  PrintDialogTexts texts;
  QPrinter printer(QPrinter::HighResolution);
  QPrintDialog dialog(&printer);
  dialog.setOption(QAbstractPrintDialog::PrintPageRange, false);
  const auto record = [&texts](QWidget& window) {
    for (const QGroupBox* box : window.findChildren<QGroupBox*>())
      texts.byName.insert(box->objectName(), box->title());
    for (const QAbstractButton* button : window.findChildren<QAbstractButton*>())
      texts.byName.insert(button->objectName(), button->text());
    for (const QLabel* label : window.findChildren<QLabel*>())
      texts.byName.insert(label->objectName(), label->text());
  };
  QTimer::singleShot(0, &dialog, [&] {
    record(dialog);
    auto* properties = dialog.findChild<QPushButton*>(u"properties"_s);
    if (!properties) return dialog.reject();
    QTimer::singleShot(0, &dialog, [&] {
      if (QWidget* opened = QApplication::activeModalWidget(); opened && opened != &dialog) {
        if (const auto* tabs = opened->findChild<QTabWidget*>()) {
          for (int i = 0; i < tabs->count(); ++i) texts.propertiesTabs << tabs->tabText(i);
        }
        opened->close();
      }
      QTimer::singleShot(0, &dialog, &QDialog::reject);
    });
    properties->click();
  });
  dialog.exec();
  return texts;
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
  void printDialogInJapanese_data();
  void printDialogInJapanese();
  void everyPrintDialogTextInJapanese();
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

// The texts Qt's own Japanese leaves in English, as the dialog shows them.
void QtTranslationsTest::printDialogInJapanese_data() {
  QTest::addColumn<QString>("control");
  QTest::addColumn<QString>("text");

  QTest::newRow("duplex group") << u"duplex"_s << u"両面印刷"_s;
  QTest::newRow("duplex off") << u"noDuplex"_s << u"オフ"_s;
  QTest::newRow("long side binding") << u"duplexLong"_s << u"長辺綴じ"_s;
  QTest::newRow("short side binding") << u"duplexShort"_s << u"短辺綴じ"_s;
  QTest::newRow("page range choice") << u"pagesRadioButton"_s << u"ページ"_s;
  // Untouched by the program's file: what Qt's Japanese has stays as it is.
  QTest::newRow("colour mode, from Qt's own") << u"colorMode"_s << u"カラーモード"_s;
  QTest::newRow("collate, from Qt's own") << u"collate"_s << u"丁合い"_s;
}

void QtTranslationsTest::printDialogInJapanese() {
  QFETCH(QString, control);
  QFETCH(QString, text);
  QVERIFY(app::LoadQtTranslations(QLocale(u"ja_JP"_s)));

  const PrintDialogTexts texts = OpenPrintDialog();
  QVERIFY2(texts.byName.contains(control), qPrintable(control));
  QCOMPARE(texts.byName.value(control), text);
  QCOMPARE(texts.propertiesTabs, QStringList({u"ページ"_s, u"ジョブオプション"_s, u"詳細設定"_s}));
}

// Every text the print dialog and its properties dialog look up has its Japanese, in Qt's file
// or the program's.
void QtTranslationsTest::everyPrintDialogTextInJapanese() {
  QVERIFY(app::LoadQtTranslations(QLocale(u"ja_JP"_s)));
  auto* recorder = new LookupRecorder;
  recorder->setParent(QCoreApplication::instance());
  QCoreApplication::installTranslator(recorder);
  OpenPrintDialog();
  QCoreApplication::removeTranslator(recorder);

  QVERIFY(!recorder->looked.empty());
  const QList<QTranslator*> translators =
      QCoreApplication::instance()->findChildren<QTranslator*>();
  QStringList untranslated;
  for (const auto& [context, source, disambiguation] : recorder->looked) {
    const bool found = std::any_of(translators.begin(), translators.end(), [&](QTranslator* t) {
      return t != recorder &&
             !t->translate(context.constData(), source.constData(),
                           disambiguation.isEmpty() ? nullptr : disambiguation.constData())
                  .isEmpty();
    });
    if (!found) untranslated << QString::fromUtf8(context + " / " + source);
  }
  QVERIFY2(untranslated.isEmpty(), qPrintable(untranslated.join(u'\n')));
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
