#pragma once

// The on-screen keypad's logic: it builds one non-negative number as text in the display.
// The display text is the single source of truth; the window only shows it.

#include <string>

namespace ui {

class Keypad {
 public:
  // NONE: nothing keyed since start; NUMS: an entry in progress; CE: cleared or taken.
  enum class Jotai { NONE, CE, NUMS };

  const std::string& display() const { return m_display; }
  Jotai JOTAI() const { return m_JOTAI; }
  bool SHOSU() const { return m_SHOSU; }

  void Reset();  // the start-up state
  void Digit(int digit);
  void Point();
  void Backspace();
  void Clear();
  // Hands the display text over for a transfer and clears the display.
  std::string Take();
  // Whether the display holds a value above zero, which a click on a thickness field takes.
  bool HoldsValueAboveZero() const;

 private:
  std::string m_display = "0.";
  Jotai m_JOTAI = Jotai::NONE;
  bool m_SHOSU = false;  // decimal-point mode: digits go after the point
};

// A display text rounded to its whole-number form: halves away from zero, no leading zeros,
// followed by the point ("1.555" gives "2."). Done on the digits themselves, so a display with
// more digits than a double holds keeps every one of them.
std::string WholeNumberForm(const std::string& digits);

}  // namespace ui
