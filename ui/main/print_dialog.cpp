#include "print_dialog.h"

#include <QPainter>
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
    dialog.setOption(QAbstractPrintDialog::PrintPageRange, false);
    const bool accepted = dialog.exec() == QDialog::Accepted;
    // The window image is one page; copies are printed one job each, so the printer must not
    // multiply them again.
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

bool RenderWindowOnPrinter(QWidget& window, QPrinter& printer) {
  QPainter painter;
  if (!painter.begin(&printer)) return false;
  const QRectF page = printer.pageLayout().paintRectPixels(printer.resolution());
  const QSize size = window.size();
  const double scale = std::min(page.width() / size.width(), page.height() / size.height());
  painter.translate((page.width() - size.width() * scale) / 2,
                    (page.height() - size.height() * scale) / 2);
  painter.scale(scale, scale);
  window.render(&painter, QPoint(), QRegion(),
                QWidget::DrawWindowBackground | QWidget::DrawChildren);
  const bool finished = painter.end();
  return finished && printer.printerState() != QPrinter::Error;
}

}  // namespace ui
