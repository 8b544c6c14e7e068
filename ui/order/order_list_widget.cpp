#include "order_list_widget.h"

#include <QCoreApplication>
#include <QDate>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QMessageBox>
#include <QPushButton>
#include <QSaveFile>
#include <QSpinBox>
#include <QTableWidget>
#include <QTextDocument>
#include <QVBoxLayout>
#include <algorithm>

#include "order_csv.h"
#include "order_row.h"
#include "order_sheet.h"
#include "ui/main/print_dialog.h"

namespace ui {
namespace {

enum Column { kSize, kKind, kPlates, kL1, kMinimum, kMaximum, kBolt, kQuantity, kColumns };

QString ResultText(const std::string& text) {
  return text.empty() ? QStringLiteral("—") : QString::fromStdString(text);
}

QTableWidgetItem* ReadOnlyItem(const QString& text, Qt::Alignment alignment = Qt::AlignLeft) {
  auto* item = new QTableWidgetItem(text);
  item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
  item->setTextAlignment(alignment | Qt::AlignVCenter);
  return item;
}

}  // namespace

OrderListWidget::OrderListWidget(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("OrderList"));
  auto* add = new QPushButton(tr("リストに追加"), this);
  add->setObjectName(QStringLiteral("CmdOrderAdd"));
  m_remove = new QPushButton(tr("削除"), this);
  m_remove->setObjectName(QStringLiteral("CmdOrderRemove"));
  m_save = new QPushButton(tr("CSV 保存…"), this);
  m_save->setObjectName(QStringLiteral("CmdOrderSave"));
  m_print = new QPushButton(tr("印刷…"), this);
  m_print->setObjectName(QStringLiteral("CmdOrderPrint"));

  m_table = new QTableWidget(0, kColumns, this);
  m_table->setObjectName(QStringLiteral("OrderTable"));
  m_table->setAccessibleName(tr("注文リスト"));
  m_table->setHorizontalHeaderLabels({tr("サイズ"), tr("種類"), tr("板厚"), tr("L1"), tr("最小"),
                                      tr("最大"), tr("注文ボルト"), tr("数量")});
  m_table->setSelectionBehavior(QAbstractItemView::SelectRows);
  m_table->setSelectionMode(QAbstractItemView::ExtendedSelection);
  m_table->verticalHeader()->setVisible(false);
  m_table->verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 8);
  // The bolt to order takes what the other columns leave, so that the quantity stays in view in
  // the main window's narrow frame; an elided text shows whole in its tooltip.
  QHeaderView* header = m_table->horizontalHeader();
  header->setSectionResizeMode(QHeaderView::ResizeToContents);
  header->setSectionResizeMode(kBolt, QHeaderView::Stretch);
  m_table->setTextElideMode(Qt::ElideRight);

  auto* buttons = new QHBoxLayout;
  buttons->setContentsMargins(0, 0, 0, 0);
  for (QPushButton* button : {add, m_remove, m_save, m_print}) buttons->addWidget(button);
  buttons->addStretch();
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(4);
  layout->addLayout(buttons);
  layout->addWidget(m_table);

  chooseSaveFile = [](QWidget* parent) {
    return QFileDialog::getSaveFileName(parent, tr("注文リストを保存"), QString(),
                                        tr("CSV ファイル (*.csv)"));
  };
  showSaveFailure = [](QWidget* parent, const QString& message) {
    QMessageBox::warning(parent, tr("CSV 保存"), message);
  };
  makePrintDialog = MakeSystemPrintDialog;
  showPrintFailure = [](QWidget* parent, const QString& message) {
    QMessageBox::warning(parent, tr("印刷"), message);
  };

  connect(add, &QPushButton::clicked, this, &OrderListWidget::addRequested);
  connect(m_remove, &QPushButton::clicked, this, &OrderListWidget::removeSelected);
  connect(m_save, &QPushButton::clicked, this, &OrderListWidget::saveCsv);
  connect(m_print, &QPushButton::clicked, this, &OrderListWidget::print);
  Refill();
}

OrderListWidget::~OrderListWidget() = default;

void OrderListWidget::addEntry(const OrderEntry& entry) {
  m_entries.push_back(entry);
  m_entries.back().quantity = std::clamp(entry.quantity, kMinQuantity, kMaxQuantity);
  Refill();
  m_table->scrollToBottom();
  emit entriesChanged();
}

void OrderListWidget::removeSelected() {
  std::vector<int> rows;
  for (const QModelIndex& index : m_table->selectionModel()->selectedRows()) {
    rows.push_back(index.row());
  }
  if (rows.empty()) return;
  std::sort(rows.rbegin(), rows.rend());
  for (const int row : rows) m_entries.erase(m_entries.begin() + row);
  Refill();
  emit entriesChanged();
}

void OrderListWidget::saveCsv() {
  const QString fileName = chooseSaveFile(this);
  if (fileName.isEmpty()) return;
  SaveCsvTo(fileName);
}

bool OrderListWidget::SaveCsvTo(const QString& fileName) {
  // Written beside the file and put in its place only when complete: a failed save leaves an
  // earlier file whole.
  QSaveFile file(fileName);
  const QByteArray contents = OrderListCsv(m_entries);
  if (file.open(QIODevice::WriteOnly) && file.write(contents) == contents.size() && file.commit()) {
    return true;
  }
  showSaveFailure(this, tr("%1 に保存できませんでした。\n%2").arg(fileName, file.errorString()));
  return false;
}

void OrderListWidget::print() {
  if (!m_printDialog) m_printDialog = makePrintDialog(this);
  m_printDialog->SetCancelError(true);
  if (!m_printDialog->ShowPrinter()) return;
  const auto sheet = OrderSheet(m_entries, QDate::currentDate());
  if (!m_printDialog->PrintDocument(*sheet)) {
    showPrintFailure(this, tr("印刷できませんでした。"));
  }
}

void OrderListWidget::Refill() {
  m_table->clearContents();
  m_table->setRowCount(int(m_entries.size()));
  for (int row = 0; row < int(m_entries.size()); ++row) {
    const OrderEntry& entry = m_entries[std::size_t(row)];
    const OrderRow computed = ComputeOrderRow(entry);
    const calc::KeisanOutputs& outputs = computed.result.outputs;
    m_table->setItem(row, kSize, ReadOnlyItem(entry.size));
    m_table->setItem(row, kKind, ReadOnlyItem(KindCaption(entry)));
    m_table->setItem(row, kPlates, ReadOnlyItem(PlatesText(entry)));
    const auto number = [&](Column column, const std::string& text) {
      m_table->setItem(
          row, column,
          ReadOnlyItem(computed.computed ? ResultText(text) : QStringLiteral("—"), Qt::AlignRight));
    };
    number(kL1, outputs.Textboltl1);
    number(kMinimum, outputs.Labelminlh);
    number(kMaximum, outputs.Labelmaxlh);
    QString bolt = QStringLiteral("—");
    if (computed.Recommended()) {
      bolt = BoltToOrder(entry, computed);
    } else if (!computed.computed) {
      bolt = tr("入力エラー");
    }
    QTableWidgetItem* boltItem = ReadOnlyItem(bolt);
    boltItem->setToolTip(computed.computed ? bolt : computed.error);
    m_table->setItem(row, kBolt, boltItem);

    auto* quantity = new QSpinBox;
    quantity->setObjectName(QStringLiteral("quantity%1").arg(row));
    quantity->setAccessibleName(tr("数量"));
    quantity->setRange(kMinQuantity, kMaxQuantity);
    quantity->setValue(entry.quantity);
    quantity->setFrame(false);
    connect(quantity, &QSpinBox::valueChanged, this, [this, row](int value) {
      m_entries[std::size_t(row)].quantity = value;
      emit entriesChanged();
    });
    m_table->setCellWidget(row, kQuantity, quantity);
  }
  const bool any = !m_entries.empty();
  m_remove->setEnabled(any);
  m_save->setEnabled(any);
  m_print->setEnabled(any);
}

}  // namespace ui
