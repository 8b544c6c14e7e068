#include <QApplication>
#include <QMessageBox>
#include <QPushButton>

#include "main_window.h"
#include "ui/toolkit/print_dialog.h"

namespace {

// Every window goes, the hidden splash too, and the event loop ends at once: no question, nothing
// to save. exit() rather than quit(): quit() first asks every window to close, and the main
// window's closing is one of the ways in here.
void EndProgram() {
  for (QWidget* window : QApplication::topLevelWidgets()) window->hide();
  QCoreApplication::exit(0);
}

}  // namespace

void Form入力1::ConnectPrintingAndClosing() {
  makePrintDialog = toolkit::MakeSystemPrintDialog;
  showPrintFailure = [](QWidget* parent, const QString& message) {
    QMessageBox::warning(parent, QCoreApplication::translate("Printing", "印刷"), message);
  };
  connect(CmdPrin, &QPushButton::clicked, this, &Form入力1::CmdPrin_Click);
  connect(Commandend, &QPushButton::clicked, this, &Form入力1::Commandend_Click);
}

void Form入力1::CmdPrin_Click() {
  // One dialog for the window's life, as a component of the window: it remembers the printer,
  // the file and the options. The handler itself keeps nothing from an earlier print.
  if (!m_printDialog) m_printDialog = makePrintDialog(this);
  toolkit::PrintDialog* const dialog = m_printDialog.get();
  dialog->SetCancelError(true);
  // A cancel ends printing silently, with nothing printed.
  if (!dialog->ShowPrinter()) return;
  const int copies = dialog->Copies();
  for (int copy = 1; copy <= copies; ++copy) {
    if (!dialog->PrintWindow(*this, copy, copies)) {
      // Stop at the failed copy and say so: the user must not believe the rest came out.
      QString message =
          QCoreApplication::translate("Printing", "印刷できませんでした。（%1 部印刷済み）")
              .arg(copy - 1);
      if (const QString reason = dialog->FailureReason(); !reason.isEmpty()) {
        message += u'\n' + reason;
      }
      showPrintFailure(this, message);
      return;
    }
  }
}

void Form入力1::Commandend_Click() {
  if (mayClose && !mayClose()) return;
  EndProgram();
}

void Form入力1::Form_Unload(bool& cancel) {
  // Closing the main window in any way ends the program, once nothing the user built would be
  // lost by it.
  if (mayClose && !mayClose()) {
    cancel = true;
    return;
  }
  EndProgram();
}
