#include "controls_by_name.h"

#include <iterator>

#include "control_table.h"
#include "text.h"

namespace toolkit {
namespace {

// Raising from the back to the front leaves the first name in front.
template <typename Rows, typename NameOf>
void RaiseBackToFront(const QWidget& window, const Rows& rows, NameOf nameOf) {
  for (auto it = std::rbegin(rows); it != std::rend(rows); ++it) {
    ControlNamed(window, nameOf(*it))->raise();
  }
}

}  // namespace

QWidget* ControlNamed(const QWidget& window, std::string_view name) {
  QWidget* control = window.findChild<QWidget*>(FromUtf8(name), Qt::FindDirectChildrenOnly);
  if (!control) {
    qFatal("window %s has no control %.*s", qUtf8Printable(window.objectName()), int(name.size()),
           name.data());
  }
  return control;
}

void ControlOfAnotherKind(const QWidget& window, std::string_view name, const char* kind) {
  qFatal("control %.*s of window %s is not a %s", int(name.size()), name.data(),
         qUtf8Printable(window.objectName()), kind);
}

void StackFrontToBack(const QWidget& window, std::span<const std::string_view> names) {
  RaiseBackToFront(window, names, [](std::string_view name) { return name; });
}

void StackFrontToBack(const QWidget& window, std::span<const ControlRow> rows) {
  RaiseBackToFront(window, rows, [](const ControlRow& row) { return row.name; });
}

}  // namespace toolkit
