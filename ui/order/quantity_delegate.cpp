#include "quantity_delegate.h"

#include <QCoreApplication>
#include <QSpinBox>

#include "order_entry.h"

namespace ui {

QWidget* QuantityDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem&,
                                        const QModelIndex&) const {
  auto* editor = new QSpinBox(parent);
  editor->setObjectName(QStringLiteral("QuantityEditor"));
  editor->setAccessibleName(QCoreApplication::translate("ui::OrderListWidget", "数量"));
  editor->setRange(kMinQuantity, kMaxQuantity);
  editor->setFrame(false);
  editor->setAlignment(Qt::AlignRight);
  return editor;
}

void QuantityDelegate::setEditorData(QWidget* editor, const QModelIndex& index) const {
  auto* box = static_cast<QSpinBox*>(editor);
  box->setValue(index.data(Qt::EditRole).toInt());
  box->selectAll();
}

void QuantityDelegate::setModelData(QWidget* editor, QAbstractItemModel* model,
                                    const QModelIndex& index) const {
  auto* box = static_cast<QSpinBox*>(editor);
  // A number typed but not yet taken by the box counts as well.
  box->interpretText();
  model->setData(index, box->value(), Qt::EditRole);
}

}  // namespace ui
