#include "base/Numbers.h"

#include <charconv>
#include <climits>
#include <cmath>
#include <cstdint>
#include <string>

#include "base/TextHelpers.h"

namespace tw {
namespace {

double ExactPowerOfTen(int n) {
  double p = 1.0;
  for (int i = 0; i < n; ++i) p *= 10.0;
  return p;
}

// Sign, digits with an optional point (at least one digit), optional
// exponent: the literals that the program has always accepted.
bool IsDecimalLiteral(std::string_view t) {
  size_t i = 0;
  if (i < t.size() && (t[i] == '+' || t[i] == '-')) ++i;
  const size_t intStart = i;
  i = SkipDigits(t, i);
  size_t digits = i - intStart;
  if (i < t.size() && t[i] == '.') {
    const size_t fracStart = ++i;
    i = SkipDigits(t, i);
    digits += i - fracStart;
  }
  if (digits == 0) return false;
  if (i < t.size() && (t[i] == 'e' || t[i] == 'E')) {
    ++i;
    if (i < t.size() && (t[i] == '+' || t[i] == '-')) ++i;
    const size_t expStart = i;
    i = SkipDigits(t, i);
    if (i == expStart) return false;
  }
  return i == t.size();
}

// Whole digits from t[i] on into whole; i ends past them.
void AddDigits(std::string_view t, size_t& i, std::uint64_t& whole) {
  for (; i < t.size() && IsDigit(t[i]); ++i) whole = whole * 10 + static_cast<unsigned>(t[i] - '0');
}

// An exponent's optional sign and digits from t[i] on, added to scale; i
// ends past them. False when there is no digit, or the exponent is beyond
// the reach of any double's (left to the full way).
bool AddExponent(std::string_view t, size_t& i, int& scale) {
  const bool negative = i < t.size() && t[i] == '-';
  if (i < t.size() && (t[i] == '+' || t[i] == '-')) ++i;
  const size_t first = i;
  int exponent = 0;
  for (; i < t.size() && IsDigit(t[i]); ++i) {
    if (exponent > 1000) return false;
    exponent = exponent * 10 + (t[i] - '0');
  }
  scale += negative ? -exponent : exponent;
  return i > first;
}

// Sign, digits and at most one point, of at most 19 digits that make a
// whole number up to 2^53, and an optional exponent, that leave a power of
// ten from 10^-22 to 10^22 to scale that number by: the number and the
// power are then exact doubles, and one division or multiplication gives
// the correctly rounded value, the very value from_chars gives, in a
// fraction of its time. The download list writes every price so
// ("1.23450000000000E+0002"). False for anything else, which takes the
// full way.
bool ParseShortDecimal(std::string_view t, double& value) {
  constexpr std::uint64_t kLargestExact = std::uint64_t{1} << 53;
  const bool negative = !t.empty() && t[0] == '-';
  size_t i = !t.empty() && (t[0] == '-' || t[0] == '+') ? 1 : 0;
  const size_t first = i;
  std::uint64_t whole = 0;
  AddDigits(t, i, whole);
  const bool point = i < t.size() && t[i] == '.';
  size_t places = 0;
  if (point) {
    const size_t fraction = ++i;
    AddDigits(t, i, whole);
    places = i - fraction;
  }
  const size_t digits = i - first - (point ? 1 : 0);
  int scale = -static_cast<int>(places);
  if (i < t.size() && (t[i] == 'e' || t[i] == 'E') && !AddExponent(t, ++i, scale)) return false;
  if (i != t.size() || digits == 0 || digits > 19 || whole > kLargestExact || scale < -22 ||
      scale > 22)
    return false;
  const double number = static_cast<double>(whole);
  const double magnitude =
      scale < 0 ? number / kExactPowersOfTen[-scale] : number * kExactPowersOfTen[scale];
  value = negative ? -magnitude : magnitude;
  return true;
}

template <typename Int>
bool ParseWhole(std::string_view text, Int& value) {
  value = 0;
  if (!text.empty() && text.front() == '+') {
    text.remove_prefix(1);
    if (!text.empty() && text.front() == '-') return false;
  }
  Int result = 0;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), result);
  if (ec != std::errc() || end != text.data() + text.size()) return false;
  value = result;
  return true;
}

}  // namespace

double PowerOf(double base, double exponent) { return TPowers(base).Of(exponent); }

double RoundTo(int decimals, double x) {
  const double nudge = x > 0 ? 0.505 : -0.505;
  if (decimals >= 0) {
    const double p = ExactPowerOfTen(decimals);
    return std::trunc(x * p + nudge) / p;
  }
  const double q = ExactPowerOfTen(-decimals);
  return std::trunc(x / q + nudge) * q;
}

double RoundMoney(double x) { return RoundTo(2, x); }

bool ParseInteger(std::string_view text, int& value) { return ParseWhole(text, value); }

bool ParseInteger(std::string_view text, long long& value) { return ParseWhole(text, value); }

bool ParseReal(std::string_view text, double& value) {
  value = 0;
  if (ParseShortDecimal(text, value)) return true;
  if (!IsDecimalLiteral(text)) return false;
  if (text.front() == '+') text.remove_prefix(1);
  double result = 0;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), result);
  if (ec != std::errc() || end != text.data() + text.size()) return false;
  value = result;
  return true;
}

double ParseNumber(std::string_view text, bool& valid) {
  const std::string_view trimmed = TrimSpaces(text);
  valid = true;
  if (trimmed.empty()) return 0;
  // Most numbers have neither commas nor a trailing sign: read in place.
  if (trimmed.find(',') == std::string_view::npos && trimmed.back() != '-') {
    double value = 0;
    valid = ParseReal(trimmed, value);
    return value;
  }
  std::string t = RemoveCommas(trimmed);
  if (t.empty()) return 0;
  if (t.back() == '-') {
    t.pop_back();
    t.insert(t.begin(), '-');
  }
  double value = 0;
  if (ParseReal(t, value)) return value;
  valid = false;
  return 0;
}

double ParseFraction(std::string_view text, bool& valid) {
  const std::string_view t = TrimSpaces(text);
  valid = false;
  if (t.empty()) return 0;
  const size_t slash = t.find('/');
  if (slash == std::string_view::npos) {
    double value = 0;
    if (!ParseReal(t, value)) return 0;
    valid = true;
    return value;
  }
  const size_t point = t.find('.');
  if (point == std::string_view::npos || point > slash) return 0;
  double whole = 0, numerator = 0, denominator = 0;
  const std::string_view wholeText = t.substr(0, point);
  const bool wholeReads = wholeText.empty() || wholeText == "-" || ParseReal(wholeText, whole);
  if (!wholeReads || !ParseReal(t.substr(point + 1, slash - point - 1), numerator) ||
      !ParseReal(t.substr(slash + 1), denominator)) {
    return 0;
  }
  valid = true;
  if (!(numerator < denominator && denominator > 0)) return whole;
  const double fraction = numerator / denominator;
  return wholeText.starts_with('-') ? whole - fraction : whole + fraction;
}

std::string TypedNumberProblem(double x) {
  if (IsFileNumber(x)) return {};
  return "The number is too large. The largest number that can be kept is "
         "1,000,000,000,000,000.";
}

double AsWrittenNearZero(double x, int decimals) {
  const double halfUnit = 0.5 / ExactPowerOfTen(decimals < 0 ? 0 : decimals);
  return std::fabs(x) < halfUnit ? 0 : x;
}

int ParseBoundedInt(std::string_view text, int maximum, bool& valid) {
  const double value = std::nearbyint(ParseNumber(text, valid));
  if (!valid) return 0;
  const int cap = maximum < 32000 ? maximum : 32000;
  if (value > cap || value < INT_MIN) {
    valid = false;
    return 0;
  }
  return static_cast<int>(value);
}

}  // namespace tw
