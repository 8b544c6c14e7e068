// Loads Qt's translations for the locale the environment names, as boltlen's start does, and
// prints the texts a user meets first: a text field's Undo entry and the print dialog's buttons.
// The translations test runs it under different LANG values.

#include <QApplication>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QLocale>
#include <QMenu>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <cstdio>
#include <memory>

#include "app/qt_translations.h"

int main(int argc, char* argv[]) {
  QApplication application(argc, argv);
  app::LoadQtTranslations(QLocale::system());

  QLineEdit field;
  const std::unique_ptr<QMenu> menu(field.createStandardContextMenu());
  std::printf("%s\n", qUtf8Printable(menu->actions().constFirst()->text().section(u'\t', 0, 0)));

  QPrinter printer;
  QPrintDialog dialog(&printer);
  const auto* buttons = dialog.findChild<QDialogButtonBox*>();
  if (!buttons) return 2;
  std::printf("%s\n", qUtf8Printable(buttons->button(QDialogButtonBox::Ok)->text()));
  std::printf("%s\n", qUtf8Printable(buttons->button(QDialogButtonBox::Cancel)->text()));
  return 0;
}
