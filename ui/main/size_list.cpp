// The size list: a pick or an edit of Combom travels as the list index, written as text into the
// hidden field Textcb, whose change loads the size row, refills the washer thicknesses and
// recalculates. A typed size name is a pick of that size; any other text keeps the loaded size,
// and the list shows that size's name again once the user is done typing, so what the list shows
// is always what the results are for.

#include "calc/conversions.h"
#include "calc/size_table.h"
#include "main_window.h"
#include "ui/toolkit/drop_down_list.h"
#include "ui/toolkit/text.h"
#include "ui/toolkit/text_field.h"

using toolkit::FromUtf8;
using toolkit::Utf8;

void Form入力1::ConnectSizeList() {
  connect(Combom, &toolkit::DropDownList::picked, this, &Form入力1::Combom_Click);
  connect(Combom, &toolkit::DropDownList::edited, this, &Form入力1::Combom_Change);
  connect(Combom, &toolkit::DropDownList::editFinished, this, &Form入力1::Combom_EditFinished);
  m_sizeListStartText = Combom->text();
  // Direct: the load must run inside the setText of Combom_Click.
  connect(Textcb, &QLineEdit::textChanged, this, &Form入力1::Textcb_Change, Qt::DirectConnection);
}

void Form入力1::MLIST() {
  for (const calc::SizeRow& row : calc::kSizeTable) Combom->AddItem(FromUtf8(row.text));
}

void Form入力1::Combom_Click() {
  Textcb->setText(FromUtf8(calc::IntegerText(static_cast<std::int16_t>(Combom->ListIndex()))));
}

// An edit of the text part reports the index too: the entry the typed text names ("M12", "m12",
// "Ｍ１２", "12"), as if the user had picked it, and otherwise -1, which keeps the loaded row.
// "M1" on the way to "M12" names no entry.
void Form入力1::Combom_Change() {
  if (const auto row = calc::SizeIndexTyped(Utf8(Combom->text()))) {
    Combom->SelectTypedEntry(static_cast<int>(*row));
  }
  Combom_Click();
}

// Enter, or leaving the list: the text of a size that was not loaded gives way to the loaded
// size's name, or to the list's start text before any size.
void Form入力1::Combom_EditFinished() {
  const QString shown =
      m_loadedSizeRow ? FromUtf8(calc::kSizeTable[*m_loadedSizeRow].text) : m_sizeListStartText;
  if (Combom->text() != shown) Combom->setText(shown);
}

void Form入力1::Textcb_Change() {
  SUNPOU();
  // Each refill recalculates on its own, the spring washer first.
  TextSW厚->setText(FromUtf8(calc::NumberText(state.SATU)));
  Text平W厚->setText(FromUtf8(calc::NumberText(state.HATU)));
  KEISAN();
}

void Form入力1::SUNPOU() {
  // A text that names no row keeps the row in force, as it keeps the state's size members.
  if (const auto row = calc::SUNPOU(Utf8(Textcb->text()), state)) m_loadedSizeRow = row;
  Textピッチ->setText(FromUtf8(calc::NumberText(state.NPICH)));
}
