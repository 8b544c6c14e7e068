#include "keypad.h"

#include <algorithm>

namespace ui {

void Keypad::Reset() {
  SHOSU_ = false;
  JOTAI_ = Jotai::NONE;
  display_ = "0.";
}

void Keypad::Digit(int digit) {
  const char d = static_cast<char>('0' + std::clamp(digit, 0, 9));
  if (JOTAI_ != Jotai::NUMS) {
    display_ = std::string{d, '.'};
    SHOSU_ = false;
  } else if (SHOSU_) {
    display_ += d;
  } else {
    // Before the point key the point is the last character: the digit goes in front of it.
    display_.insert(display_.size() - 1, 1, d);
  }
  JOTAI_ = Jotai::NUMS;
}

void Keypad::Point() {
  // The display always holds its point, so the key never adds a second one.
  if (JOTAI_ != Jotai::NUMS) display_ = "0.";
  SHOSU_ = true;
  JOTAI_ = Jotai::NUMS;
}

void Keypad::Backspace() {
  if (display_.size() > 2) {
    // Dropping two characters removes the last digit of a whole number, or the fraction.
    display_ = WholeNumberForm(display_.substr(0, display_.size() - 2));
  } else {
    display_ = "0.";
    JOTAI_ = Jotai::CE;
  }
}

void Keypad::Clear() {
  display_ = "0.";
  JOTAI_ = Jotai::CE;
}

std::string Keypad::Take() {
  std::string taken = display_;
  Clear();
  return taken;
}

bool Keypad::HoldsValueAboveZero() const {
  return std::any_of(display_.begin(), display_.end(), [](char c) { return c >= '1' && c <= '9'; });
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
