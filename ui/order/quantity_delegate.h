#pragma once

// Edits an order row's quantity in place with a spin box, made only while the cell is edited:
// a list of thousands of rows holds no widget per row.

#include <QStyledItemDelegate>

namespace ui {

class QuantityDelegate : public QStyledItemDelegate {
  Q_OBJECT

 public:
  using QStyledItemDelegate::QStyledItemDelegate;

  QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                        const QModelIndex& index) const override;
  void setEditorData(QWidget* editor, const QModelIndex& index) const override;
  void setModelData(QWidget* editor, QAbstractItemModel* model,
                    const QModelIndex& index) const override;
};

}  // namespace ui
