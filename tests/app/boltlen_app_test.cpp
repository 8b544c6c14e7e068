// boltlen started without a display: the choice of platform before Qt starts, and the built
// program run as a process for its picture of the window, its version, its help and its refusal.

#include <QFileInfo>
#include <QImage>
#include <QLocale>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>

#include "app/command_line.h"
#include "app/language.h"
#include "version.h"

using namespace Qt::StringLiterals;
using app::Language;
using app::Platform;

namespace {

// The environment of a machine with no display and no platform chosen, and no runtime folder
// named, as under a plain ssh login or in a container.
QProcessEnvironment Headless() {
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  for (const QString& name :
       {u"DISPLAY"_s, u"WAYLAND_DISPLAY"_s, u"QT_QPA_PLATFORM"_s, u"XDG_RUNTIME_DIR"_s}) {
    environment.remove(name);
  }
  return environment;
}

struct Run {
  int exitCode = -1;
  QByteArray out;
  QByteArray err;
};

// With the environment given as NAME=value entries on top of Headless().
Run RunBoltlen(const QStringList& arguments, const QStringList& environment = {}) {
  QProcessEnvironment given = Headless();
  for (const QString& entry : environment) {
    given.insert(entry.section(u'=', 0, 0), entry.section(u'=', 1));
  }
  QProcess process;
  process.setProcessEnvironment(given);
  process.start(QStringLiteral(BOLTLEN_PATH), arguments);
  Run run;
  if (!process.waitForFinished(60000)) {
    process.kill();
    return run;
  }
  if (process.exitStatus() != QProcess::NormalExit) {
    run.err = process.readAllStandardError();
    return run;
  }
  run.exitCode = process.exitCode();
  run.out = process.readAllStandardOutput();
  run.err = process.readAllStandardError();
  return run;
}

}  // namespace

class BoltlenAppTest : public QObject {
  Q_OBJECT

 private slots:
  void choosePlatform_data();
  void choosePlatform();
  void screenshot_data();
  void screenshot();
  void withoutDisplay_data();
  void withoutDisplay();
  void platformFails_data();
  void platformFails();
  void languageRule_data();
  void languageRule();
  void languageOfTheWindows_data();
  void languageOfTheWindows();
};

void BoltlenAppTest::choosePlatform_data() {
  QTest::addColumn<QStringList>("arguments");
  QTest::addColumn<QStringList>("environment");  // NAME=value
  QTest::addColumn<Platform>("platform");

  const QStringList none;
  QTest::newRow("X display") << QStringList{u"boltlen"_s} << QStringList{u"DISPLAY=:0"_s}
                             << Platform::AsGiven;
  QTest::newRow("Wayland display")
      << QStringList{u"boltlen"_s} << QStringList{u"WAYLAND_DISPLAY=wayland-0"_s}
      << Platform::AsGiven;
  QTest::newRow("platform in the environment")
      << QStringList{u"boltlen"_s} << QStringList{u"QT_QPA_PLATFORM=offscreen"_s}
      << Platform::AsGiven;
  QTest::newRow("-platform") << QStringList{u"boltlen"_s, u"-platform"_s, u"offscreen"_s} << none
                             << Platform::AsGiven;
  QTest::newRow("--platform") << QStringList{u"boltlen"_s, u"--platform"_s, u"vnc"_s} << none
                              << Platform::AsGiven;
  QTest::newRow("empty DISPLAY counts as none")
      << QStringList{u"boltlen"_s} << QStringList{u"DISPLAY="_s} << Platform::None;
  QTest::newRow("nothing: the window cannot start")
      << QStringList{u"boltlen"_s} << none << Platform::None;
  QTest::newRow("--screenshot FILE")
      << QStringList{u"boltlen"_s, u"--screenshot"_s, u"a.png"_s} << none << Platform::Offscreen;
  QTest::newRow("--screenshot=FILE")
      << QStringList{u"boltlen"_s, u"--screenshot=a.png"_s} << none << Platform::Offscreen;
  QTest::newRow("--version") << QStringList{u"boltlen"_s, u"--version"_s} << none
                             << Platform::Offscreen;
  QTest::newRow("-h") << QStringList{u"boltlen"_s, u"-h"_s} << none << Platform::Offscreen;
  QTest::newRow("the program's own name is no option")
      << QStringList{u"--version"_s} << none << Platform::None;
  QTest::newRow("a display wins over --screenshot")
      << QStringList{u"boltlen"_s, u"--screenshot"_s, u"a.png"_s} << QStringList{u"DISPLAY=:1"_s}
      << Platform::AsGiven;
}

void BoltlenAppTest::choosePlatform() {
  QFETCH(QStringList, arguments);
  QFETCH(QStringList, environment);
  QFETCH(Platform, platform);
  QProcessEnvironment given;
  for (const QString& entry : environment) {
    given.insert(entry.section(u'=', 0, 0), entry.section(u'=', 1));
  }
  QCOMPARE(app::ChoosePlatform(arguments, given), platform);
}

void BoltlenAppTest::screenshot_data() {
  QTest::addColumn<QStringList>("options");  // besides --screenshot FILE
  QTest::addColumn<QByteArray>("err");       // all of standard error: no notes from Qt

  QTest::newRow("no platform given") << QStringList() << QByteArray();
  QTest::newRow("-platform offscreen")
      << QStringList{u"-platform"_s, u"offscreen"_s} << QByteArray();
  QTest::newRow("an unknown option is ignored")
      << QStringList{u"--colour"_s, u"red"_s} << QByteArray("boltlen: ignoring --colour red\n");
}

void BoltlenAppTest::screenshot() {
  QFETCH(QStringList, options);
  QFETCH(QByteArray, err);
  QTemporaryDir dir;
  QVERIFY(dir.isValid());
  const QString file = dir.filePath(u"window.png"_s);

  const Run run = RunBoltlen(QStringList{u"--screenshot"_s, file} + options);

  QVERIFY2(run.exitCode == 0, run.err.constData());
  QCOMPARE(run.err, err);
  QImage picture;
  QVERIFY(picture.load(file, "PNG"));
  // The main window, not the splash in front of it.
  QCOMPARE(picture.size(), QSize(727, 630));
}

void BoltlenAppTest::withoutDisplay_data() {
  QTest::addColumn<QStringList>("arguments");
  QTest::addColumn<bool>("succeeds");
  QTest::addColumn<QByteArray>("out");  // the start of standard output
  QTest::addColumn<QStringList>("errHas");

  QTest::newRow("no arguments: one line that points elsewhere")
      << QStringList() << false << QByteArray()
      << QStringList{u"no display"_s, u"--screenshot FILE"_s, u"-platform offscreen"_s,
                     u"boltlen-calc"_s};
  QTest::newRow("--version") << QStringList{u"--version"_s} << true
                             << QByteArray("boltlen ") + boltlen::kVersion + '\n'
                             << QStringList();
  QTest::newRow("--help") << QStringList{u"--help"_s} << true << QByteArray("Usage: ")
                          << QStringList();
  QTest::newRow("--screenshot without a file")
      << QStringList{u"--screenshot"_s} << false << QByteArray() << QStringList{u"--screenshot"_s};
  QTest::newRow("--lang with a language the program does not speak")
      << QStringList{u"--lang"_s, u"fr"_s, u"--screenshot"_s, u"a.png"_s} << false << QByteArray()
      << QStringList{u"--lang"_s, u"fr"_s};
  QTest::newRow("--screenshot into a folder that does not exist")
      << QStringList{u"--screenshot"_s, u"/nonexistent/folder/window.png"_s} << false
      << QByteArray() << QStringList{u"/nonexistent/folder/window.png"_s};
}

void BoltlenAppTest::withoutDisplay() {
  QFETCH(QStringList, arguments);
  QFETCH(bool, succeeds);
  QFETCH(QByteArray, out);
  QFETCH(QStringList, errHas);

  const Run run = RunBoltlen(arguments);

  QVERIFY2(run.exitCode >= 0, "boltlen crashed or hung");
  QCOMPARE(run.exitCode == 0, succeeds);
  QVERIFY2(run.out.startsWith(out), run.out.constData());
  const QString err = QString::fromUtf8(run.err);
  for (const QString& part : errHas) QVERIFY2(err.contains(part), qPrintable(err));
  if (!succeeds) {
    // Our own words, on one line, never the toolkit's abort.
    const QStringList ours = err.split(u'\n', Qt::SkipEmptyParts).filter(u"boltlen:"_s);
    QCOMPARE(ours.size(), 1);
    QVERIFY2(!err.contains(u"qt.qpa"_s) && !err.contains(u"could not connect"_s), qPrintable(err));
  }
}

void BoltlenAppTest::platformFails_data() {
  QTest::addColumn<QStringList>("environment");  // NAME=value
  QTest::addColumn<int>("exitCode");             // -1: Qt's abort
  QTest::addColumn<QStringList>("errHas");
  QTest::addColumn<QStringList>("errHasNot");

  QTest::newRow("DISPLAY names an X server that does not answer: one line of ours")
      << QStringList{u"DISPLAY=:987"_s} << 1
      << QStringList{u"boltlen: the X display :987 does not answer"_s, u"boltlen-calc"_s}
      << QStringList{u"qt.qpa"_s, u"could not connect"_s, u"Reinstalling"_s};
  QTest::newRow("a platform that does not exist: Qt's own words and abort stay")
      << QStringList{u"QT_QPA_PLATFORM=nonexistent"_s} << -1
      << QStringList{u"Could not find the Qt platform plugin \"nonexistent\""_s}
      << QStringList{u"does not answer"_s};
}

void BoltlenAppTest::platformFails() {
  QFETCH(QStringList, environment);
  QFETCH(int, exitCode);
  QFETCH(QStringList, errHas);
  QFETCH(QStringList, errHasNot);
  if (QFileInfo::exists(u"/tmp/.X11-unix/X987"_s)) QSKIP("an X server runs on display :987");

  const Run run = RunBoltlen(QStringList(), environment);

  QCOMPARE(run.exitCode, exitCode);
  const QString err = QString::fromUtf8(run.err);
  for (const QString& part : errHas) QVERIFY2(err.contains(part), qPrintable(err));
  for (const QString& part : errHasNot) QVERIFY2(!err.contains(part), qPrintable(err));
  if (exitCode > 0) QCOMPARE(err.count(u'\n'), 1);
}

void BoltlenAppTest::languageRule_data() {
  QTest::addColumn<std::optional<Language>>("fromCommandLine");
  QTest::addColumn<QStringList>("uiLanguages");  // the desktop's, first one first
  QTest::addColumn<Language>("language");

  const std::optional<Language> none;
  const auto of = [](const char* locale) {
    return QLocale(QString::fromLatin1(locale)).uiLanguages();
  };
  QTest::newRow("en_US") << none << of("en_US") << Language::English;
  QTest::newRow("en_GB") << none << of("en_GB") << Language::English;
  QTest::newRow("ja_JP") << none << of("ja_JP") << Language::Japanese;
  QTest::newRow("C: Japanese, as before") << none << of("C") << Language::Japanese;
  QTest::newRow("de_DE: not English, so Japanese") << none << of("de_DE") << Language::Japanese;
  QTest::newRow("only the first counts: German before English")
      << none << QStringList{u"de-DE"_s, u"en-US"_s} << Language::Japanese;
  QTest::newRow("none given") << none << QStringList() << Language::Japanese;
  QTest::newRow("--lang ja on an English desktop")
      << std::optional(Language::Japanese) << of("en_US") << Language::Japanese;
  QTest::newRow("--lang en on a Japanese desktop")
      << std::optional(Language::English) << of("ja_JP") << Language::English;
  QTest::newRow("--lang en under C")
      << std::optional(Language::English) << of("C") << Language::English;
}

void BoltlenAppTest::languageRule() {
  QFETCH(std::optional<Language>, fromCommandLine);
  QFETCH(QStringList, uiLanguages);
  QFETCH(Language, language);
  QCOMPARE(app::ChooseLanguage(fromCommandLine, uiLanguages), language);
}

void BoltlenAppTest::languageOfTheWindows_data() {
  QTest::addColumn<QStringList>("environment");  // NAME=value
  QTest::addColumn<QStringList>("options");      // besides --screenshot FILE
  QTest::addColumn<QString>("shown");            // the language whose window the picture is

  const QStringList none;
  QTest::newRow("LANG=en_US.UTF-8") << QStringList{u"LANG=en_US.UTF-8"_s} << none << u"en"_s;
  QTest::newRow("LANG=en_GB.UTF-8") << QStringList{u"LANG=en_GB.UTF-8"_s} << none << u"en"_s;
  QTest::newRow("LANG=ja_JP.UTF-8") << QStringList{u"LANG=ja_JP.UTF-8"_s} << none << u"ja"_s;
  QTest::newRow("LANG=C") << QStringList{u"LANG=C"_s} << none << u"ja"_s;
  QTest::newRow("LANG=de_DE.UTF-8") << QStringList{u"LANG=de_DE.UTF-8"_s} << none << u"ja"_s;
  QTest::newRow("LC_ALL=en_US.UTF-8 over LANG=ja_JP.UTF-8")
      << QStringList{u"LANG=ja_JP.UTF-8"_s, u"LC_ALL=en_US.UTF-8"_s} << none << u"en"_s;
  QTest::newRow("--lang ja on an English desktop")
      << QStringList{u"LANG=en_US.UTF-8"_s} << QStringList{u"--lang"_s, u"ja"_s} << u"ja"_s;
  QTest::newRow("--lang en on a Japanese desktop")
      << QStringList{u"LANG=ja_JP.UTF-8"_s} << QStringList{u"--lang"_s, u"en"_s} << u"en"_s;
}

// The built program as started from a desktop: its window is the picture of one language.
void BoltlenAppTest::languageOfTheWindows() {
  QFETCH(QStringList, environment);
  QFETCH(QStringList, options);
  QFETCH(QString, shown);
  QTemporaryDir dir;
  QVERIFY(dir.isValid());
  const QStringList neutral{u"LANGUAGE="_s, u"LC_ALL="_s, u"LC_MESSAGES="_s, u"LANG=C.UTF-8"_s};
  const auto window = [&](const QStringList& arguments, const QStringList& given) {
    const QString file = dir.filePath(QString::number(QRandomGenerator::global()->generate()));
    const Run run = RunBoltlen(QStringList{u"--screenshot"_s, file} + arguments, neutral + given);
    QImage picture;
    if (run.exitCode != 0 || !picture.load(file, "PNG")) qWarning("%s", run.err.constData());
    return picture;
  };
  const QImage japanese = window({u"--lang"_s, u"ja"_s}, {});
  const QImage english = window({u"--lang"_s, u"en"_s}, {});
  QVERIFY(!japanese.isNull() && !english.isNull());
  QVERIFY(japanese != english);

  const QImage started = window(options, environment);
  QVERIFY(!started.isNull());
  QCOMPARE(started == english ? u"en"_s : started == japanese ? u"ja"_s : u"neither"_s, shown);
}

QTEST_GUILESS_MAIN(BoltlenAppTest)
#include "boltlen_app_test.moc"
