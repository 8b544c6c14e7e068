#include "qt_messages.h"

#include <QByteArray>
#include <QList>
#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <QtGlobal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>

#include "rows/echoed_value.h"

namespace app {
namespace {

QtMessageHandler qtHandler = nullptr;

bool IsNote(QtMsgType type, const QString& message) {
  return type == QtWarningMsg && (message == u"This plugin does not support raise()" ||
                                  message.startsWith(u"QStandardPaths: XDG_RUNTIME_DIR not set"));
}

bool InCategory(const QMessageLogContext& context, const char* category) {
  return context.category && std::strcmp(context.category, category) == 0;
}

QString Echoed(const QString& value, std::size_t maxCharacters = rows::kEchoedCharacters) {
  return QString::fromStdString(rows::EchoedValue(value.toStdString(), maxCharacters));
}

// Qt tries the platforms that -platform, QT_QPA_PLATFORM or the session name in turn, reporting
// each one that is not installed or does not start, and gives up with a fatal message when none
// does. Its lines wait here until it is clear which. Only the start writes these, before Qt has
// threads of its own.
struct HeldLine {
  QtMsgType type;
  QByteArray category;
  QString message;
};
bool starting = true;
QList<HeldLine> held;

// What the held lines say is missing.
struct Missing {
  QStringList notInstalled;        // platforms Qt has no plugin for
  QStringList notStarted;          // platforms whose plugin is there but did not start
  std::optional<QString> display;  // the X display that did not answer; empty: DISPLAY unset
};

Missing WhatIsMissing() {
  static const QRegularExpression kNotFound(
      QStringLiteral("^Could not find the Qt platform plugin \"(.*)\" in "),
      QRegularExpression::DotMatchesEverythingOption);
  static const QRegularExpression kNotLoaded(
      QStringLiteral("^Could not load the Qt platform plugin \"(.*)\" in .* even though it was "
                     "found"),
      QRegularExpression::DotMatchesEverythingOption);
  static const QString kCannotConnect = QStringLiteral("could not connect to display ");
  Missing missing;
  for (const HeldLine& line : held) {
    if (const auto match = kNotFound.match(line.message); match.hasMatch()) {
      missing.notInstalled << match.captured(1);
    } else if (const auto match = kNotLoaded.match(line.message); match.hasMatch()) {
      missing.notStarted << match.captured(1);
    } else if (line.message.startsWith(kCannotConnect)) {
      missing.display = line.message.mid(kCannotConnect.size());
    }
  }
  // The X platform that did not start is said by its display.
  if (missing.display) missing.notStarted.removeAll(QStringLiteral("xcb"));
  return missing;
}

// Qt's abort ends with the platforms that are installed: "Available platform plugins are: a, b.".
QString InstalledPlatforms(const QString& fatalMessage) {
  static const QRegularExpression kAvailable(
      QStringLiteral("Available platform plugins are: ([^\\n]*?)\\.?\\s*$"));
  return kAvailable.match(fatalMessage).captured(1);
}

// One line: what is missing, and what works instead.
QString NoPlatformMessage(const QString& fatalMessage) {
  const Missing missing = WhatIsMissing();
  QStringList reasons;
  QStringList remedies;
  for (const QString& name : missing.notInstalled) {
    reasons << QStringLiteral("Qt has no platform plugin '%1'").arg(Echoed(name));
  }
  for (const QString& name : missing.notStarted) {
    reasons << QStringLiteral("Qt's platform plugin '%1' did not start").arg(Echoed(name));
  }
  if (missing.display) {
    if (missing.display->isEmpty()) {
      reasons << QStringLiteral("there is no X display (DISPLAY is unset)");
      remedies << QStringLiteral("set DISPLAY");
    } else {
      reasons << QStringLiteral("the X display %1 does not answer").arg(Echoed(*missing.display));
      remedies << QStringLiteral("check DISPLAY");
    }
  }
  if (!missing.notInstalled.isEmpty()) {
    const QString installed = InstalledPlatforms(fatalMessage);
    remedies << (installed.isEmpty()
                     ? QStringLiteral("choose another platform with -platform or QT_QPA_PLATFORM")
                     : QStringLiteral("choose one of the platforms here (%1) with -platform or "
                                      "QT_QPA_PLATFORM")
                           .arg(Echoed(installed, 200)));
  }
  if (reasons.isEmpty()) {
    // A fatal message this filter does not know: its first line, as Qt wrote it.
    reasons << QStringLiteral("Qt could not start (%1)")
                   .arg(Echoed(fatalMessage.section(u'\n', 0, 0), 200));
  }
  remedies << QStringLiteral("use 'boltlen --screenshot FILE' or 'boltlen-calc' without a display");
  return QStringLiteral("boltlen: %1, so the window cannot open; %2.")
      .arg(reasons.join(u" and "), remedies.join(u", or "));
}

bool AboutPlatforms(const QMessageLogContext& context) {
  return InCategory(context, "qt.qpa.plugin") || InCategory(context, "qt.qpa.xcb") ||
         InCategory(context, "qt.qpa.wayland");
}

void PassOn(QtMsgType type, const QMessageLogContext& context, const QString& message) {
  qtHandler(type, context, message);
}

void Filter(QtMsgType type, const QMessageLogContext& context, const QString& message) {
  if (IsNote(type, message)) return;
  if (starting && type != QtFatalMsg && AboutPlatforms(context)) {
    held.append({type, context.category, message});
    return;
  }
  if (starting && type == QtFatalMsg) {
    std::fprintf(stderr, "%s\n", qUtf8Printable(NoPlatformMessage(message)));
    std::fflush(stderr);
    // Qt aborts once a fatal message's handler returns; nothing has been built yet to clean up.
    std::_Exit(1);
  }
  PassOn(type, context, message);
}

}  // namespace

void InstallQtMessageFilter() {
  qtHandler = qInstallMessageHandler(Filter);
}

void PlatformStarted() {
  starting = false;
  held.clear();
}

}  // namespace app
