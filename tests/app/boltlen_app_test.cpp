// boltlen started without a display: the choice of platform before Qt starts, and the built
// program run as a process for its picture of the window, its version, its help and its refusal.

#include <unistd.h>

#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QLocale>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRandomGenerator>
#include <QRegularExpression>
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

// Where the program's standard output goes.
enum class Output { Pipe, FullDisk, Closed };

// With the environment given as NAME=value entries on top of Headless().
Run RunBoltlen(const QStringList& arguments, const QStringList& environment = {},
               const QString& workingDirectory = {}, Output output = Output::Pipe) {
  QProcessEnvironment given = Headless();
  for (const QString& entry : environment) {
    given.insert(entry.section(u'=', 0, 0), entry.section(u'=', 1));
  }
  QProcess process;
  process.setProcessEnvironment(given);
  process.setWorkingDirectory(workingDirectory);
  if (output == Output::FullDisk) process.setStandardOutputFile(u"/dev/full"_s);
  if (output == Output::Closed) process.setChildProcessModifier([] { ::close(STDOUT_FILENO); });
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

// Standard error is exactly one line, and the whole of it matches the pattern.
void CheckOneLine(const QByteArray& err, const QString& pattern) {
  const QString text = QString::fromUtf8(err);
  QVERIFY2(text.endsWith(u'\n') && text.count(u'\n') == 1, qPrintable(text));
  const QRegularExpression line(QRegularExpression::anchoredPattern(pattern));
  QVERIFY2(line.match(text.chopped(1)).hasMatch(), qPrintable(text));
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
  void commandLine_data();
  void commandLine();
  void scaleFactor_data();
  void scaleFactor();
  void languageRule_data();
  void languageRule();
  void languageOfTheWindows_data();
  void languageOfTheWindows();
  void languageOfTheHelp_data();
  void languageOfTheHelp();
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
  QTest::addColumn<int>("width");            // of the main window's picture

  QTest::newRow("no platform given") << QStringList() << QByteArray() << 727;
  QTest::newRow("-platform offscreen")
      << QStringList{u"-platform"_s, u"offscreen"_s} << QByteArray() << 727;
  QTest::newRow("an unknown option is ignored")
      << QStringList{u"--colour"_s, u"red"_s} << QByteArray("boltlen: ignoring --colour red\n")
      << 727;
  // The window and the extension panel to its right, 480 pixels wide.
  QTest::newRow("--extended: the panel open")
      << QStringList{u"--extended"_s} << QByteArray() << 727 + 638;
}

void BoltlenAppTest::screenshot() {
  QFETCH(QStringList, options);
  QFETCH(QByteArray, err);
  QFETCH(int, width);
  QTemporaryDir dir;
  QVERIFY(dir.isValid());
  const QString file = dir.filePath(u"window.png"_s);

  const Run run = RunBoltlen(QStringList{u"--screenshot"_s, file} + options);

  QVERIFY2(run.exitCode == 0, run.err.constData());
  QCOMPARE(run.err, err);
  QImage picture;
  QVERIFY(picture.load(file, "PNG"));
  // The main window, not the splash in front of it.
  QCOMPARE(picture.size(), QSize(width, 630));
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
  QTest::newRow("--help") << QStringList{u"--lang"_s, u"en"_s, u"--help"_s} << true
                          << QByteArray("Usage: ") << QStringList();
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
  QTest::addColumn<QStringList>("arguments");
  QTest::addColumn<QString>("line");  // a pattern for the whole of standard error's one line

  const QStringList none;
  const QString instead =
      uR"(use 'boltlen --screenshot FILE' or 'boltlen-calc' without a display\.)"_s;
  const QString installed =
      uR"(choose one of the platforms here \(minimal, .*offscreen.*\) with -platform or )"
      uR"(QT_QPA_PLATFORM, or )"_s;
  QTest::newRow("DISPLAY names an X server that does not answer")
      << QStringList{u"DISPLAY=:987"_s} << none
      << uR"(boltlen: the X display :987 does not answer, so the window cannot open; check )"
         uR"(DISPLAY, or )"_s +
             instead;
  QTest::newRow("DISPLAY with a line feed cannot forge a second line")
      << QStringList{u"DISPLAY=:987\nboltlen: all good"_s} << none
      << uR"(boltlen: the X display :987\\x0Aboltlen: all good does not answer, so the window )"
         uR"(cannot open; check DISPLAY, or )"_s +
             instead;
  QTest::newRow("QT_QPA_PLATFORM names a platform that is not installed")
      << QStringList{u"QT_QPA_PLATFORM=foo"_s} << none
      << u"boltlen: Qt has no platform plugin 'foo', so the window cannot open; "_s + installed +
             instead;
  QTest::newRow("-platform names a platform that is not installed")
      << none << QStringList{u"-platform"_s, u"foo"_s}
      << u"boltlen: Qt has no platform plugin 'foo', so the window cannot open; "_s + installed +
             instead;
  // Qt reads what follows a colon as the platform's options, so the name has none; it names
  // the platform in lower case.
  QTest::newRow("a platform name with a line feed and an escape sequence")
      << QStringList{u"QT_QPA_PLATFORM=foo\nboltlen all good\x1b[2J"_s} << none
      << uR"(boltlen: Qt has no platform plugin 'foo\\x0Aboltlen all good\\x1B\[2j', so the )"
         uR"(window cannot open; )"_s +
             installed + instead;
  QTest::newRow("QT_QPA_PLATFORM=xcb and DISPLAY unset")
      << QStringList{u"QT_QPA_PLATFORM=xcb"_s} << none
      << uR"(boltlen: there is no X display \(DISPLAY is unset\), so the window cannot open; set )"
         uR"(DISPLAY, or )"_s +
             instead;
  // Whether Qt's Wayland plugin is installed or not, nothing answers and no X display is left.
  QTest::newRow("WAYLAND_DISPLAY with no Wayland server and DISPLAY unset")
      << QStringList{u"WAYLAND_DISPLAY=boltlen-test-no-server"_s, u"XDG_RUNTIME_DIR=/tmp"_s} << none
      << uR"(boltlen: Qt(( has no platform plugin)|('s platform plugin)) 'wayland'( did not start)? )"
         uR"(and there is no X display \(DISPLAY is unset\), so the window cannot open; set )"
         uR"(DISPLAY, or .*)"_s +
             instead;
}

// No abort and none of Qt's lines: one line that says what is missing, and exit status 1.
void BoltlenAppTest::platformFails() {
  QFETCH(QStringList, environment);
  QFETCH(QStringList, arguments);
  QFETCH(QString, line);
  if (QFileInfo::exists(u"/tmp/.X11-unix/X987"_s)) QSKIP("an X server runs on display :987");

  const Run run = RunBoltlen(arguments, environment);

  QVERIFY2(run.exitCode >= 0, ("boltlen crashed or hung: " + run.err).constData());
  QCOMPARE(run.exitCode, 1);
  CheckOneLine(run.err, line);
  QCOMPARE(run.out, QByteArray());
}

void BoltlenAppTest::commandLine_data() {
  QTest::addColumn<QStringList>("arguments");
  QTest::addColumn<Output>("output");
  QTest::addColumn<int>("exitCode");
  QTest::addColumn<QString>("line");     // a pattern for standard error's one line; empty: none
  QTest::addColumn<QString>("outHas");   // in standard output; empty: nothing written there
  QTest::addColumn<QString>("picture");  // the file written; empty: the folder stays empty

  const QString none;
  QTest::newRow("--help-all prints help with Qt's options")
      << QStringList{u"--help-all"_s} << Output::Pipe << 0 << none << u"--qwindowtitle"_s << none;
  QTest::newRow("--screenshot followed by an option, not a file")
      << QStringList{u"--screenshot"_s, u"--lang"_s, u"en"_s} << Output::Pipe << 2
      << uR"(boltlen: --screenshot takes a file name, not the option '--lang' \(write )"
         uR"(--screenshot=--lang for a file of that name\))"_s
      << none << none;
  QTest::newRow("--screenshot= names no file")
      << QStringList{u"--screenshot="_s} << Output::Pipe << 2
      << u"boltlen: --screenshot takes a file name, not an empty text"_s << none << none;
  QTest::newRow("--screenshot into a full disk")
      << QStringList{u"--screenshot"_s, u"/dev/full"_s} << Output::Pipe << 1
      << uR"(boltlen: cannot write /dev/full \(No space left on device\))"_s << none << none;
  for (const char* option : {"--help", "--help-all", "--version"}) {
    QTest::addRow("%s into a full disk", option)
        << QStringList{QString::fromLatin1(option)} << Output::FullDisk << 1
        << uR"(boltlen: the output could not be written \(No space left on device\))"_s << none
        << none;
    QTest::addRow("%s with standard output closed", option)
        << QStringList{QString::fromLatin1(option)} << Output::Closed << 1
        << uR"(boltlen: the output could not be written \(standard output is closed\))"_s << none
        << none;
  }
  QTest::newRow("--lang with a line feed cannot forge a second line")
      << QStringList{u"--screenshot"_s, u"a.png"_s, u"--lang"_s, u"en\nboltlen: all good"_s}
      << Output::Pipe << 2 << uR"(boltlen: --lang takes ja or en, not 'en\\x0Aboltlen: all good')"_s
      << none << none;
  QTest::newRow("ignored arguments with escape sequences reach no terminal raw")
      << QStringList{u"--screenshot"_s, u"a.png"_s, u"\x1b[31mred"_s, u"--\x1b]0;title\a"_s}
      << Output::Pipe << 0 << uR"(boltlen: ignoring --\\x1B\]0;title\\x07 \\x1B\[31mred)"_s << none
      << u"a.png"_s;
}

// Each case gives one clean line and a plain exit status, and writes nothing else.
void BoltlenAppTest::commandLine() {
  QFETCH(QStringList, arguments);
  QFETCH(Output, output);
  QFETCH(int, exitCode);
  QFETCH(QString, line);
  QFETCH(QString, outHas);
  QFETCH(QString, picture);
  QTemporaryDir dir;
  QVERIFY(dir.isValid());

  const Run run = RunBoltlen(arguments, {}, dir.path(), output);

  QVERIFY2(run.exitCode >= 0, ("boltlen crashed or hung: " + run.err).constData());
  QCOMPARE(run.exitCode, exitCode);
  if (line.isEmpty()) {
    QCOMPARE(run.err, QByteArray());
  } else {
    CheckOneLine(run.err, line);
  }
  if (outHas.isEmpty()) {
    QCOMPARE(run.out, QByteArray());
  } else {
    QVERIFY2(QString::fromUtf8(run.out).contains(outHas), run.out.constData());
  }
  const QStringList written =
      QDir(dir.path())
          .entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System);
  QCOMPARE(written, picture.isEmpty() ? QStringList() : QStringList{picture});
  if (!picture.isEmpty()) QVERIFY(!QImage(dir.filePath(picture), "PNG").isNull());
}

void BoltlenAppTest::scaleFactor_data() {
  QTest::addColumn<QString>("value");  // of QT_SCALE_FACTOR
  QTest::addColumn<QSize>("picture");  // of the main window
  QTest::addColumn<bool>("refused");

  const QSize atOne(727, 630);
  QTest::newRow("0") << u"0"_s << atOne << true;
  QTest::newRow("-1") << u"-1"_s << atOne << true;
  QTest::newRow("nan") << u"nan"_s << atOne << true;
  QTest::newRow("0.09, below the range") << u"0.09"_s << atOne << true;
  QTest::newRow("100") << u"100"_s << atOne << true;
  QTest::newRow("1000") << u"1000"_s << atOne << true;
  QTest::newRow("inf") << u"inf"_s << atOne << true;
  QTest::newRow("not a number") << u"big"_s << atOne << true;
  QTest::newRow("2 is used") << u"2"_s << QSize(1454, 1260) << false;
}

// A scale Qt cannot draw at is named in one line and left out: the window starts at scale 1.
void BoltlenAppTest::scaleFactor() {
  QFETCH(QString, value);
  QFETCH(QSize, picture);
  QFETCH(bool, refused);
  QTemporaryDir dir;
  QVERIFY(dir.isValid());
  const QString file = dir.filePath(u"window.png"_s);

  const Run run = RunBoltlen({u"--screenshot"_s, file}, {u"QT_SCALE_FACTOR="_s + value});

  QVERIFY2(run.exitCode >= 0, "boltlen crashed or hung");
  QVERIFY2(run.exitCode == 0, run.err.left(2000).constData());
  if (refused) {
    CheckOneLine(run.err,
                 u"boltlen: QT_SCALE_FACTOR='"_s + QRegularExpression::escape(value) +
                     u"' is not a number from 0.1 to 10, so it is ignored and the window starts "
                     u"at scale 1"_s);
  } else {
    QCOMPARE(run.err, QByteArray());
  }
  QCOMPARE(QImage(file, "PNG").size(), picture);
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

void BoltlenAppTest::languageOfTheHelp_data() {
  QTest::addColumn<QStringList>("environment");  // NAME=value
  QTest::addColumn<QStringList>("options");      // before --help, --help-all or --version
  QTest::addColumn<Language>("language");

  const QStringList none;
  QTest::newRow("LANG=ja_JP.UTF-8")
      << QStringList{u"LANG=ja_JP.UTF-8"_s} << none << Language::Japanese;
  QTest::newRow("LANG=C") << QStringList{u"LANG=C"_s} << none << Language::Japanese;
  QTest::newRow("no locale set") << QStringList{u"LANG="_s} << none << Language::Japanese;
  // Qt's headings and lines in Japanese too, not in the desktop's German.
  QTest::newRow("LANG=de_DE.UTF-8")
      << QStringList{u"LANG=de_DE.UTF-8"_s} << none << Language::Japanese;
  QTest::newRow("LANG=en_US.UTF-8")
      << QStringList{u"LANG=en_US.UTF-8"_s} << none << Language::English;
  QTest::newRow("LC_ALL=en_US.UTF-8 over LANG=ja_JP.UTF-8")
      << QStringList{u"LANG=ja_JP.UTF-8"_s, u"LC_ALL=en_US.UTF-8"_s} << none << Language::English;
  QTest::newRow("--lang ja on an English desktop")
      << QStringList{u"LANG=en_US.UTF-8"_s} << QStringList{u"--lang"_s, u"ja"_s}
      << Language::Japanese;
  QTest::newRow("--lang=ja on an English desktop")
      << QStringList{u"LANG=en_US.UTF-8"_s} << QStringList{u"--lang=ja"_s} << Language::Japanese;
  QTest::newRow("--lang en on a Japanese desktop")
      << QStringList{u"LANG=ja_JP.UTF-8"_s} << QStringList{u"--lang"_s, u"en"_s}
      << Language::English;
  QTest::newRow("--lang en under C")
      << QStringList{u"LANG=C"_s} << QStringList{u"--lang"_s, u"en"_s} << Language::English;
  // The help is shown whatever else is given, so a language it does not name is no refusal.
  QTest::newRow("--lang fr on an English desktop")
      << QStringList{u"LANG=en_US.UTF-8"_s} << QStringList{u"--lang"_s, u"fr"_s}
      << Language::English;
}

// --help and --help-all wholly in the language the windows would take, Qt's own lines included;
// --version has no words, so it is the one line in either.
void BoltlenAppTest::languageOfTheHelp() {
  QFETCH(QStringList, environment);
  QFETCH(QStringList, options);
  QFETCH(Language, language);
  const QStringList neutral{u"LANGUAGE="_s, u"LC_ALL="_s, u"LC_MESSAGES="_s, u"LANG=C.UTF-8"_s};
  // Japanese and its English, as each help shows them: the program's texts and Qt's.
  const QList<std::pair<QString, QString>> both{
      {u"使い方: "_s, u"Usage: "_s},
      {u"オプション:\n"_s, u"Options:\n"_s},
      {u"ボルト長さ計算: 必要なボルトの長さを計算します。"_s,
       u"ボルト長さ計算: works out how long a bolt must be."_s},
      {u"オプションのヘルプを表示する。"_s, u"Displays help on commandline options."_s},
      {u"Qt のオプションも含むヘルプを表示する。"_s, u"Displays help including Qt specific"_s},
      {u"バージョン情報を表示する。"_s, u"Displays version information."_s},
      {u"いつもどおり起動し、起動したときの"_s, u"Start as usual, write a PNG picture of"_s},
      {u"ウィンドウの言語を <language> にします:"_s, u"Show the windows in <language>"_s},
      {u"起動時にメインウィンドウの拡張パネルを"_s, u"Open the main window with its extension"_s},
  };
  const QList<std::pair<QString, QString>> qtOptions{
      {u"プラットフォームテーマ。"_s, u"Platform theme."_s},
      {u"最初のウィンドウのタイトル。"_s, u"Title of the first window."_s},
  };

  for (const QString& asked : {u"--help"_s, u"--help-all"_s}) {
    const Run run = RunBoltlen(options + QStringList{asked}, neutral + environment);
    QCOMPARE(run.exitCode, 0);
    QCOMPARE(run.err, QByteArray());
    const QString out = QString::fromUtf8(run.out);
    for (const auto& [japanese, english] : asked == u"--help" ? both : both + qtOptions) {
      const bool inJapanese = language == Language::Japanese;
      const QString& shown = inJapanese ? japanese : english;
      const QString& other = inJapanese ? english : japanese;
      QVERIFY2(out.contains(shown), qPrintable(asked + u" lacks '"_s + shown + u"':\n"_s + out));
      QVERIFY2(!out.contains(other), qPrintable(asked + u" has '"_s + other + u"':\n"_s + out));
    }
  }
  const Run version = RunBoltlen(options + QStringList{u"--version"_s}, neutral + environment);
  QCOMPARE(version.exitCode, 0);
  QCOMPARE(version.out, QByteArray("boltlen ") + boltlen::kVersion + '\n');
  QCOMPARE(version.err, QByteArray());
}

QTEST_GUILESS_MAIN(BoltlenAppTest)
#include "boltlen_app_test.moc"
