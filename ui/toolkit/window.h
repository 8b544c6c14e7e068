#pragma once

// A top-level window with load, show and hide. Form_Load runs once, after the controls exist and
// before the window is first visible, however the window is first shown. The first showing
// centres the window's client area on its screen.

#include <QWidget>

namespace toolkit {

class Window : public QWidget {
  Q_OBJECT

 public:
  explicit Window(QWidget* parent = nullptr);

  // Runs Form_Load if it has not run yet.
  void Load();
  bool isLoaded() const { return m_loaded; }

  // Loads if needed, makes the window visible, brings it to the front and activates it; on a
  // visible window it only brings it to the front and activates it. It returns once the window
  // is on screen: a window system that maps windows later would otherwise raise and activate
  // this one after any window shown next, which then flickers behind it. A window taller than
  // its screen is then moved down so that its title bar is on the screen.
  void Show();
  // The window vanishes from the screen but keeps its controls.
  void Hide();

  void setVisible(bool visible) override;

 protected:
  virtual void Form_Load() {}
  // Runs when the window is being closed; setting cancel keeps it open.
  virtual void Form_Unload(bool& cancel) { (void)cancel; }

  void closeEvent(QCloseEvent* event) override;

 private:
  void WaitUntilOnScreen();
  void KeepTitleBarOnScreen();

  bool m_loaded = false;
  bool m_placed = false;
};

}  // namespace toolkit
