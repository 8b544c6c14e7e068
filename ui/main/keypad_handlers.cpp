// The on-screen keypad's keys. The keypad builds the number; the window shows its display and
// sends it to the target thickness field, whose change recalculates.

#include <QPushButton>

#include "main_window.h"
#include "ui/toolkit/label.h"
#include "ui/toolkit/text.h"
#include "ui/toolkit/text_field.h"

void Form入力1::ConnectKeypad() {
  for (int index = 0; index < static_cast<int>(Number.size()); ++index) {
    connect(Number[index], &QPushButton::clicked, this, [this, index] { Number_Click(index); });
  }
  connect(Decimal, &QPushButton::clicked, this, &Form入力1::Decimal_Click);
  connect(Bs, &QPushButton::clicked, this, &Form入力1::Bs_Click);
  connect(Cancel, &QPushButton::clicked, this, &Form入力1::Cancel_Click);
  connect(Command入力, &QPushButton::clicked, this, &Form入力1::Command入力_Click);
}

void Form入力1::Number_Click(int Index) {
  m_keypad.Digit(Index);
  ShowReadout();
}

void Form入力1::Decimal_Click() {
  m_keypad.Point();
  ShowReadout();
}

void Form入力1::Bs_Click() {
  m_keypad.Backspace();
  ShowReadout();
}

void Form入力1::Cancel_Click() {
  m_keypad.Clear();
  ShowReadout();
}

// The transfer happens in every state: an untouched display sends "0.".
void Form入力1::Command入力_Click() {
  const std::string value = m_keypad.Take();
  ThicknessField(ATUNO)->setText(toolkit::FromUtf8(value));  // recalculates, nested
  ShowReadout();
}

void Form入力1::ShowReadout() {
  Readout->setCaption(toolkit::FromUtf8(m_keypad.display()));
}
