#include "drop_down_list.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QLineEdit>
#include <QSignalBlocker>

namespace toolkit {

DropDownList::DropDownList(QWidget* parent) : QComboBox(parent) {
  setEditable(true);
  setInsertPolicy(QComboBox::NoInsert);
  setCompleter(nullptr);
  // QComboBox turns Enter or leaving the text part into a pick when the typed text equals an
  // entry. Only the user's own picks count here: typing "M12" and moving on stays an edit.
  disconnect(lineEdit(), &QLineEdit::editingFinished, this, nullptr);
  connect(this, &QComboBox::activated, this, [this](int index) {
    m_listIndex = index;
    emit picked();
  });
  connect(lineEdit(), &QLineEdit::textEdited, this, [this] {
    m_listIndex = -1;
    emit edited();
  });
  connect(lineEdit(), &QLineEdit::editingFinished, this, &DropDownList::editFinished);
}

void DropDownList::AddItem(const QString& entry) {
  const QString kept = lineEdit()->text();
  const int before = currentIndex();
  addItem(entry);
  // QComboBox makes the first entry of an empty list current and shows its text; the list must
  // still show no selection and its own text.
  if (currentIndex() != before) setCurrentIndex(before);
  if (lineEdit()->text() != kept) lineEdit()->setText(kept);
}

void DropDownList::SelectTypedEntry(int index) {
  m_listIndex = index;
  if (currentIndex() == index) return;
  // QComboBox writes the entry's text into the text part; the user's own text goes back at once.
  // No signal of the text part fires for either: nothing was typed.
  QLineEdit* edit = lineEdit();
  const QString typed = edit->text();
  const int cursor = edit->cursorPosition();
  const QSignalBlocker blocker(edit);
  setCurrentIndex(index);
  edit->setText(typed);
  edit->setCursorPosition(cursor);
}

void DropDownList::setText(const QString& text) {
  lineEdit()->setText(text);
}

void DropDownList::setBackColour(ColourValue colour) {
  QPalette p = palette();
  p.setColor(QPalette::Base, ToQColor(colour, QApplication::palette(this)));
  setPalette(p);
  lineEdit()->setPalette(p);
  view()->setPalette(p);
}

}  // namespace toolkit
