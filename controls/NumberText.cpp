/*
 * Turns typed text into a number and a number into display text, and pads that text so that
 * decimal points line up. Reading and showing are separate paths; AlignNumberText works on text
 * already formatted.
 */
#include "controls/NumberText.h"

#include <cmath>

#include "base/NumberFormat.h"
#include "base/Numbers.h"
#include "base/TextHelpers.h"

namespace tw {

TNumberReading ReadNumberText(std::string_view text, int minValue, int maxValue) {
  std::string t(TrimSpaces(text));
  // A trailing minus moves to the front before parsing: "5-" is read as "-5".
  if (!t.empty() && t.back() == '-') {
    t.pop_back();
    t.insert(t.begin(), '-');
  }
  TNumberReading reading;
  if (t.empty()) {
    reading.Valid = true;
    return reading;
  }
  double value = 0;
  bool valid = false;
  if (t.find('/') != std::string::npos) {
    value = ParseFraction(t, valid);
  } else {
    valid = ParseReal(t, value);
  }
  // Nothing is typed into the program that its files cannot hold.
  if (!valid || !IsFileNumber(value)) return {};
  // A limit of 0 or less is not applied; with a maximum of 100, 250 becomes 100 and stays valid.
  if (maxValue > 0 && value > maxValue) value = maxValue;
  if (minValue > 0 && value < minValue) value = minValue;
  return {value, true};
}

std::string NumberDisplayText(double value, const TNumberDisplay& display) {
  // With a trailing minus the sign is left out of this text, as it is shown apart.
  const double shown = (!display.MinusOK || display.TrailMinus) ? std::fabs(value) : value;
  if (shown == 0 && !display.ShowZeroValue) return {};
  const std::string text = FormatReal(0, display.IntegerOnly ? 0 : display.Decimals, shown);
  return display.ShowDecmlZero ? text : TrimTrailingZeros(text);
}

TAlignedNumber AlignNumberText(const std::string& number, int digits, const TPixelWidth& width) {
  // The target is in pixels: 4 digits of 8 pixels make 32, so "12" at 16 pixels gets four spaces
  // of 4 pixels.
  const int wanted = digits * width("8");
  std::string integerPart = number.substr(0, number.find('.'));
  std::string padding;
  int integerWidth = width(integerPart);
  // A font whose spaces have no width would never reach the target.
  while (integerWidth < wanted && static_cast<int>(padding.size()) < wanted) {
    padding += ' ';
    integerWidth = width(padding + integerPart);
  }
  return {padding + number, integerWidth};
}

}  // namespace tw
