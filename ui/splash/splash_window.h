#pragma once

// The splash window: a large picture with two captions, shown in front of the ready main window
// at start. A click on the picture or on "Please Click Mouse" hides it, and so do Enter, Esc and
// Space.
//
// No Q_OBJECT: moc cannot read Japanese class names, and the window needs no signals of its own.

#include <functional>

#include "ui/toolkit/window.h"

namespace toolkit {
class Label;
class Picture;
}  // namespace toolkit

class Form_opening : public toolkit::Window {
 public:
  // The splash shows the given main window when it loads and brings it forward when dismissed.
  explicit Form_opening(toolkit::Window& mainWindow, QWidget* parent = nullptr);
  ~Form_opening() override;

  void Image1_Click();
  void Label2_Click();
  void Label1_Click();
  void Image1_DblClick();
  // Enter, Esc and Space dismiss the splash as a click on the picture does and return true; other
  // keys do nothing and return false.
  bool Form_KeyPress(int key);

  // Shows the About box; tests put a fake here so no modal dialog opens.
  std::function<void(QWidget* parent)> showAbout;

 protected:
  void Form_Load() override;
  bool eventFilter(QObject* watched, QEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void Dismiss();

  toolkit::Window& m_main;
  // The controls the handlers use, named as in the layout.
  toolkit::Label* Label2 = nullptr;
  toolkit::Label* Label1 = nullptr;
  toolkit::Picture* Image1 = nullptr;
};
