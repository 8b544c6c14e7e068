#include "splash_window.h"

#include <QCoreApplication>
#include <QEvent>
#include <QKeyEvent>

#include "ui/splash/about_box.h"
#include "ui/toolkit/control_table.h"
#include "ui/toolkit/controls_by_name.h"
#include "ui/toolkit/label.h"
#include "ui/toolkit/picture.h"
#include "ui/toolkit/units.h"
#include "ui/toolkit/window_icon.h"

using toolkit::Align;
using toolkit::ControlRow;
using toolkit::Kind;
using toolkit::Mincho;

namespace {

// clang-format off
// From front to back: both captions lie on the picture, which shows through around their letters.
constexpr ControlRow kSplashControls[] = {
    {"Label2", Kind::Label, QT_TRANSLATE_NOOP("Splash", "Please Click Mouse"), 4800, 6120, 3135, 375, Mincho(12), {.transparent = true}, Align::Left},
    {"Label1", Kind::Label, QT_TRANSLATE_NOOP("Splash", "I am boku"), 5400, 5520, 1215, 375, Mincho(12), {.transparent = true}, Align::Left},
    {"Image1", Kind::Picture, ":/pictures/splash.svg", 120, 120, 11970, 8145},
};
// clang-format on

constexpr int kClientWidth = 12360;
constexpr int kClientHeight = 8430;

}  // namespace

Form_opening::Form_opening(toolkit::Window& mainWindow, QWidget* parent)
    : toolkit::Window(parent), showAbout(ShowAboutBox), m_main(mainWindow) {
  setObjectName(QStringLiteral("Form_opening"));
  setWindowTitle(QCoreApplication::translate("Splash", "opening"));
  setWindowIcon(toolkit::WindowIcon(u"splash"));
  resize(toolkit::TwipsToPixels(kClientWidth), toolkit::TwipsToPixels(kClientHeight));
  // The splash has nothing that takes the keyboard focus.
  setFocusPolicy(Qt::NoFocus);

  for (const ControlRow& row : kSplashControls) toolkit::CreateControl(this, row, "Splash");
  toolkit::StackFrontToBack(*this, kSplashControls);
  toolkit::Bind(Label2, *this, "Label2");
  toolkit::Bind(Label1, *this, "Label1");
  toolkit::Bind(Image1, *this, "Image1");

  // Both captions are transparent to the eye but answer clicks over their whole box.
  for (toolkit::Label* caption : {Label2, Label1}) {
    caption->setAttribute(Qt::WA_TransparentForMouseEvents, false);
  }
  connect(Image1, &toolkit::Picture::clicked, this, &Form_opening::Image1_Click);
  connect(Label2, &toolkit::Label::clicked, this, &Form_opening::Label2_Click);
  connect(Label1, &toolkit::Label::clicked, this, &Form_opening::Label1_Click);
  Image1->installEventFilter(this);
}

Form_opening::~Form_opening() = default;

void Form_opening::Form_Load() {
  // The main window loads completely, and shows, before the splash itself becomes visible.
  m_main.Show();
}

void Form_opening::Image1_Click() {
  Dismiss();
}

void Form_opening::Label2_Click() {
  Dismiss();
}

void Form_opening::Label1_Click() {
  showAbout(this);
}

void Form_opening::Image1_DblClick() {
  showAbout(this);
}

bool Form_opening::Form_KeyPress(int key) {
  switch (key) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Escape:
    case Qt::Key_Space:
      Dismiss();
      return true;
    default:
      return false;
  }
}

void Form_opening::Dismiss() {
  m_main.Show();
  Hide();
}

bool Form_opening::eventFilter(QObject* watched, QEvent* event) {
  if (watched == Image1 && event->type() == QEvent::MouseButtonDblClick) {
    Image1_DblClick();
    return true;
  }
  return toolkit::Window::eventFilter(watched, event);
}

void Form_opening::keyPressEvent(QKeyEvent* event) {
  // Nothing on the splash takes the focus, so every key of the active splash arrives here.
  if (!event->isAutoRepeat() && Form_KeyPress(event->key())) return;
  toolkit::Window::keyPressEvent(event);
}
