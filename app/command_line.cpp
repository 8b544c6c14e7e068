#include "command_line.h"

#include <QCommandLineParser>
#include <QProcessEnvironment>
#include <cstdio>
#include <cstdlib>

namespace app {
namespace {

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
  if (PlatformArgument(arguments) || IsSet(environment, QStringLiteral("QT_QPA_PLATFORM")) ||
      IsSet(environment, QStringLiteral("DISPLAY")) ||
      IsSet(environment, QStringLiteral("WAYLAND_DISPLAY"))) {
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

  const bool parsed = parser.parse(arguments);
  if (parser.isSet(help)) parser.showHelp(0);
  if (parser.isSet(version)) parser.showVersion();
  if (!parsed && parser.unknownOptionNames().isEmpty()) {
    // A known option used wrongly, such as --screenshot without a file.
    std::fprintf(stderr, "boltlen: %s\n", qUtf8Printable(parser.errorText()));
    std::exit(2);
  }
  std::optional<Language> language;
  if (parser.isSet(lang)) {
    language = LanguageNamed(parser.value(lang));
    if (!language) {
      std::fprintf(stderr, "boltlen: --lang takes ja or en, not '%s'\n",
                   qUtf8Printable(parser.value(lang)));
      std::exit(2);
    }
  }
  QStringList ignored;
  for (const QString& name : parser.unknownOptionNames()) {
    ignored << QString(name.size() == 1 ? QStringLiteral("-") : QStringLiteral("--")) + name;
  }
  ignored << parser.positionalArguments();
  if (!ignored.isEmpty()) {
    std::fprintf(stderr, "boltlen: ignoring %s\n", qUtf8Printable(ignored.join(u' ')));
  }

  Options options;
  if (parser.isSet(screenshot)) options.screenshot = parser.value(screenshot);
  options.language = language;
  return options;
}

}  // namespace app
