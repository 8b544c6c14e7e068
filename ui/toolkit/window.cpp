#include "window.h"

#include <QCloseEvent>
#include <QEventLoop>
#include <QScreen>
#include <QTimer>
#include <QWindow>

namespace toolkit {
namespace {

// Long enough for any window manager to map a window, short enough not to be taken for a hang.
constexpr int kOnScreenTimeoutMs = 1000;

// Ends a wait when the watched window is exposed.
class ExposeWatcher : public QObject {
 public:
  explicit ExposeWatcher(QEventLoop& loop) : m_loop(loop) {}

  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Expose && static_cast<QWindow*>(watched)->isExposed()) {
      m_loop.quit();
    }
    return false;
  }

 private:
  QEventLoop& m_loop;
};

}  // namespace

Window::Window(QWidget* parent) : QWidget(parent, Qt::Window) {}

void Window::Load() {
  if (m_loaded) return;
  m_loaded = true;
  Form_Load();
}

void Window::Show() {
  show();
  raise();
  activateWindow();
  WaitUntilOnScreen();
  KeepTitleBarOnScreen();
}

void Window::KeepTitleBarOnScreen() {
  // A window centred on a screen lower than itself (a large scale factor, a small screen)
  // would have its title bar above the screen, where it can be neither seen nor dragged. A
  // window that fits is left where it was centred.
  const QScreen* s = screen();
  if (!s || !isVisible()) return;
  const int above = s->availableGeometry().top() - frameGeometry().top();
  if (above > 0) move(x(), y() + above);
}

void Window::WaitUntilOnScreen() {
  QWindow* const handle = windowHandle();
  if (!handle || handle->isExposed()) return;
  QEventLoop loop;
  ExposeWatcher watcher(loop);
  handle->installEventFilter(&watcher);
  // A window manager that keeps the window off the screen must not hang the program.
  QTimer::singleShot(kOnScreenTimeoutMs, &loop, &QEventLoop::quit);
  loop.exec(QEventLoop::ExcludeUserInputEvents);
}

void Window::Hide() {
  hide();
}

void Window::setVisible(bool visible) {
  if (visible) {
    Load();
    if (!m_placed) {
      m_placed = true;
      // The client area is placed, not the frame, which Qt cannot know before the window
      // manager has framed the window: the frame then lies evenly around a centred client area.
      if (const QScreen* s = screen()) {
        setGeometry(QRect(s->availableGeometry().center() - rect().center(), size()));
      }
    }
  }
  QWidget::setVisible(visible);
}

void Window::closeEvent(QCloseEvent* event) {
  bool cancel = false;
  Form_Unload(cancel);
  if (cancel) {
    event->ignore();
  } else {
    QWidget::closeEvent(event);
  }
}

}  // namespace toolkit
