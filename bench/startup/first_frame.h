#pragma once

// Ends a benchmarked start-up once every window that was shown has painted its first frame, so
// that both programs measured side by side stop at the same point: on the screen, drawn.

#include <QApplication>
#include <QEvent>
#include <QObject>
#include <QSet>
#include <QTimer>
#include <QWidget>

namespace bench {

class QuitAfterFirstFrame : public QObject {
 public:
  QuitAfterFirstFrame() {
    qApp->installEventFilter(this);
    // A start-up that never draws must not hang the benchmark.
    QTimer::singleShot(10000, qApp, [] { QCoreApplication::exit(3); });
  }

  bool eventFilter(QObject* watched, QEvent* event) override {
    auto* widget = qobject_cast<QWidget*>(watched);
    if (event->type() == QEvent::Paint && widget && widget->isWindow()) {
      m_painted.insert(widget);
      if (AllShownPainted()) {
        qApp->removeEventFilter(this);
        // The window's own paint comes first; its controls paint in the same pass.
        QTimer::singleShot(0, qApp, [] { QCoreApplication::exit(0); });
      }
    }
    return false;
  }

 private:
  bool AllShownPainted() const {
    for (QWidget* window : QApplication::topLevelWidgets()) {
      if (window->isVisible() && !m_painted.contains(window)) return false;
    }
    return true;
  }

  QSet<const QWidget*> m_painted;
};

}  // namespace bench
