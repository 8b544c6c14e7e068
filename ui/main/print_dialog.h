#pragma once

// The print dialog as the print button's handler sees it: cancel reporting, a modal dialog,
// the number of copies, and printing the window once on the printer the dialog chose.
// The window keeps one for its lifetime, so the dialog opens with the printer, file and options
// chosen the time before.

#include <QPainter>
#include <memory>

class QPrinter;
class QRectF;
class QTextDocument;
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
  // Prints copy number `copy` (1 to `copies`) of the window's client area; false when the
  // printer failed.
  virtual bool PrintWindow(QWidget& window, int copy, int copies) = 0;
  // Prints a document of as many pages as it takes, once, on the printer the dialog chose, which
  // makes the copies itself; false when the printer failed.
  virtual bool PrintDocument(const QTextDocument& document) = 0;
};

// Prints the copies of the window on one printer. A printer that writes a file gets every copy
// as a page of one document, where a job per copy would write the file over again each time;
// any other printer gets a job per copy, so that a failure leaves the earlier copies printed.
class WindowCopies {
 public:
  explicit WindowCopies(QPrinter& printer) : m_printer(printer) {}
  // Prints copy number `copy` of `copies`, in order from 1; false when the printer failed.
  bool Print(QWidget& window, int copy, int copies);

 private:
  QPrinter& m_printer;
  QPainter m_document;  // the file being written, from the first copy to the last
};

// The system print dialog (QPrintDialog) over a QPrinter.
std::unique_ptr<PrintDialog> MakeSystemPrintDialog(QWidget* parent);

// Renders the window, every visible control as shown, onto one page of the printer, scaled to
// fit and centred. False when the printer could not start or finish the page.
bool RenderWindowOnPrinter(QWidget& window, QPrinter& printer);

// Lays the document out on the printer's pages and prints them all. False when the printer could
// not start or finish a page.
bool PrintDocumentOnPrinter(const QTextDocument& document, QPrinter& printer);

// Paints the window into the page rectangle of any painter, scaled to fit and centred.
void PaintWindowOnPage(QWidget& window, QPainter& painter, const QRectF& page);

}  // namespace ui
