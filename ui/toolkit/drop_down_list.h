#pragma once

// A drop-down list with a text part the user may type into. It tells a pick of an entry from an
// edit of the text: ListIndex() is the picked entry's position, and -1 after any edit of the text
// part (QComboBox keeps its current index after typing, so it cannot say this itself). Enter never
// inserts the typed text as an entry nor picks the entry it equals, and there is no completion:
// what the user types stays as typed.

#include <QComboBox>

#include "colour_value.h"

namespace toolkit {

class DropDownList : public QComboBox {
  Q_OBJECT

 public:
  explicit DropDownList(QWidget* parent = nullptr);

  // Appends an entry. Selects nothing and keeps the text part as it is.
  void AddItem(const QString& entry);

  int ListIndex() const { return m_listIndex; }

  QString text() const { return currentText(); }
  void setText(const QString& text);

  void setBackColour(ColourValue colour);

 signals:
  // The user picked an entry (mouse, or arrow keys and wheel on the closed list); ListIndex()
  // is its position.
  void picked();
  // The user typed into the text part; ListIndex() is -1.
  void edited();

 private:
  int m_listIndex = -1;
};

}  // namespace toolkit
