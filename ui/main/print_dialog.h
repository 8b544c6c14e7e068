#pragma once

// The print dialog as the print button's handler sees it: cancel reporting, a modal dialog,
// the number of copies, and printing the window once on the printer the dialog chose.
// The window takes a fresh one on every click, so nothing carries over between prints.

#include <memory>

class QPainter;
class QPrinter;
class QRectF;
class QWidget;

namespace ui {

class PrintDialog {
 public:
  virtual ~PrintDialog() = default;
  // With cancel reporting on, a cancelled dialog is reported as a failure of ShowPrinter.
  virtual void SetCancelError(bool on) = 0;
  // Shows the modal dialog; false when the user cancelled it with cancel reporting on.
  virtual bool ShowPrinter() = 0;
  virtual int Copies() const = 0;
  // Prints one image of the window's client area; false when the printer failed.
  virtual bool PrintWindow(QWidget& window) = 0;
};

// The system print dialog (QPrintDialog) over a QPrinter.
std::unique_ptr<PrintDialog> MakeSystemPrintDialog(QWidget* parent);

// Renders the window, every visible control as shown, onto one page of the printer, scaled to
// fit and centred. False when the printer could not start or finish the page.
bool RenderWindowOnPrinter(QWidget& window, QPrinter& printer);

// Paints the window into the page rectangle of any painter, scaled to fit and centred.
void PaintWindowOnPage(QWidget& window, QPainter& painter, const QRectF& page);

}  // namespace ui
