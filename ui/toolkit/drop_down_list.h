#pragma once

// A drop-down list with a text part the user may type into. It tells a pick of an entry from an
// edit of the text: ListIndex() is the picked entry's position, and -1 after an edit of the text
// part (QComboBox keeps its current index after typing, so it cannot say this itself) unless the
// owner finds that the typed text names an entry and selects it with SelectTypedEntry. Enter
// never inserts the typed text as an entry nor picks the entry it equals, and there is no
// completion: what the user types stays as typed.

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

  // The text the user is typing names the entry at index: it becomes the current entry and
  // ListIndex(), as after a pick, while the text part keeps what the user typed and the cursor
  // stays where it is. Opening the list or an arrow key then goes on from that entry.
  void SelectTypedEntry(int index);

  QString text() const { return currentText(); }
  void setText(const QString& text);

  void setBackColour(ColourValue colour);

 signals:
  // The user picked an entry (mouse, or arrow keys and wheel on the closed list); ListIndex()
  // is its position.
  void picked();
  // The user typed into the text part; ListIndex() is -1.
  void edited();
  // The user pressed Enter in the text part, or it lost the focus.
  void editFinished();

 private:
  int m_listIndex = -1;
};

}  // namespace toolkit
