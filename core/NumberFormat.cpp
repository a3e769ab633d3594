/*
 * Turns numbers into text for columns, settings and choice lists. FormatReal and
 * FormatNumberAligned both start from FixedText, which fixes the decimals and the sign of zero,
 * and then pad on the left.
 */
#include "core/NumberFormat.h"

#include <algorithm>
#include <charconv>

#include "core/TextHelpers.h"

namespace tw {
namespace {

constexpr int kMaxDecimals = 30;

std::string FixedText(int decimals, double x) {
  decimals = std::clamp(decimals, 0, kMaxDecimals);
  // The largest double has 309 digits before the point; with a sign, the point and 30 decimals
  // that is 341 characters, so 400 are enough.
  char buffer[400];
  const auto [end, ec] =
      std::to_chars(buffer, buffer + sizeof buffer, x, std::chars_format::fixed, decimals);
  std::string text = ec == std::errc() ? std::string(buffer, end) : std::string("0");
  // A value rounded to zero loses its minus: -0.004 with 2 decimals comes out as "0.00".
  if (text.starts_with('-') && text.find_first_not_of("-0.") == std::string::npos) {
    text.erase(0, 1);
  }
  return text;
}

// Blanks the zeros ending the decimals, and the point when it is left last.
// Returns how many zeros were blanked.
int BlankTrailingZeros(std::string& s) {
  const size_t point = s.find('.');
  if (point == std::string::npos) return 0;
  int zeros = 0;
  // Runs backwards and stops after the point, so zeros of the whole part stay: "10.00" becomes
  // "10" and three spaces, and 2 is returned.
  for (size_t i = s.size(); i > point; --i) {
    char& c = s[i - 1];
    if (c != '0' && c != '.') break;
    if (c == '0') ++zeros;
    c = ' ';
  }
  return zeros;
}

}  // namespace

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

// Text without a point is returned unchanged, which keeps "100" whole; "2.50" gives "2.5" and
// "3.00" gives "3".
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
  // Proportional text gets two spaces for each missing character and one more for a negative
  // number: -1.5 at width 8 with 2 decimals is "-1.50", so 3 missing characters make 7 spaces.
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
  // Exponents outside -4 to 3 leave text as the caller had it.
  if (exponent >= -4 && exponent <= 3) text = kRanges[exponent + 4];
}

}  // namespace tw
