// boltlen started without a display: the choice of platform before Qt starts, and the built
// program run as a process for its picture of the window, its version, its help and its refusal.

#include <QImage>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <QTest>

#include "app/command_line.h"

using namespace Qt::StringLiterals;
using app::Platform;

namespace {

// The environment of a machine with no display and no platform chosen.
QProcessEnvironment Headless() {
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  for (const QString& name : {u"DISPLAY"_s, u"WAYLAND_DISPLAY"_s, u"QT_QPA_PLATFORM"_s}) {
    environment.remove(name);
  }
  return environment;
}

struct Run {
  int exitCode = -1;
  QByteArray out;
  QByteArray err;
};

Run RunBoltlen(const QStringList& arguments) {
  QProcess process;
  process.setProcessEnvironment(Headless());
  process.start(QStringLiteral(BOLTLEN_PATH), arguments);
  Run run;
  if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit) {
    process.kill();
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

  QTest::newRow("no platform given") << QStringList();
  QTest::newRow("-platform offscreen") << QStringList{u"-platform"_s, u"offscreen"_s};
  QTest::newRow("an unknown option is ignored") << QStringList{u"--colour"_s, u"red"_s};
}

void BoltlenAppTest::screenshot() {
  QFETCH(QStringList, options);
  QTemporaryDir dir;
  QVERIFY(dir.isValid());
  const QString file = dir.filePath(u"window.png"_s);

  const Run run = RunBoltlen(QStringList{u"--screenshot"_s, file} + options);

  QVERIFY2(run.exitCode == 0, run.err.constData());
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
                             << QByteArray("boltlen " BOLTLEN_VERSION "\n") << QStringList();
  QTest::newRow("--help") << QStringList{u"--help"_s} << true << QByteArray("Usage: ")
                          << QStringList();
  QTest::newRow("--screenshot without a file")
      << QStringList{u"--screenshot"_s} << false << QByteArray() << QStringList{u"--screenshot"_s};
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

QTEST_GUILESS_MAIN(BoltlenAppTest)
#include "boltlen_app_test.moc"
