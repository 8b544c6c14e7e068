#include "print_dialog.h"

#include <QAbstractTextDocumentLayout>
#include <QPainter>
#include <QPicture>
#include <QPrintDialog>
#include <QPrinter>
#include <QTextDocument>
#include <QWidget>
#include <algorithm>
#include <memory>

namespace ui {
namespace {

class SystemPrintDialog final : public PrintDialog {
 public:
  explicit SystemPrintDialog(QWidget* parent)
      : m_parent(parent), m_printer(QPrinter::HighResolution), m_copiesOnPrinter(m_printer) {}

  void SetCancelError(bool on) override { m_cancelError = on; }

  bool ShowPrinter() override {
    // The dialog opens with the copies chosen last time, as with the printer and the file.
    if (m_copies > 0) m_printer.setCopyCount(m_copies);
    QPrintDialog dialog(&m_printer, m_parent);
    // The window image is one page: there is no range to choose.
    dialog.setOption(QAbstractPrintDialog::PrintPageRange, false);
    const bool accepted = dialog.exec() == QDialog::Accepted;
    m_copies = m_printer.copyCount();
    // The copies are printed one by one, so the printer must not multiply them again.
    m_printer.setCopyCount(1);
    return accepted || !m_cancelError;
  }

  int Copies() const override { return m_copies; }

  bool PrintWindow(QWidget& window, int copy, int copies) override {
    return m_copiesOnPrinter.Print(window, copy, copies);
  }

  bool PrintDocument(const QTextDocument& document) override {
    // A document is one job whatever the number of copies, so the printer makes them.
    m_printer.setCopyCount(std::max(m_copies, 1));
    const bool printed = PrintDocumentOnPrinter(document, m_printer);
    m_printer.setCopyCount(1);
    return printed;
  }

 private:
  QWidget* m_parent;
  QPrinter m_printer;
  WindowCopies m_copiesOnPrinter;
  bool m_cancelError = false;
  int m_copies = 0;
};

bool PrintsToFile(const QPrinter& printer) {
  return printer.outputFormat() == QPrinter::PdfFormat;
}

// The printable area of the current page, with the painter's origin at its top left.
QRectF PrintableArea(const QPrinter& printer) {
  const QRectF printable = printer.pageLayout().paintRectPixels(printer.resolution());
  return QRectF(QPointF(0, 0), printable.size());
}

}  // namespace

std::unique_ptr<PrintDialog> MakeSystemPrintDialog(QWidget* parent) {
  return std::make_unique<SystemPrintDialog>(parent);
}

void PaintWindowOnPage(QWidget& window, QPainter& painter, const QRectF& page) {
  const QSize size = window.size();
  if (size.isEmpty() || page.isEmpty()) return;
  const double scale = std::min(page.width() / size.width(), page.height() / size.height());
  painter.save();
  painter.translate(page.left() + (page.width() - size.width() * scale) / 2,
                    page.top() + (page.height() - size.height() * scale) / 2);
  painter.scale(scale, scale);
  // Qt renders a widget for a printer through a pixmap of the page's full device resolution
  // (some 300 MB at 1200 dpi) and prints that as one JPEG. Recorded as drawing commands first,
  // the window prints as text and lines, with only its pictures as images.
  QPicture recording;
  {
    QPainter recorder(&recording);
    window.render(&recorder, QPoint(), QRegion(),
                  QWidget::DrawWindowBackground | QWidget::DrawChildren);
  }
  // A recording plays back scaled from its own resolution to the device's; the scale above
  // already fits the window to the page.
  const QPaintDevice* device = painter.device();
  painter.scale(double(recording.logicalDpiX()) / device->logicalDpiX(),
                double(recording.logicalDpiY()) / device->logicalDpiY());
  painter.drawPicture(0, 0, recording);
  painter.restore();
}

bool RenderWindowOnPrinter(QWidget& window, QPrinter& printer) {
  QPainter painter;
  if (!painter.begin(&printer)) return false;
  PaintWindowOnPage(window, painter, PrintableArea(printer));
  const bool finished = painter.end();
  return finished && printer.printerState() != QPrinter::Error;
}

bool PrintDocumentOnPrinter(const QTextDocument& document, QPrinter& printer) {
  QPainter painter;
  if (!painter.begin(&printer)) return false;
  const QRectF page = PrintableArea(printer);
  // Laid out afresh for the printer's resolution and page, as QTextDocument::print does, but with
  // each page's start and the printer's state checked.
  const std::unique_ptr<QTextDocument> copy(document.clone());
  copy->documentLayout()->setPaintDevice(&printer);
  copy->setPageSize(page.size());
  const int pages = copy->pageCount();
  for (int index = 0; index < pages; ++index) {
    if (index > 0 && !printer.newPage()) {
      painter.end();
      return false;
    }
    const QRectF shown(0, index * page.height(), page.width(), page.height());
    painter.save();
    painter.translate(0, -shown.top());
    painter.setClipRect(shown);
    QAbstractTextDocumentLayout::PaintContext context;
    context.clip = shown;
    copy->documentLayout()->draw(&painter, context);
    painter.restore();
  }
  const bool finished = painter.end();
  return finished && printer.printerState() != QPrinter::Error;
}

bool WindowCopies::Print(QWidget& window, int copy, int copies) {
  if (!PrintsToFile(m_printer)) return RenderWindowOnPrinter(window, m_printer);
  const bool pageStarted = copy == 1 ? m_document.begin(&m_printer) : m_printer.newPage();
  if (!pageStarted) {
    if (m_document.isActive()) m_document.end();
    return false;
  }
  PaintWindowOnPage(window, m_document, PrintableArea(m_printer));
  if (copy < copies) return true;
  const bool finished = m_document.end();
  return finished && m_printer.printerState() != QPrinter::Error;
}

}  // namespace ui
