#include "conversions.h"

#include <array>
#include <cmath>
#include <cstdint>
#include <cstring>

#include "general_conversions.h"
#include "number_characters.h"

// Almost every text here is a short decimal such as "2.5" and almost every value one that shows
// as one, so each conversion first tries a shortcut that needs no string and no decimal
// conversion library, and hands anything else to the general conversions. The shortcut answers
// only where it gives the very same result.

namespace calc {
namespace {

// Every power of ten up to here is exact in a double.
constexpr double kPowersOfTen[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                   1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15,
                                   1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};

// With at most this many digits the digits are an exact integer in a double, and so is the
// power of ten that places the point: one division then rounds correctly, exactly as reading
// the whole decimal would.
constexpr int kShortDigits = 15;

// "[+-]digits[.digits]" from the start of a text: the digits as one integer, where the point
// was, and where the number stops.
struct ShortDecimal {
  std::uint64_t digits = 0;  // meaningful while count <= kShortDigits
  int count = 0;
  int decimals = 0;
  bool negative = false;
  std::size_t end = 0;
};

// Inlined into both readers: the call costs as much as reading a short decimal.
[[gnu::always_inline]] inline ShortDecimal ScanDecimal(std::string_view text) {
  ShortDecimal number;
  const char* p = text.data();
  const char* const last = p + text.size();
  if (p != last && (*p == '+' || *p == '-')) number.negative = *p++ == '-';
  const auto readDigits = [&] {
    const char* const first = p;
    for (; p != last && IsDigit(*p); ++p) {
      number.digits = number.digits * 10 + static_cast<std::uint64_t>(*p - '0');
    }
    return static_cast<int>(p - first);
  };
  number.count = readDigits();
  if (p != last && *p == '.') {
    ++p;
    number.decimals = readDigits();
    number.count += number.decimals;
  }
  number.end = static_cast<std::size_t>(p - text.data());
  return number;
}

// The characters that may continue a number where the shortcut stops reading it: a blank, an
// exponent that scales it, and any byte beyond ASCII, which may begin a full-width digit, point,
// blank or exponent. All are the general reader's. One look-up instead of a chain of tests, on
// the path of nearly every text.
constexpr auto kMayContinue = [] {
  std::array<bool, 256> mayContinue{};
  for (int c = 0; c < 256; ++c) {
    const auto character = static_cast<char>(c);
    mayContinue[static_cast<std::size_t>(c)] =
        IsBlank(character) || character == 'e' || character == 'E' || IsBeyondAscii(character);
  }
  return mayContinue;
}();

double ValueOf(const ShortDecimal& number) {
  const double magnitude = static_cast<double>(number.digits) / kPowersOfTen[number.decimals];
  return number.negative ? -magnitude : magnitude;
}

// A magnitude of 1e-4 up to 1e15 rounded to 15 significant digits: the digits as one integer,
// and the decimal exponent of the first. These values show in plain decimals.
struct Rounded {
  std::uint64_t digits = 0;
  int exponent = 0;
};

// Unset outside that range, and where the shortcut cannot tell the rounding for sure.
std::optional<Rounded> RoundToFifteenDigits(double magnitude) {
  if (!(magnitude >= 1e-4 && magnitude < 1e15)) return std::nullopt;
  // The four powers below 1 are not exact, but each lies just above its power of ten, so the
  // comparisons still place every double on the right side.
  int exponent = 0;
  if (magnitude >= 1) {
    while (magnitude >= kPowersOfTen[exponent + 1]) ++exponent;
  } else {
    exponent = magnitude >= 1e-1 ? -1 : magnitude >= 1e-2 ? -2 : magnitude >= 1e-3 ? -3 : -4;
  }
  // Fifteen digits before the point. The product is within 1/16 of the exact one (its
  // magnitude is below 2^50), so unless it lies near a half the nearest integer is the exact
  // rounding too.
  const double scaled = magnitude * kPowersOfTen[14 - exponent];
  // Adding and taking away 2^52 rounds to an integer, half to even, as nearbyint does but
  // without a call.
  const double rounded = (scaled + 0x1p52) - 0x1p52;
  if (std::fabs(scaled - rounded) > 0.4375 || rounded >= 1e15) return std::nullopt;
  return Rounded{static_cast<std::uint64_t>(rounded), exponent};
}

// 10^0 to 10^14 as integers, to count the digits of a whole number.
constexpr auto kIntegerPowersOfTen = [] {
  std::array<std::uint64_t, kShortDigits> powers{};
  std::uint64_t power = 1;
  for (auto& p : powers) {
    p = power;
    power *= 10;
  }
  return powers;
}();

constexpr char kDigitPairs[] =
    "00010203040506070809101112131415161718192021222324252627282930313233343536373839"
    "40414243444546474849505152535455565758596061626364656667686970717273747576777879"
    "8081828384858687888990919293949596979899";

// The digits of value, count of them, ending at end.
void WriteDigits(std::uint64_t value, int count, char* end) {
  for (; count >= 2; count -= 2) {
    end -= 2;
    std::memcpy(end, kDigitPairs + 2 * (value % 100), 2);
    value /= 100;
  }
  if (count == 1) end[-1] = static_cast<char>('0' + value);
}

// Most results are sums of short decimals and show with at most three decimals. When the value
// times 1000 comes out as a whole number n, the value lies within half a unit in the last place of
// n/1000, far less than half a unit of its fifteenth digit; below 1e12, where that digit is a
// thousandth or finer, n/1000 is then the value rounded to fifteen digits. Unset otherwise.
std::optional<std::uint64_t> Thousandths(double magnitude) {
  if (!(magnitude < 1e12)) return std::nullopt;
  const double scaled = magnitude * 1000;
  // Rounds to an integer as in RoundToFifteenDigits; scaled is below 2^52.
  if ((scaled + 0x1p52) - 0x1p52 != scaled || scaled == 0) return std::nullopt;
  return static_cast<std::uint64_t>(scaled);
}

// n/1000 written out as the general form writes it. Returns the end of the text.
char* WriteThousandths(std::uint64_t n, bool negative, char* out) {
  if (negative) *out++ = '-';
  const std::uint64_t whole = n / 1000;
  auto fraction = static_cast<unsigned>(n % 1000);
  int count = 1;
  while (count < kShortDigits && whole >= kIntegerPowersOfTen[count]) ++count;
  WriteDigits(whole, count, out + count);
  out += count;
  if (fraction == 0) return out;
  *out++ = '.';
  int decimals = 3;
  if (fraction % 100 == 0) {
    fraction /= 100;
    decimals = 1;
  } else if (fraction % 10 == 0) {
    fraction /= 10;
    decimals = 2;
  }
  WriteDigits(fraction, decimals, out + decimals);
  return out + decimals;
}

// The value written out plainly, as the general form writes it, into a buffer of
// kNumberTextCapacity. Returns the end of the text, or nullptr where the shortcut does not
// answer. Copies are of a fixed 16 bytes, which the buffer has room for, whatever the length.
char* WritePlainDecimal(double value, char* out) {
  const auto shown = RoundToFifteenDigits(std::fabs(value));
  if (!shown) return nullptr;
  const int exponent = shown->exponent;
  auto digits = shown->digits;
  // Trailing zeros go, halving the search: most values have a handful of digits.
  static constexpr std::uint64_t kStripPowers[] = {100000000, 10000, 100, 10};
  static constexpr int kStripZeros[] = {8, 4, 2, 1};
  int count = kShortDigits;
  for (int i = 0; i < 4; ++i) {
    if (digits % kStripPowers[i] == 0) {
      digits /= kStripPowers[i];
      count -= kStripZeros[i];
    }
  }
  char text[32] = {};  // room for the fixed-size copies below
  WriteDigits(digits, count, text + count);

  if (value < 0) *out++ = '-';
  if (exponent < 0) {
    std::memcpy(out, "0.00000", 8);
    out += 1 - exponent;
    std::memcpy(out, text, 16);
    return out + count;
  }
  const int integerDigits = exponent + 1;
  std::memcpy(out, text, 16);
  if (count <= integerDigits) {
    std::memset(out + count, '0', 16);
    return out + integerDigits;
  }
  out[integerDigits] = '.';
  std::memcpy(out + integerDigits + 1, text + integerDigits, 16);
  return out + count + 1;
}

}  // namespace

double LeadingNumber(std::string_view text) {
  std::size_t start = 0;
  while (start < text.size() && IsBlank(text[start])) ++start;
  const ShortDecimal number = ScanDecimal(text.substr(start));
  const std::size_t end = start + number.end;
  const bool ends = end == text.size() || !kMayContinue[static_cast<unsigned char>(text[end])];
  if (ends && number.count == 0) return 0.0;
  if (ends && number.count <= kShortDigits) return ValueOf(number);
  return GeneralLeadingNumber(text);
}

// A text with a character beyond ASCII is never read to its end here, so it always goes to the
// general reader, which folds its full-width characters.
std::optional<double> StrictNumber(std::string_view text) {
  while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
  const ShortDecimal number = ScanDecimal(text);
  if (number.end == text.size()) {
    if (number.count == 0) return std::nullopt;
    if (number.count <= kShortDigits) return ValueOf(number);
  }
  return GeneralStrictNumber(text);
}

char* WriteNumberText(double value, char* buffer) {
  if (value == 0.0) {  // also -0, which would otherwise show as "-0"
    *buffer = '0';
    return buffer + 1;
  }
  // Whole numbers, the commonest results, need no rounding: their digits are the text.
  if (std::fabs(value) < 1e15) {
    const auto whole = static_cast<std::int64_t>(value);
    if (static_cast<double>(whole) == value) {
      if (whole < 0) *buffer++ = '-';
      const auto magnitude = static_cast<std::uint64_t>(whole < 0 ? -whole : whole);
      int count = 1;
      while (count < kShortDigits && magnitude >= kIntegerPowersOfTen[count]) ++count;
      WriteDigits(magnitude, count, buffer + count);
      return buffer + count;
    }
  }
  if (const auto n = Thousandths(std::fabs(value))) return WriteThousandths(*n, value < 0, buffer);
  if (char* end = WritePlainDecimal(value, buffer)) return end;
  const std::string text = GeneralNumberText(value);
  std::memcpy(buffer, text.data(), text.size());
  return buffer + text.size();
}

std::string NumberText(double value) {
  char buffer[kNumberTextCapacity];
  return std::string(buffer, WriteNumberText(value, buffer));
}

std::string NumberText(const std::optional<double>& value) {
  return value ? NumberText(*value) : std::string();
}

std::optional<double> ShownValue(double value) {
  if (value == 0.0) return 0.0;  // "0", whatever the sign
  if (const auto n = Thousandths(std::fabs(value))) {
    // Both exact, so the quotient is the shown decimal read back.
    const double magnitude = static_cast<double>(*n) / 1000;
    return value < 0 ? -magnitude : magnitude;
  }
  if (const auto shown = RoundToFifteenDigits(std::fabs(value))) {
    // Both exact, so the quotient is the shown decimal read back.
    const double magnitude =
        static_cast<double>(shown->digits) / kPowersOfTen[14 - shown->exponent];
    return value < 0 ? -magnitude : magnitude;
  }
  const std::string text = NumberText(value);
  if (text.empty()) return std::nullopt;
  return LeadingNumber(text);
}

std::string IntegerText(std::int16_t value) {
  return std::to_string(value);
}

}  // namespace calc
