#include "print_dialog.h"

#include <QPainter>
#include <QPicture>
#include <QPrintDialog>
#include <QPrinter>
#include <QWidget>
#include <algorithm>

namespace ui {
namespace {

class SystemPrintDialog final : public PrintDialog {
 public:
  explicit SystemPrintDialog(QWidget* parent)
      : parent_(parent), printer_(QPrinter::HighResolution) {}

  void SetCancelError(bool on) override { cancelError_ = on; }

  bool ShowPrinter() override {
    QPrintDialog dialog(&printer_, parent_);
    // The window image is one page: there is no range to choose.
    dialog.setOption(QAbstractPrintDialog::PrintPageRange, false);
    const bool accepted = dialog.exec() == QDialog::Accepted;
    // Each copy is a job of its own, so the printer must not multiply them again.
    copies_ = printer_.copyCount();
    printer_.setCopyCount(1);
    return accepted || !cancelError_;
  }

  int Copies() const override { return copies_; }

  bool PrintWindow(QWidget& window) override { return RenderWindowOnPrinter(window, printer_); }

 private:
  QWidget* parent_;
  QPrinter printer_;
  bool cancelError_ = false;
  int copies_ = 0;
};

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
  // The painter's origin is the top left of the printable area.
  const QRectF printable = printer.pageLayout().paintRectPixels(printer.resolution());
  PaintWindowOnPage(window, painter, QRectF(QPointF(0, 0), printable.size()));
  const bool finished = painter.end();
  return finished && printer.printerState() != QPrinter::Error;
}

}  // namespace ui
