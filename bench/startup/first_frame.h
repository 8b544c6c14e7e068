#pragma once

// Ends a benchmarked start-up once every window that was shown has painted its first frame, so
// that all programs measured side by side stop at the same point: on the screen, drawn.
//
// With FIRST_FRAME_TIMES set in the environment, it also prints on the way out, one line a
// window, when the window was mapped (first exposed) and when its first frame was drawn (painted
// and handed to the window system), in nanoseconds of the system's monotonic clock, which the
// launching benchmark reads too:
//   frame <window> mapped <ns> drawn <ns>

#include <QApplication>
#include <QEvent>
#include <QHash>
#include <QObject>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <chrono>
#include <cstdio>
#include <cstdlib>

namespace bench {

class QuitAfterFirstFrame : public QObject {
 public:
  QuitAfterFirstFrame() : m_printTimes(std::getenv("FIRST_FRAME_TIMES") != nullptr) {
    qApp->installEventFilter(this);
    // A start-up that never draws must not hang the benchmark.
    QTimer::singleShot(10000, qApp, [] { QCoreApplication::exit(3); });
  }

  ~QuitAfterFirstFrame() override {
    if (!m_printTimes) return;
    for (auto it = m_frames.cbegin(); it != m_frames.cend(); ++it) {
      std::printf("frame %s mapped %lld drawn %lld\n", qUtf8Printable(it->name),
                  static_cast<long long>(it->mapped), static_cast<long long>(it->drawn));
    }
    std::fflush(stdout);
  }

  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Expose) {
      auto* window = qobject_cast<QWindow*>(watched);
      if (window && window->isExposed()) {
        const QWidget* shown = WidgetOf(window);
        Frame& frame = m_frames[shown];
        if (frame.mapped == 0) {
          frame.mapped = Now();
          frame.name = Name(shown);
        }
      }
    }
    auto* widget = qobject_cast<QWidget*>(watched);
    if (event->type() == QEvent::Paint && widget && widget->isWindow() &&
        !m_painted.contains(widget)) {
      m_painted.insert(widget, true);
      // The window's own paint comes first; its controls paint in the same pass, and the
      // frame goes to the window system before the next turn of the event loop.
      QTimer::singleShot(0, qApp, [this, widget] {
        Frame& frame = m_frames[widget];
        frame.drawn = Now();
        if (frame.name.isEmpty()) frame.name = Name(widget);
        if (AllShownPainted()) {
          qApp->removeEventFilter(this);
          QCoreApplication::exit(0);
        }
      });
    }
    return false;
  }

 private:
  struct Frame {
    long long mapped = 0;
    long long drawn = 0;
    // Kept as text: the widgets are gone by the time the times are printed.
    QString name;
  };

  static long long Now() {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
  }

  static const QWidget* WidgetOf(const QWindow* window) {
    for (const QWidget* widget : QApplication::topLevelWidgets()) {
      if (widget->windowHandle() == window) return widget;
    }
    return nullptr;
  }

  static QString Name(const QWidget* widget) {
    if (!widget) return QStringLiteral("unknown");
    return widget->objectName().isEmpty() ? QStringLiteral("window") : widget->objectName();
  }

  bool AllShownPainted() const {
    for (const QWidget* window : QApplication::topLevelWidgets()) {
      if (window->isVisible() && !m_frames.value(window).drawn) return false;
    }
    return true;
  }

  const bool m_printTimes;
  QHash<const QWidget*, bool> m_painted;
  QHash<const QWidget*, Frame> m_frames;
};

}  // namespace bench
