#include "main_window.h"

#include <QCoreApplication>
#include <QPushButton>

#include "ui/toolkit/drop_down_list.h"
#include "ui/toolkit/fonts.h"
#include "ui/toolkit/text_field.h"
#include "ui/toolkit/units.h"
#include "ui/toolkit/window_icon.h"

Form入力1::Form入力1(QWidget* parent) : toolkit::Window(parent) {
  setObjectName(QStringLiteral("Form入力1"));
  setWindowTitle(QCoreApplication::translate("Form入力1", "ボルト長さ計算"));
  setWindowIcon(toolkit::WindowIcon(u"main"));
  // The window's own font, for the controls that have none of their own.
  setFont(toolkit::WindowFont());
  // The layout is fixed: resizing shows more background or cuts controls off.
  resize(toolkit::TwipsToPixels(10905), toolkit::TwipsToPixels(9450));

  BuildLayout();
  BindControls();
  BuildPanel();
  BindPanelControls();
  ConnectSizeList();
  ConnectRecalculation();
  ConnectThicknessFields();
  ConnectKeypad();
  ConnectNutSelection();
  ConnectPrintingAndClosing();
  ConnectPanel();
  ConnectSets();
  ConnectKeyboard();

  Commandend->setFocus();
}

Form入力1::~Form入力1() {
  // QWidget's destructor hides the window after this class's part is gone, and the size box then
  // loses the focus: its end of editing must not call back into what is left.
  disconnect(Combom, &toolkit::DropDownList::editFinished, this, nullptr);
}

void Form入力1::Form_Load() {
  MLIST();
  // The layout already holds these texts; writing them again keeps a reload honest.
  for (toolkit::TextField* field : {Text平W厚, Textwkazu, TextSW厚, Textskazu, Textatumit}) {
    field->setText(QStringLiteral("0"));
  }
  // The hex nut is the kind the window starts with; its selection runs the first calculation.
  Imageナット_Click();
  m_keypad.Reset();
  ShowReadout();
  ATUNO = 0;
}
