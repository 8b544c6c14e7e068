#pragma once

// The main window: every input, result, drawing and button of the calculator.
//
// No Q_OBJECT here: moc cannot read the window's Japanese class name. The window needs no
// signals or slots of its own; its handlers are plain member functions connected by pointer.
// Find controls by objectName (their names in the layout tables), or use the typed members.

#include <array>
#include <functional>
#include <memory>
#include <optional>

#include "calc/calculation_state.h"
#include "ui/main/keypad.h"
#include "ui/main/print_dialog.h"
#include "ui/toolkit/window.h"

class QPushButton;

namespace ui {
struct NutKind;
}  // namespace ui

namespace toolkit {
class DropDownList;
class Label;
class Picture;
class RectangleShape;
class TextField;
}  // namespace toolkit

class Form入力1 : public toolkit::Window {
 public:
  explicit Form入力1(QWidget* parent = nullptr);
  ~Form入力1() override;

  // The fourteen numbers the calculation keeps, by their own names (state.NATTO, state.HATU …).
  calc::CalculationState state;

  // Public operations.
  void MLIST();   // fills the size list
  void SUNPOU();  // loads the size row named by Textcb and shows the pitch
  void KEISAN();  // recomputes every result from the fields and the state

  // Size list (size_list.cpp).
  void Combom_Click();
  void Combom_Change();
  void Textcb_Change();

  // Every input change recalculates (recalculation.cpp).
  void Textatu1_Change();
  void Textatu2_Change();
  void Textatu3_Change();
  void Textwkazu_Change();
  void Text平W厚_Change();
  void Textskazu_Change();
  void TextSW厚_Change();

  // Thickness fields: a click makes the field the keypad's target (thickness_fields.cpp).
  void Textatu1_Click();
  void Textatu2_Click();
  void Textatu3_Click();

  // On-screen keypad (keypad_handlers.cpp).
  void Number_Click(int Index);
  void Decimal_Click();
  void Bs_Click();
  void Cancel_Click();
  void Command入力_Click();
  // The keypad's entry state, its decimal-point mode and its target: 0, 1, 2 for Textatu1..3.
  ui::Keypad::Jotai JOTAI() const { return keypad.JOTAI(); }
  bool SHOSU() const { return keypad.SHOSU(); }
  std::int16_t ATUNO = 0;

  // Nut type selection (nut_selection.cpp).
  void Imageナット_Click();
  void Image袋ナット_Click();
  void Imagecutanchor_Click();
  void LabelNut1_Click();
  void LabelHukuro_Click();
  void LabelCut_Click();

  // The controls the handlers use, named as in the layout.
  toolkit::TextField* Textatu1 = nullptr;
  toolkit::TextField* Textatu2 = nullptr;
  toolkit::TextField* Textatu3 = nullptr;
  toolkit::TextField* Textatumit = nullptr;
  toolkit::TextField* Textwkazu = nullptr;
  toolkit::TextField* Textskazu = nullptr;
  toolkit::TextField* Text平W厚 = nullptr;
  toolkit::TextField* TextSW厚 = nullptr;
  toolkit::TextField* Textピッチ = nullptr;
  toolkit::TextField* Textboltl1 = nullptr;
  toolkit::TextField* Textboltl2 = nullptr;
  toolkit::TextField* Textboltl3 = nullptr;
  toolkit::TextField* Textcb = nullptr;
  toolkit::DropDownList* Combom = nullptr;

  toolkit::Label* Label平W厚計 = nullptr;
  toolkit::Label* LabelSW厚計 = nullptr;
  toolkit::Label* Label平SW厚計 = nullptr;
  toolkit::Label* Labelminlh = nullptr;
  toolkit::Label* Labelmaxlh = nullptr;
  toolkit::Label* Labelinfo = nullptr;
  toolkit::Label* Labeltype = nullptr;
  toolkit::Label* Labelsaishou = nullptr;
  toolkit::Label* Labelsaidai = nullptr;
  toolkit::Label* Labelboltl3 = nullptr;
  toolkit::Label* LabelNut1 = nullptr;
  toolkit::Label* LabelHukuro = nullptr;
  toolkit::Label* LabelCut = nullptr;
  toolkit::Label* Readout = nullptr;

  toolkit::Picture* Imageナット = nullptr;
  toolkit::Picture* Image袋ナット = nullptr;
  toolkit::Picture* Imagecutanchor = nullptr;
  toolkit::RectangleShape* Shapenatto = nullptr;

  std::array<QPushButton*, 10> Number{};  // Number[i] is the key "i"
  QPushButton* Decimal = nullptr;
  QPushButton* Bs = nullptr;
  QPushButton* Cancel = nullptr;
  QPushButton* Command入力 = nullptr;
  QPushButton* CmdPrin = nullptr;
  QPushButton* Commandend = nullptr;

 protected:
  void Form_Load() override;

 private:
  // main_window_layout.cpp: creates the controls from the layout tables, stacks them and sets
  // the focus order.
  void buildLayout();
  void bindControls();
  // Each concern wires its own handlers in its own file.
  void connectSizeList();
  void connectRecalculation();
  void connectThicknessFields();
  void connectKeypad();
  void connectNutSelection();

  void SelectNutKind(const ui::NutKind& kind, const toolkit::Picture& drawing);
  void ThicknessFieldClick(std::int16_t index);
  toolkit::TextField* ThicknessField(std::int16_t index) const;
  void ShowReadout();

  ui::Keypad keypad;
  // The size row last loaded into the state; it stays in force after the list's text is edited.
  std::optional<std::size_t> loadedSizeRow;

  // Printing and closing (printing_and_closing.cpp).
 public:
  void CmdPrin_Click();
  void Commandend_Click();
  // Makes the print dialog at the first click; tests put a fake here.
  std::function<std::unique_ptr<ui::PrintDialog>(QWidget* parent)> makePrintDialog;
  // Tells the user that printing stopped; tests put a recorder here.
  std::function<void(QWidget* parent, const QString& message)> showPrintFailure;

 protected:
  void Form_Unload(bool& cancel) override;

 private:
  void connectPrintingAndClosing();

  std::unique_ptr<ui::PrintDialog> printDialog;
};
