#pragma once

// A window's controls by the names its layout table gives them: a typed, checked lookup and the
// stacking order. A name the window lacks, or a control of another kind than the code expects, is
// a fault in a layout table; it stops the program, naming the control, the first time the window
// is built, so no handler ever runs on a missing control.

#include <QWidget>
#include <span>
#include <string_view>

namespace toolkit {

struct ControlRow;

// The window's own control of that name.
QWidget* ControlNamed(const QWidget& window, std::string_view name);

// Stops the program: the control of that name is not a `kind`.
[[noreturn]] void ControlOfAnotherKind(const QWidget& window, std::string_view name,
                                       const char* kind);

// The window's own control of that name, as the kind the code uses it as.
template <typename T = QWidget>
T* Control(const QWidget& window, std::string_view name) {
  T* control = qobject_cast<T*>(ControlNamed(window, name));
  if (!control) ControlOfAnotherKind(window, name, T::staticMetaObject.className());
  return control;
}

// Keeps the control of that name in a typed member.
template <typename T>
void Bind(T*& member, const QWidget& window, std::string_view name) {
  member = Control<T>(window, name);
}

// Stacks the named controls so that each lies in front of those named after it, and all of them
// in front of any control not named.
void StackFrontToBack(const QWidget& window, std::span<const std::string_view> names);
// The same for the controls of a layout table, front to back in the table's order.
void StackFrontToBack(const QWidget& window, std::span<const ControlRow> rows);

}  // namespace toolkit
