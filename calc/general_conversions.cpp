#include "general_conversions.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <string>
#include <system_error>

#include "number_characters.h"

namespace calc {
namespace {

// A number reduced to plain ASCII "[-]digits[.digits][e[-]digits]", ready for from_chars.
struct NumberParts {
  bool negative = false;
  std::string mantissa;  // digits with at most one '.'
  bool hasDigit = false;
  long long exponent = 0;
};

// from_chars reports a value beyond the double range as an error and leaves the result alone;
// decide from the decimal exponent whether it overflowed (to infinity) or underflowed (to 0).
double ValueOf(const NumberParts& parts) {
  if (!parts.hasDigit) return 0.0;
  std::string text = parts.mantissa;
  if (parts.exponent != 0) {
    text += 'e';
    text += std::to_string(parts.exponent);
  }
  double value = 0.0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  (void)end;
  if (error == std::errc::result_out_of_range) {
    // Position of the first significant digit relative to the point, plus the exponent.
    long long magnitude = parts.exponent;
    const auto point = parts.mantissa.find('.');
    const auto integerDigits = parts.mantissa.substr(0, point);
    const auto firstNonZero = integerDigits.find_first_not_of('0');
    if (firstNonZero != std::string::npos) {
      magnitude += static_cast<long long>(integerDigits.size() - firstNonZero);
    } else if (point != std::string::npos) {
      const auto fraction = parts.mantissa.substr(point + 1);
      const auto leadingZeros = fraction.find_first_not_of('0');
      magnitude -= static_cast<long long>(leadingZeros == std::string::npos ? fraction.size()
                                                                            : leadingZeros);
    }
    value = magnitude > 0 ? std::numeric_limits<double>::infinity() : 0.0;
  }
  return parts.negative ? -value : value;
}

// Accumulates exponent digits without overflowing; any exponent beyond this bound already
// means infinity or zero.
void AddExponentDigit(long long& exponent, char digit) {
  if (exponent < 1'000'000'000) exponent = exponent * 10 + (digit - '0');
}

// The readers proper, on texts whose full-width characters are already folded.
double ReadLeadingNumber(std::string_view text) {
  NumberParts parts;
  std::size_t i = 0;
  const auto next = [&]() -> int {  // the next non-blank character, or -1 at the end
    while (i < text.size() && IsBlank(text[i])) ++i;
    return i < text.size() ? static_cast<unsigned char>(text[i]) : -1;
  };

  int c = next();
  if (c == '+' || c == '-') {
    parts.negative = c == '-';
    ++i;
    c = next();
  }
  bool seenPoint = false;
  while (c != -1 && (IsDigit(static_cast<char>(c)) || (c == '.' && !seenPoint))) {
    if (c == '.') {
      seenPoint = true;
    } else {
      parts.hasDigit = true;
    }
    parts.mantissa += static_cast<char>(c);
    ++i;
    c = next();
  }
  if (parts.hasDigit && (c == 'e' || c == 'E')) {
    ++i;
    c = next();
    bool negativeExponent = false;
    if (c == '+' || c == '-') {
      negativeExponent = c == '-';
      ++i;
      c = next();
    }
    long long exponent = 0;
    while (c != -1 && IsDigit(static_cast<char>(c))) {
      AddExponentDigit(exponent, static_cast<char>(c));
      ++i;
      c = next();
    }
    parts.exponent = negativeExponent ? -exponent : exponent;
  }
  return ValueOf(parts);
}

std::optional<double> ReadStrictNumber(std::string_view text) {
  while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);

  NumberParts parts;
  std::size_t i = 0;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
    parts.negative = text[i] == '-';
    ++i;
  }
  bool seenPoint = false;
  while (i < text.size() && (IsDigit(text[i]) || (text[i] == '.' && !seenPoint))) {
    if (text[i] == '.') {
      seenPoint = true;
    } else {
      parts.hasDigit = true;
    }
    parts.mantissa += text[i];
    ++i;
  }
  if (!parts.hasDigit) return std::nullopt;
  if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
    ++i;
    bool negativeExponent = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
      negativeExponent = text[i] == '-';
      ++i;
    }
    if (i == text.size() || !IsDigit(text[i])) return std::nullopt;
    long long exponent = 0;
    while (i < text.size() && IsDigit(text[i])) AddExponentDigit(exponent, text[i++]);
    parts.exponent = negativeExponent ? -exponent : exponent;
  }
  if (i != text.size()) return std::nullopt;
  return ValueOf(parts);
}

}  // namespace

// Only a text with a character beyond ASCII can hold a full-width one, so only such a text pays
// for a folded copy.
double GeneralLeadingNumber(std::string_view text) {
  if (HasBeyondAscii(text)) return ReadLeadingNumber(FoldedToAscii(text));
  return ReadLeadingNumber(text);
}

std::optional<double> GeneralStrictNumber(std::string_view text) {
  if (HasBeyondAscii(text)) return ReadStrictNumber(FoldedToAscii(text));
  return ReadStrictNumber(text);
}

namespace {

// printf's %.15G: 15 significant digits, trailing zeros dropped, the exponent form exactly for
// exponents of 15 and more or below -4. to_chars does it without the C locale's decimal comma.
std::string GeneralForm(double value, std::optional<int> precision) {
  char buffer[40];
  const auto result =
      precision ? std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general,
                                *precision)
                : std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general);
  std::string text(buffer, result.ptr);
  if (const auto e = text.find('e'); e != std::string::npos) text[e] = 'E';
  return text;
}

// The shortest digits that read back as the value, and the decimal exponent of the first one.
// When there are at most 15 of them they are also the value rounded to 15 digits, which is the
// common case and much cheaper than rounding.
struct ShortestDigits {
  char digits[20];
  int count = 0;
  int exponent = 0;
};

std::optional<ShortestDigits> Shortest(double magnitude) {
  // Below the normal range a double has fewer digits of its own than 15.
  if (magnitude < std::numeric_limits<double>::min()) return std::nullopt;
  char buffer[40];
  const auto result =
      std::to_chars(buffer, buffer + sizeof buffer, magnitude, std::chars_format::scientific);
  ShortestDigits shortest;
  const char* p = buffer;
  for (; p != result.ptr && *p != 'e'; ++p) {
    if (*p == '.') continue;
    if (shortest.count == 15) return std::nullopt;
    shortest.digits[shortest.count++] = *p;
  }
  std::from_chars(p + 1 + (p[1] == '+'), result.ptr, shortest.exponent);
  return shortest;
}

// Written as printf's %.15G writes it: the exponent form for exponents of 15 and more or below
// -4, plain decimals otherwise.
std::string Format(const ShortestDigits& d, bool negative) {
  std::string text;
  if (negative) text += '-';
  const std::string_view digits(d.digits, static_cast<std::size_t>(d.count));
  if (d.exponent >= 15 || d.exponent < -4) {
    text += digits[0];
    if (digits.size() > 1) (text += '.') += digits.substr(1);
    text += d.exponent < 0 ? "E-" : "E+";
    const int e = d.exponent < 0 ? -d.exponent : d.exponent;
    if (e < 10) text += '0';
    text += std::to_string(e);
  } else if (d.exponent < 0) {
    text += "0.";
    text.append(static_cast<std::size_t>(-d.exponent - 1), '0');
    text += digits;
  } else {
    const auto integerDigits = static_cast<std::size_t>(d.exponent) + 1;
    if (digits.size() <= integerDigits) {
      (text += digits).append(integerDigits - digits.size(), '0');
    } else {
      ((text += digits.substr(0, integerDigits)) += '.') += digits.substr(integerDigits);
    }
  }
  return text;
}

}  // namespace

std::string GeneralNumberText(double value) {
  if (!std::isfinite(value)) return {};
  if (value == 0.0) return "0";  // also -0, which would otherwise show as "-0"
  if (const auto shortest = Shortest(std::fabs(value))) return Format(*shortest, value < 0);
  std::string text = GeneralForm(value, 15);
  // Just below the largest double, 15 digits round up past it; keep every digit there so the
  // text still reads back as a number.
  if (std::fabs(value) > 1e308 && !std::isfinite(GeneralLeadingNumber(text))) {
    text = GeneralForm(value, std::nullopt);
  }
  return text;
}

}  // namespace calc
