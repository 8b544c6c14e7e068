// The three thickness fields: a mouse click makes the field the keypad's target, marks it, and
// takes a value waiting in the keypad's display.

#include "main_window.h"
#include "ui/main/colours.h"
#include "ui/toolkit/text.h"
#include "ui/toolkit/text_field.h"

void Form入力1::ConnectThicknessFields() {
  connect(Textatu1, &toolkit::TextField::clicked, this, &Form入力1::Textatu1_Click);
  connect(Textatu2, &toolkit::TextField::clicked, this, &Form入力1::Textatu2_Click);
  connect(Textatu3, &toolkit::TextField::clicked, this, &Form入力1::Textatu3_Click);
}

void Form入力1::Textatu1_Click() {
  ThicknessFieldClick(0);
}
void Form入力1::Textatu2_Click() {
  ThicknessFieldClick(1);
}
void Form入力1::Textatu3_Click() {
  ThicknessFieldClick(2);
}

toolkit::TextField* Form入力1::ThicknessField(std::int16_t index) const {
  switch (index) {
    case 1:
      return Textatu2;
    case 2:
      return Textatu3;
    default:
      return Textatu1;
  }
}

void Form入力1::ThicknessFieldClick(std::int16_t index) {
  ATUNO = index;
  for (std::int16_t i = 0; i < 3; ++i) {
    ThicknessField(i)->setBackColour(i == index ? colours::kLightYellow : colours::kButtonFace);
  }
  // A display of zero ("0.", "00.", "0.0") is an entry still in progress: it stays.
  if (m_keypad.HoldsValueAboveZero()) {
    const std::string value = m_keypad.Take();
    ThicknessField(index)->setText(toolkit::FromUtf8(value));  // recalculates, nested
    ShowReadout();
  }
  KEISAN();
}
