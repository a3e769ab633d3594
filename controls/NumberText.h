#pragma once
// Texts of the number edit controls: reading what the user typed, and the
// display text of a value.
#include <functional>
#include <string>
#include <string_view>

namespace tw {

struct TNumberReading {
  double Value = 0;
  bool Valid = false;
};

// Reads a typed number. Spaces around it are ignored and a trailing minus
// reads as a leading one ("12.50-" is -12.5); an empty text is a valid 0.
// "whole.numerator/denominator" reads as a fraction when the numerator is
// below a positive denominator, else as the whole part ("5.3/8" is 5.375,
// "5.9/8" is 5, "-5.3/8" is -5.375). A positive limit clamps the value; a
// limit of 0 or less does not limit it. A number that no file could hold
// (IsFileNumber) is not valid.
TNumberReading ReadNumberText(std::string_view text, int minValue, int maxValue);

struct TNumberDisplay {
  int Decimals = 2;
  bool IntegerOnly = false;
  bool MinusOK = false;
  bool TrailMinus = false;
  bool ShowDecmlZero = true;
  bool ShowZeroValue = false;
};

// The number as shown, before alignment: the magnitude unless a leading
// sign is wanted, the fixed decimals (none for integers), empty for zero
// unless zero is shown, without trailing decimal zeros unless they are
// kept. A trailing minus is not part of it.
std::string NumberDisplayText(double value, const TNumberDisplay& display);

// Pixel width of a text in the edit's font.
using TPixelWidth = std::function<int(const std::string&)>;

struct TAlignedNumber {
  std::string Text;
  // Pixel width of the integer part with its padding.
  int IntegerWidth = 0;
};

// Pads a number text with spaces until its integer part is at least
// `digits` widths of "8" wide, so that decimal points line up down a form.
TAlignedNumber AlignNumberText(const std::string& number, int digits, const TPixelWidth& width);

}  // namespace tw
