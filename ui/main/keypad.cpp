#include "keypad.h"

#include <algorithm>

namespace ui {

void Keypad::Reset() {
  m_SHOSU = false;
  m_JOTAI = Jotai::NONE;
  m_display = "0.";
}

void Keypad::Digit(int digit) {
  const char d = static_cast<char>('0' + std::clamp(digit, 0, 9));
  if (m_JOTAI != Jotai::NUMS) {
    m_display = std::string{d, '.'};
    m_SHOSU = false;
  } else if (m_SHOSU) {
    m_display += d;
  } else {
    // Before the point key the point is the last character: the digit goes in front of it.
    m_display.insert(m_display.size() - 1, 1, d);
  }
  m_JOTAI = Jotai::NUMS;
}

void Keypad::Point() {
  // The display always holds its point, so the key never adds a second one.
  if (m_JOTAI != Jotai::NUMS) m_display = "0.";
  m_SHOSU = true;
  m_JOTAI = Jotai::NUMS;
}

void Keypad::Backspace() {
  if (m_display.size() > 2) {
    // Dropping two characters removes the last digit of a whole number, or the fraction.
    m_display = WholeNumberForm(m_display.substr(0, m_display.size() - 2));
  } else {
    m_display = "0.";
    m_JOTAI = Jotai::CE;
  }
}

void Keypad::Clear() {
  m_display = "0.";
  m_JOTAI = Jotai::CE;
}

std::string Keypad::Take() {
  std::string taken = m_display;
  Clear();
  return taken;
}

bool Keypad::HoldsValueAboveZero() const {
  return std::any_of(m_display.begin(), m_display.end(),
                     [](char c) { return c >= '1' && c <= '9'; });
}

std::string WholeNumberForm(const std::string& digits) {
  const auto point = digits.find('.');
  std::string whole = digits.substr(0, point);
  const bool roundUp =
      point != std::string::npos && point + 1 < digits.size() && digits[point + 1] >= '5';
  if (roundUp) {
    auto it = whole.rbegin();
    for (; it != whole.rend() && *it == '9'; ++it) *it = '0';
    if (it == whole.rend()) {
      whole.insert(whole.begin(), '1');
    } else {
      ++*it;
    }
  }
  const auto firstNonZero = whole.find_first_not_of('0');
  whole = firstNonZero == std::string::npos ? "0" : whole.substr(firstNonZero);
  return whole + '.';
}

}  // namespace ui
