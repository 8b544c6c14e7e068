// Properties of the text conversions on arbitrary input, checked by libFuzzer.

#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <optional>
#include <string>
#include <string_view>

#include "calc/conversions.h"
#include "calc/general_conversions.h"

namespace {

[[noreturn]] void Fail(const char* what, std::string_view text) {
  std::fprintf(stderr, "property broken: %s for text '%.*s'\n", what, static_cast<int>(text.size()),
               text.data());
  std::abort();
}

// The shortcuts for short decimals answer exactly as the general conversions do, to the bit
// (the sign of zero included) and to the byte.
bool SameBits(double a, double b) {
  return std::bit_cast<std::uint64_t>(a) == std::bit_cast<std::uint64_t>(b);
}

void CheckShortcuts(std::string_view text, double lenient, const std::optional<double>& strict) {
  if (!SameBits(lenient, calc::GeneralLeadingNumber(text)))
    Fail("LeadingNumber differs from the general reader", text);
  const auto general = calc::GeneralStrictNumber(text);
  if (strict.has_value() != general.has_value() || (strict && !SameBits(*strict, *general)))
    Fail("StrictNumber differs from the general reader", text);
}

void CheckShortcutText(double x, const std::string& text) {
  if (text != calc::GeneralNumberText(x)) Fail("NumberText differs from the general form", text);
  char buffer[calc::kNumberTextCapacity];
  if (std::string_view(buffer, calc::WriteNumberText(x, buffer)) != text)
    Fail("WriteNumberText differs from NumberText", text);
  const auto shown = calc::ShownValue(x);
  const auto back = calc::GeneralStrictNumber(text);
  if (shown.has_value() != back.has_value() || (shown && !SameBits(*shown, *back)))
    Fail("ShownValue is not what NumberText reads back as", text);
}

// NumberText keeps 15 significant digits, so reading it back lands within that precision.
void CheckReadBack(double x) {
  const std::string text = calc::NumberText(x);
  CheckShortcutText(x, text);
  if (!std::isfinite(x)) {
    if (!text.empty()) Fail("a value that is not finite shows text", text);
    return;
  }
  if (text.empty() || text.size() > 26) Fail("a finite value shows no text or a long one", text);
  // The text is printf's %.15G (the fuzzer runs in the C locale), but for the two places where
  // it deliberately differs: no "-0", and every digit just below the largest double.
  char printed[64];
  std::snprintf(printed, sizeof printed, "%.15G", x);
  if (x != 0 && std::fabs(x) < 1.7e308 && text != printed) Fail("NumberText is not %.15G", text);
  const auto back = calc::StrictNumber(text);
  if (!back) Fail("NumberText does not read back strictly", text);
  const double tolerance =
      std::max(std::fabs(x) * 1e-14, std::numeric_limits<double>::denorm_min() * 2);
  if (!(std::fabs(*back - x) <= tolerance)) Fail("NumberText reads back as another value", text);
  if (calc::LeadingNumber(text) != *back) Fail("the two readers disagree on NumberText", text);
}

// The text as a Japanese input method in full-width mode would type it: every ASCII character
// that has a full-width counterpart replaced by it where keep says so, minus signs alternating
// between "－" and "−". Both readers must read it exactly as the text itself.
std::string FullWidthVariant(std::string_view text, std::uint8_t keep) {
  std::string variant;
  bool minusSign = false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if ((keep >> (i % 8)) & 1) {
      variant += c;
    } else if (c >= '0' && c <= '9') {
      variant += "\xEF\xBC";
      variant += static_cast<char>(0x90 + (c - '0'));
    } else if (c == '-') {
      variant += minusSign ? "−" : "－";
      minusSign = !minusSign;
    } else {
      switch (c) {
        case '.':
          variant += "．";
          break;
        case '+':
          variant += "＋";
          break;
        case 'E':
          variant += "Ｅ";
          break;
        case 'e':
          variant += "ｅ";
          break;
        case ' ':
          variant += "　";
          break;
        default:
          variant += c;
      }
    }
  }
  return variant;
}

void CheckFullWidth(std::string_view text, std::uint8_t keep, double lenient,
                    const std::optional<double>& strict) {
  const std::string variant = FullWidthVariant(text, keep);
  if (!SameBits(calc::LeadingNumber(variant), lenient))
    Fail("LeadingNumber reads the full-width text differently", variant);
  const auto fullWidth = calc::StrictNumber(variant);
  if (fullWidth.has_value() != strict.has_value() || (strict && !SameBits(*fullWidth, *strict)))
    Fail("StrictNumber reads the full-width text differently", variant);
  CheckShortcuts(variant, calc::LeadingNumber(variant), fullWidth);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);

  const double lenient = calc::LeadingNumber(text);
  if (std::isnan(lenient)) Fail("LeadingNumber gave NaN", text);

  const auto strict = calc::StrictNumber(text);
  if (strict) {
    if (std::isnan(*strict)) Fail("StrictNumber gave NaN", text);
    // Wherever the whole text is a plain number, the lenient reader reads the same number.
    if (lenient != *strict) Fail("LeadingNumber disagrees with StrictNumber", text);
  }

  CheckShortcuts(text, lenient, strict);

  // All of it in full width, and mixed with ASCII as the first byte picks.
  CheckFullWidth(text, 0, lenient, strict);
  if (size > 0) CheckFullWidth(text, data[0], lenient, strict);

  CheckReadBack(lenient);
  if (strict) CheckReadBack(*strict);
  // The results are sums and products of typed decimals and carry their representation error,
  // which is where the shortcut for values with a few decimals answers.
  for (const double step : {0.1, 0.7, 1.25, 2.3, 3.0}) {
    CheckReadBack(lenient + step);
    CheckReadBack(lenient * step);
    CheckReadBack(lenient * step + 0.7);
  }
  if (size >= sizeof(double)) {
    double x = 0;
    std::memcpy(&x, data, sizeof x);
    CheckReadBack(x);
  }
  return 0;
}
