#include "window.h"

#include <QCloseEvent>
#include <QScreen>

namespace toolkit {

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
}

void Window::Hide() {
  hide();
}

void Window::setVisible(bool visible) {
  if (visible) {
    Load();
    if (!m_placed) {
      m_placed = true;
      if (const QScreen* s = screen()) move(s->availableGeometry().center() - rect().center());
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
