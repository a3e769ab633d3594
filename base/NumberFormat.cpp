#include "base/NumberFormat.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>

#include "base/Numbers.h"
#include "base/TextHelpers.h"

namespace tw {
namespace {

constexpr int kMaxDecimals = 30;

constexpr int kMostExactPlaces = 8;

// x with `decimals` places (at most 8) into text, when x is the double
// nearest a whole number of units of the last place below 2^51, as every
// amount read from a file or rounded to its places is: x then lies within
// half an ulp of that number of units, and an ulp there is less than one
// unit, so the number is what rounding x gives, written out without the
// general conversion (many times slower). False, text untouched, for any
// other value.
bool WholeUnitsText(int decimals, double x, std::string& text) {
  if (decimals > kMostExactPlaces) return false;
  const double scale = kExactPowersOfTen[decimals];
  const double units = std::nearbyint(x * scale);
  if (!(std::fabs(units) < 0x1p51) || units / scale != x) return false;
  char buffer[24];
  const auto magnitude = static_cast<std::uint64_t>(std::fabs(units));
  const std::string_view digits(buffer,
                                std::to_chars(buffer, buffer + sizeof buffer, magnitude).ptr);
  const auto places = static_cast<std::size_t>(decimals);
  // A value that rounds to zero is written without its sign.
  if (units < 0) text += '-';
  if (digits.size() <= places) {
    text += places > 0 ? "0." : "0";
    text.append(places - digits.size(), '0');
    text += digits;
    return true;
  }
  text += digits.substr(0, digits.size() - places);
  if (places > 0) {
    text += '.';
    text += digits.substr(digits.size() - places);
  }
  return true;
}

std::string FixedText(int decimals, double x) {
  std::string text;
  AppendReal(decimals, x, text);
  return text;
}

// Blanks the zeros ending the decimals, and the point when it is left last.
// Returns how many zeros were blanked.
int BlankTrailingZeros(std::string& s) {
  const size_t point = s.find('.');
  if (point == std::string::npos) return 0;
  int zeros = 0;
  for (size_t i = s.size(); i > point; --i) {
    char& c = s[i - 1];
    if (c != '0' && c != '.') break;
    if (c == '0') ++zeros;
    c = ' ';
  }
  return zeros;
}

}  // namespace

void AppendReal(int decimals, double x, std::string& text) {
  decimals = std::clamp(decimals, 0, kMaxDecimals);
  if (WholeUnitsText(decimals, x, text)) return;
  char buffer[400];
  const auto [end, ec] =
      std::to_chars(buffer, buffer + sizeof buffer, x, std::chars_format::fixed, decimals);
  const std::string_view written(buffer, ec == std::errc() ? end : buffer);
  if (written.empty()) {
    text += '0';
  } else if (written.starts_with('-') &&
             written.find_first_not_of("-0.") == std::string_view::npos) {
    text += written.substr(1);
  } else {
    text += written;
  }
}

std::string FormatReal(int width, int decimals, double x) {
  std::string text = FixedText(decimals, x);
  if (static_cast<int>(text.size()) < width) text.insert(0, width - text.size(), ' ');
  return text;
}

std::string ShortestText(double x) {
  char buffer[32];
  const auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, x);
  return ec == std::errc() ? std::string(buffer, end) : std::string("?");
}

std::string TrimTrailingZeros(std::string_view text) {
  std::string result(text);
  if (result.find('.') == std::string::npos) return result;
  while (!result.empty() && result.back() == '0') result.pop_back();
  if (!result.empty() && result.back() == '.') result.pop_back();
  return result;
}

std::string FormatNumberAligned(int width, int decimals, bool showZero, int mode, bool keepZeros,
                                double x) {
  if (!showZero && x == 0) return {};
  std::string s = FixedText(decimals, x);
  int pad = width - static_cast<int>(s.size());
  if (mode == AlignProportional) pad = 2 * pad + (x < 0 ? 1 : 0);
  s = Spaces(pad) + s;
  if (!keepZeros) {
    const int zeros = BlankTrailingZeros(s);
    if (mode == AlignProportional) s += Spaces(zeros);
  }
  return s;
}

void RangeChoiceText(int exponent, std::string& text) {
  static constexpr const char* kRanges[] = {
      "640,000,000   10,000    ", "_64,000,000   _1,000    ", "__6,400,000   __,100    ",
      "___,640,000   __,_10    ", "___,_64,000   __,__1    ", "___,__6,400   __,__0.1  ",
      "___,___,640   __,__0.01 ", "___,___,_64   __,__0.001",
  };
  if (exponent >= -4 && exponent <= 3) text = kRanges[exponent + 4];
}

}  // namespace tw
