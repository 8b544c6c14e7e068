#pragma once

// The order list: joints of the main window gathered with a quantity each, saved as a bolt list
// that boltlen-calc reads back, and printed as a calculation sheet. The main window answers
// addRequested() with addEntry() for the joint it shows.

#include <QWidget>
#include <functional>
#include <memory>
#include <vector>

#include "order_entry.h"

class QPushButton;
class QTableWidget;

namespace ui {

class PrintDialog;

class OrderListWidget : public QWidget {
  Q_OBJECT

 public:
  explicit OrderListWidget(QWidget* parent = nullptr);
  ~OrderListWidget() override;

  const std::vector<OrderEntry>& entries() const { return m_entries; }

  // What a test or the program may replace: the file dialog's answer (empty: cancelled), the
  // message of a file that could not be written, the print dialog and the message of a failed
  // print.
  std::function<QString(QWidget* parent)> chooseSaveFile;
  std::function<void(QWidget* parent, const QString& message)> showSaveFailure;
  std::function<std::unique_ptr<PrintDialog>(QWidget* parent)> makePrintDialog;
  std::function<void(QWidget* parent, const QString& message)> showPrintFailure;

 signals:
  // "リストに追加" was pressed: the main window should add its current joint.
  void addRequested();
  // A row was added or removed, or its quantity changed.
  void entriesChanged();

 public slots:
  void addEntry(const ui::OrderEntry& entry);
  void removeSelected();
  // Asks for a file name and writes the list; a file that cannot be written is reported.
  void saveCsv();
  void print();

 public:
  // Writes the list to the file atomically; on failure the message is shown and false returned,
  // and the file is left as it was.
  bool SaveCsvTo(const QString& fileName);

 private:
  void Refill();

  std::vector<OrderEntry> m_entries;
  QTableWidget* m_table;
  QPushButton* m_remove;
  QPushButton* m_save;
  QPushButton* m_print;
  std::unique_ptr<PrintDialog> m_printDialog;  // remembers the printer from one print to the next
};

}  // namespace ui
