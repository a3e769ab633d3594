#include "download/PriceValue.h"

#include <algorithm>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>

#include "base/Numbers.h"

namespace tw {

namespace {

struct TNumberRead {
  double value = 0;
  std::size_t used = 0;  // characters of the text the number took
};

// The longest number at the start of the text: blanks, a sign, digits, a
// point and an exponent. Nothing readable, or a value no double holds
// ("nan", "1e999"), takes no characters.
TNumberRead ReadNumberStart(std::string_view text) {
  std::size_t at = 0;
  while (at < text.size() && text[at] == ' ') ++at;
  bool negative = false;
  if (at < text.size() && (text[at] == '+' || text[at] == '-')) negative = text[at++] == '-';
  if (at == text.size() || text[at] == '+' || text[at] == '-') return {};
  double value = 0;
  const char* first = text.data() + at;
  const auto [end, error] = std::from_chars(first, text.data() + text.size(), value);
  if (end == first || error != std::errc() || !std::isfinite(value)) return {};
  return {negative ? -value : value, static_cast<std::size_t>(end - text.data())};
}

bool IsBlank(std::string_view text) {
  return text.find_first_not_of(' ') == std::string_view::npos;
}

// A number with blanks around it, as a fixed column pads it.
bool ReadPaddedNumber(std::string_view text, double& value) {
  const TNumberRead read = ReadNumberStart(text);
  value = read.value;
  return read.used > 0 && IsBlank(text.substr(read.used));
}

// A number that other characters follow.
bool RunsOn(std::string_view text) {
  const TNumberRead read = ReadNumberStart(text);
  return read.used > 0 && !IsBlank(text.substr(read.used));
}

// A 32nds price from the texts before and after its mark: whole + parts/32,
// the parts from 0 to below 32.
TPriceField ReadThirtySeconds(std::string_view whole, std::string_view parts) {
  using TRead = TPriceField::TRead;
  double a = 0, b = 0;
  const bool read = (IsBlank(whole) || ReadPaddedNumber(whole, a)) &&
                    (IsBlank(parts) || ReadPaddedNumber(parts, b));
  if (read && !(IsBlank(whole) && IsBlank(parts)) && b >= 0 && b < 32)
    return {TRead::Number, a + b / 32};
  return {RunsOn(whole) || RunsOn(parts) ? TRead::RunsOn : TRead::None};
}

// A positive value to 15 significant digits: the digits as one whole
// number from 10^14 to below 10^15, and the power of ten of the first.
struct TFifteenDigits {
  std::uint64_t digits = 0;
  int exponent = 0;
};

// The value scaled to 15 digits before the point by a power of ten that a
// double holds exactly (up to 10^22: any price), in one rounded step at
// most 1/16 off the exact product. Unless that leaves the product near a
// half, it rounds to the very digits the long way gives, in a fraction of
// its time. False when the long way has to decide.
bool ScaledDigits(double value, TFifteenDigits& out) {
  if (!(value > 0)) return false;
  // The binary exponent (a subnormal value has none: the long way takes
  // it) times log10(2), rounded down: one below the first digit's at
  // worst, and the loop takes it one up.
  const int biased = static_cast<int>(std::bit_cast<std::uint64_t>(value) >> 52);
  if (biased == 0) return false;
  const double estimate = (biased - 1023) * 0.3010299956639812;
  int exponent = static_cast<int>(estimate);
  if (estimate < exponent) --exponent;
  for (int tries = 0; tries < 3; ++tries) {
    const int shift = 14 - exponent;
    if (shift < -22 || shift > 22) return false;
    const double scaled =
        shift >= 0 ? value * kExactPowersOfTen[shift] : value / kExactPowersOfTen[-shift];
    if (scaled >= 1e15 || scaled < 1e14) {
      exponent += scaled >= 1e15 ? 1 : -1;
      continue;
    }
    // Whole numbers below 10^15 convert exactly.
    const double whole = static_cast<double>(static_cast<std::uint64_t>(scaled));
    const double fraction = scaled - whole;
    if (std::fabs(fraction - 0.5) < 0.1) return false;
    out.digits = static_cast<std::uint64_t>(whole) + (fraction > 0.5 ? 1 : 0);
    out.exponent = exponent;
    if (out.digits == 1'000'000'000'000'000) {  // rounded up to the next power of ten
      out.digits = 100'000'000'000'000;
      ++out.exponent;
    }
    return true;
  }
  return false;
}

// The long way: the standard library's exact rounding.
TFifteenDigits PrintedDigits(double value) {
  char text[32];
  const auto end =
      std::to_chars(text, text + sizeof text, value, std::chars_format::scientific, 14).ptr;
  // "d.dddddddddddddde+XX"
  TFifteenDigits out;
  out.digits = static_cast<std::uint64_t>(text[0] - '0');
  for (const char* c = text + 2; c < text + 16; ++c) out.digits = out.digits * 10 + (*c - '0');
  std::from_chars(text + 17 + (text[17] == '+'), end, out.exponent);
  return out;
}

}  // namespace

TPriceField ReadPriceValue(std::string_view text) {
  using TRead = TPriceField::TRead;
  double value = 0;
  // A plain literal, most fields, reads to the same value the short way.
  if (ParseReal(text, value) || ReadPaddedNumber(text, value)) return {TRead::Number, value};
  std::size_t mark = text.find('/');
  if (mark == std::string_view::npos) mark = text.find('-');
  if (mark != std::string_view::npos)
    return ReadThirtySeconds(text.substr(0, mark), text.substr(mark + 1));
  return {RunsOn(text) ? TRead::RunsOn : TRead::None};
}

void AppendListValue(std::string& out, double value) {
  if (value == 0 || !std::isfinite(value)) value = 0;  // no "-0"
  TFifteenDigits number;
  if (!ScaledDigits(std::fabs(value), number)) number = PrintedDigits(std::fabs(value));
  // " 1.23450000000000E+0002"
  char text[23];
  text[0] = value < 0 ? '-' : ' ';
  // The digits in two halves that each fit 32 bits, which divide faster.
  std::uint32_t low = static_cast<std::uint32_t>(number.digits % 10'000'000);
  std::uint32_t high = static_cast<std::uint32_t>(number.digits / 10'000'000);
  for (int at = 16; at >= 10; --at, low /= 10) text[at] = static_cast<char>('0' + low % 10);
  for (int at = 9; at >= 3; --at, high /= 10) text[at] = static_cast<char>('0' + high % 10);
  text[1] = static_cast<char>('0' + high);
  text[2] = '.';
  text[17] = 'E';
  text[18] = number.exponent < 0 ? '-' : '+';
  int power = std::abs(number.exponent);
  for (int at = 22; at >= 19; --at, power /= 10) text[at] = static_cast<char>('0' + power % 10);
  out.append(text, sizeof text);
}

double ReadListValue(std::string_view text, bool& valid) {
  // " d.ddddddddddddddE+dddd": the digits make a whole number below 2^53,
  // which a double holds exactly, as it does every power of ten up to
  // 10^22, so that their product or quotient is the value correctly
  // rounded, as the long way gives it.
  if (text.size() == 23 && (text[0] == ' ' || text[0] == '-') && text[2] == '.' &&
      text[17] == 'E' && (text[18] == '+' || text[18] == '-')) {
    bool digitsOnly = IsDigit(text[1]);
    std::uint64_t digits = static_cast<std::uint64_t>(text[1] - '0');
    for (std::size_t at = 3; at < 17; ++at) {
      digitsOnly = digitsOnly && IsDigit(text[at]);
      digits = digits * 10 + static_cast<std::uint64_t>(text[at] - '0');
    }
    int exponent = 0;
    for (std::size_t at = 19; at < 23; ++at) {
      digitsOnly = digitsOnly && IsDigit(text[at]);
      exponent = exponent * 10 + (text[at] - '0');
    }
    const int shift = (text[18] == '-' ? -exponent : exponent) - 14;
    if (digitsOnly && shift >= -22 && shift <= 22) {
      const double whole = static_cast<double>(digits);
      const double value =
          shift >= 0 ? whole * kExactPowersOfTen[shift] : whole / kExactPowersOfTen[-shift];
      valid = true;
      return text[0] == '-' ? -value : value;
    }
  }
  return ParseNumber(text, valid);
}

}  // namespace tw
