#include "qt_messages.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QtGlobal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <utility>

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

// Qt's X platform reports a display it cannot reach, then that it could not load itself, then
// gives up with a fatal message (unless another platform in QT_QPA_PLATFORM takes over). The
// first two lines wait here until it is clear which. Only the start writes these, before Qt has
// threads of its own; later messages from any thread only find them empty.
struct HeldLine {
  QtMsgType type;
  QByteArray category;
  QString message;
};
QList<HeldLine> held;
QString unansweredDisplay;

void PassOn(QtMsgType type, const QMessageLogContext& context, const QString& message) {
  qtHandler(type, context, message);
}

void ReleaseHeldLines() {
  if (held.isEmpty()) return;
  const QList<HeldLine> lines = std::exchange(held, {});
  unansweredDisplay.clear();
  for (const HeldLine& line : lines) {
    const QMessageLogContext context(nullptr, 0, nullptr, line.category.constData());
    PassOn(line.type, context, line.message);
  }
}

void Filter(QtMsgType type, const QMessageLogContext& context, const QString& message) {
  static const QString kCannotConnect = QStringLiteral("could not connect to display ");
  if (IsNote(type, message)) return;
  if (InCategory(context, "qt.qpa.xcb") && message.startsWith(kCannotConnect)) {
    held.append({type, context.category, message});
    unansweredDisplay = message.mid(kCannotConnect.size());
    return;
  }
  if (!unansweredDisplay.isEmpty() && InCategory(context, "qt.qpa.plugin") &&
      message.startsWith(u"Could not load the Qt platform plugin \"xcb\"")) {
    held.append({type, context.category, message});
    return;
  }
  if (!unansweredDisplay.isEmpty() && type == QtFatalMsg &&
      message.contains(u"no Qt platform plugin could be initialized")) {
    std::fprintf(stderr,
                 "boltlen: the X display %s does not answer, so the window cannot open; check "
                 "DISPLAY, or use 'boltlen --screenshot FILE' or 'boltlen-calc' without a "
                 "display.\n",
                 qUtf8Printable(unansweredDisplay));
    std::fflush(stderr);
    // Qt aborts once a fatal message's handler returns; nothing has been built yet to clean up.
    std::_Exit(1);
  }
  ReleaseHeldLines();
  PassOn(type, context, message);
}

}  // namespace

void InstallQtMessageFilter() {
  qtHandler = qInstallMessageHandler(Filter);
}

}  // namespace app
