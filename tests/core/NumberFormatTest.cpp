/*
 * Checks number text character by character, since padding and blanks are part of the result.
 * Plain formatting rounds and pads on the left, trimming drops zeros after a decimal point, and
 * the aligned form replaces them with spaces so that columns line up. The range texts are a fixed
 * set chosen by an exponent.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/NumberFormat.h"

namespace tw {
namespace {

TEST(NumberFormat, FormatReal) {
  EXPECT_EQ(FormatReal(1, 2, 1234.5), "1234.50");
  // "12.35" has five characters, so three spaces fill the width of 8.
  EXPECT_EQ(FormatReal(8, 2, 12.345678), "   12.35");
  EXPECT_EQ(FormatReal(1, 0, 2.5), "2");  // the nearest, a half to even
  EXPECT_EQ(FormatReal(1, 0, 3.5), "4");
  EXPECT_EQ(FormatReal(1, 3, -0.5), "-0.500");
  // The minus sign goes when rounding leaves zero; -0.5 above keeps its sign.
  EXPECT_EQ(FormatReal(1, 2, -0.001), "0.00");
  EXPECT_EQ(FormatReal(1, 2, -0.0), "0.00");
  // Negative decimals count as none.
  EXPECT_EQ(FormatReal(1, -1, 7.6), "8");
  EXPECT_EQ(FormatReal(1, 2, 1e20), "100000000000000000000.00");
}

TEST(NumberFormat, TrimTrailingZeros) {
  EXPECT_EQ(TrimTrailingZeros("12.50"), "12.5");
  EXPECT_EQ(TrimTrailingZeros("3.000"), "3");
  // Without a decimal point the zeros are digits and stay.
  EXPECT_EQ(TrimTrailingZeros("100"), "100");
  EXPECT_EQ(TrimTrailingZeros("0.125"), "0.125");
  EXPECT_EQ(TrimTrailingZeros(""), "");
}

TEST(NumberFormat, AlignedColumns) {
  struct Case {
    int width, decimals;
    bool showZero;
    int mode;
    bool keepZeros;
    double x;
    const char* text;
  };
  // In the last case "-12.00" lacks two characters of the width: doubled, plus one for the sign,
  // that is five spaces in front. Behind, the point and two zeros give three, plus one for each
  // zero, again five.
  const Case cases[] = {
      {8, 2, true, AlignFixed, false, 12.5, "   12.5 "},
      {8, 2, true, AlignFixed, false, 12, "   12   "},
      {8, 2, true, AlignFixed, true, 12, "   12.00"},
      {8, 2, false, AlignFixed, false, 0, ""},
      {8, 2, true, AlignFixed, true, 0, "    0.00"},
      {8, 2, true, AlignFixed, false, 0, "    0   "},
      {6, 0, true, AlignFixed, false, 100, "   100"},  // no decimals: the zeros are digits
      {8, 2, true, AlignFixed, false, -10.1, "  -10.1 "},
      {3, 2, true, AlignFixed, true, 1234.5, "1234.50"},  // never cut
      // proportional: doubled padding, one more for the sign, a space per blanked zero
      {8, 2, true, AlignProportional, true, 12.5, "      12.50"},
      {8, 2, true, AlignProportional, false, 12.5, "      12.5  "},
      {8, 2, true, AlignProportional, false, -12, "     -12     "},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(FormatNumberAligned(c.width, c.decimals, c.showZero, c.mode, c.keepZeros, c.x),
              c.text)
        << c.x << " width " << c.width << " mode " << c.mode;
  }
}

TEST(NumberFormat, RangeChoiceText) {
  std::string text = "unchanged";
  RangeChoiceText(4, text);
  // Outside -4 to 3 the caller's text is left as it was.
  EXPECT_EQ(text, "unchanged");
  RangeChoiceText(-5, text);
  EXPECT_EQ(text, "unchanged");
  RangeChoiceText(-4, text);
  EXPECT_EQ(text, "640,000,000   10,000    ");
  RangeChoiceText(0, text);
  EXPECT_EQ(text, "___,_64,000   __,__1    ");
  RangeChoiceText(3, text);
  EXPECT_EQ(text, "___,___,_64   __,__0.001");
  for (int e = -4; e <= 3; ++e) {
    RangeChoiceText(e, text);
    EXPECT_EQ(text.size(), 24u) << e;
  }
}

}  // namespace
}  // namespace tw
