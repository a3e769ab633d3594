#pragma once
// Numbers written for files, reports and edit boxes. Always "." as the
// decimal point and no thousands separators, whatever the user's locale.
#include <string>
#include <string_view>

namespace tw {

// x in fixed-point notation with `decimals` places (0 or more), right-aligned
// in at least `width` characters. A value that rounds to zero is written
// without a minus sign.
std::string FormatReal(int width, int decimals, double x);

// FormatReal's text of x without the alignment, appended to text.
void AppendReal(int decimals, double x, std::string& text);

// The shortest text that reads back as x ("12.5", "1e+308", "inf"), for
// messages that quote a number whatever its size.
std::string ShortestText(double x);

// A number text without the "0"s that end its decimals, and without its
// point when nothing is left after it ("12.50" -> "12.5", "3.000" -> "3").
// A text without a point is returned unchanged.
std::string TrimTrailingZeros(std::string_view text);

// Report column layouts of FormatNumberAligned.
inline constexpr int AlignFixed = 0;
// Screen reports with a proportional font, where a digit is as wide as two
// spaces: padding is doubled (one more for a minus sign), and each blanked
// trailing zero adds a space.
inline constexpr int AlignProportional = 2;

// The text of a number in a report column `width` digits wide. With
// showZero false a zero is an empty text. With keepZeros false the zeros
// that end the decimals (and a point left last) are blanked to spaces so the
// digits stay in their columns; a number without decimals keeps its zeros.
std::string FormatNumberAligned(int width, int decimals, bool showZero, int mode, bool keepZeros,
                                double x);

// The 24-character text of the expected-range choice for a price scale
// exponent -4..3 ("___,_64,000   __,__1    " for 0); the text is left as it
// is for any other exponent.
void RangeChoiceText(int exponent, std::string& text);

}  // namespace tw
