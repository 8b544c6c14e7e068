#include "command_line.h"

#include <QCommandLineParser>
#include <QProcessEnvironment>
#include <cstdio>
#include <cstdlib>

#include "app/platform.h"
#include "rows/echoed_value.h"

namespace app {
namespace {

QString Echoed(const QString& value, std::size_t maxCharacters = rows::kEchoedCharacters) {
  return QString::fromStdString(rows::EchoedValue(value.toStdString(), maxCharacters));
}

// Prints the one line of a command line used wrongly and ends with exit status 2.
[[noreturn]] void Refuse(const QString& message) {
  std::fprintf(stderr, "boltlen: %s\n", qUtf8Printable(message));
  std::exit(2);
}

// The file of --screenshot, when the command line gives it as a word of its own that is an option
// ("--screenshot --lang en" would write a picture named --lang). --screenshot=-x names such a file.
std::optional<QString> OptionAsScreenshotFile(const QStringList& arguments) {
  for (qsizetype i = 1; i + 1 < arguments.size(); ++i) {
    if (arguments[i] == u"--screenshot" && arguments[i + 1].size() > 1 &&
        arguments[i + 1].startsWith(u'-')) {
      return arguments[i + 1];
    }
  }
  return std::nullopt;
}

bool IsSet(const QProcessEnvironment& environment, const QString& name) {
  return !environment.value(name).isEmpty();
}

// Qt takes "-platform NAME" and "--platform NAME" before the program sees its arguments.
bool PlatformArgument(const QStringList& arguments) {
  return arguments.contains(QStringLiteral("-platform")) ||
         arguments.contains(QStringLiteral("--platform"));
}

// The options that write a file or a text and need no screen.
bool HeadlessRequest(const QStringList& arguments) {
  for (const QString& argument : arguments.mid(1)) {
    if (argument == u"--screenshot" || argument.startsWith(u"--screenshot=") ||
        argument == u"--help" || argument == u"-h" || argument == u"--help-all" ||
        argument == u"--version" || argument == u"-v") {
      return true;
    }
  }
  return false;
}

}  // namespace

Platform ChoosePlatform(const QStringList& arguments, const QProcessEnvironment& environment) {
  if (platform::DisplayGiven(environment) || PlatformArgument(arguments) ||
      IsSet(environment, QStringLiteral("QT_QPA_PLATFORM"))) {
    return Platform::AsGiven;
  }
  return HeadlessRequest(arguments) ? Platform::Offscreen : Platform::None;
}

QString NoDisplayMessage() {
  return QStringLiteral(
      "boltlen: no display to open the window on (DISPLAY and WAYLAND_DISPLAY are unset); "
      "use 'boltlen --screenshot FILE' for a picture of the window, 'boltlen -platform offscreen' "
      "to run it without a screen, or 'boltlen-calc' to calculate on the command line.");
}

Options ReadOptions(const QStringList& arguments) {
  QCommandLineParser parser;
  parser.setApplicationDescription(
      QStringLiteral("ボルト長さ計算: works out how long a bolt must be. Started without "
                     "options it opens the calculator window; boltlen-calc does the same "
                     "calculation on the command line."));
  const QCommandLineOption help = parser.addHelpOption();
  const QCommandLineOption version = parser.addVersionOption();
  const QCommandLineOption screenshot(
      QStringLiteral("screenshot"),
      QStringLiteral("Start as usual, write a PNG picture of the main window as it starts to "
                     "<file>, and exit."),
      QStringLiteral("file"));
  parser.addOption(screenshot);
  const QCommandLineOption lang(
      QStringLiteral("lang"),
      QStringLiteral("Show the windows in <language>: ja (Japanese) or en (English). Without it, "
                     "English when the desktop's language is English, otherwise Japanese."),
      QStringLiteral("language"));
  parser.addOption(lang);
  const QCommandLineOption extended(
      QStringLiteral("extended"),
      QStringLiteral("Open the main window with its extension panel open: a bolt screwed into a "
                     "tapped hole and the bolt to order."));
  parser.addOption(extended);

  const bool parsed = parser.parse(arguments);
  // The parser prints and exits; a write that fails on the way is reported at the exit
  // (WatchStandardOutput).
  if (parser.isSet(help)) parser.showHelp(0);
  // Listed by --help; the parser's own processing is what adds Qt's options to the help.
  if (parser.isSet(QStringLiteral("help-all"))) {
    parser.process(QStringList{arguments.value(0), QStringLiteral("--help-all")});
  }
  if (parser.isSet(version)) parser.showVersion();
  if (!parsed && parser.unknownOptionNames().isEmpty()) {
    // A known option used wrongly, such as --screenshot without a file. The parser's text quotes
    // the argument it stopped at.
    Refuse(Echoed(parser.errorText(), 200));
  }
  if (const std::optional<QString> option = OptionAsScreenshotFile(arguments)) {
    Refuse(QStringLiteral("--screenshot takes a file name, not the option '%1' (write "
                          "--screenshot=%1 for a file of that name)")
               .arg(Echoed(*option)));
  }
  if (parser.isSet(screenshot) && parser.value(screenshot).isEmpty()) {
    Refuse(QStringLiteral("--screenshot takes a file name, not an empty text"));
  }
  std::optional<Language> language;
  if (parser.isSet(lang)) {
    language = LanguageNamed(parser.value(lang));
    if (!language) {
      Refuse(QStringLiteral("--lang takes ja or en, not '%1'").arg(Echoed(parser.value(lang))));
    }
  }
  QStringList ignored;
  for (const QString& name : parser.unknownOptionNames()) {
    ignored << Echoed(QString(name.size() == 1 ? QStringLiteral("-") : QStringLiteral("--")) +
                      name);
  }
  for (const QString& argument : parser.positionalArguments()) ignored << Echoed(argument);
  if (!ignored.isEmpty()) {
    std::fprintf(stderr, "boltlen: ignoring %s\n", qUtf8Printable(ignored.join(u' ')));
  }

  Options options;
  if (parser.isSet(screenshot)) options.screenshot = parser.value(screenshot);
  options.language = language;
  options.extended = parser.isSet(extended);
  return options;
}

QString UnusableScaleFactor(const QProcessEnvironment& environment) {
  static const QString kName = QStringLiteral("QT_SCALE_FACTOR");
  const QString value = environment.value(kName);
  if (value.isEmpty()) return {};
  bool isNumber = false;
  const double scale = value.toDouble(&isNumber);
  // Written so that NaN fails too.
  if (isNumber && scale >= 0.1 && scale <= 10) return {};
  return QStringLiteral(
             "boltlen: %1='%2' is not a number from 0.1 to 10, so it is ignored and the window "
             "starts at scale 1")
      .arg(kName, Echoed(value));
}

}  // namespace app
