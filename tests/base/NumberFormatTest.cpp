#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <random>
#include <string>
#include <vector>

#include "base/NumberFormat.h"

namespace tw {
namespace {

TEST(NumberFormat, FormatReal) {
  EXPECT_EQ(FormatReal(1, 2, 1234.5), "1234.50");
  EXPECT_EQ(FormatReal(8, 2, 12.345678), "   12.35");
  EXPECT_EQ(FormatReal(1, 0, 2.5), "2");  // the nearest, a half to even
  EXPECT_EQ(FormatReal(1, 0, 3.5), "4");
  EXPECT_EQ(FormatReal(1, 3, -0.5), "-0.500");
  EXPECT_EQ(FormatReal(1, 2, -0.001), "0.00");
  EXPECT_EQ(FormatReal(1, 2, -0.0), "0.00");
  EXPECT_EQ(FormatReal(1, -1, 7.6), "8");
  EXPECT_EQ(FormatReal(1, 2, 1e20), "100000000000000000000.00");
}

// The general conversion of the exact value of x, as the writer's short
// way must give it to the last character.
std::string GeneralFixedText(int decimals, double x) {
  char buffer[400];
  const auto [end, ec] =
      std::to_chars(buffer, buffer + sizeof buffer, x, std::chars_format::fixed, decimals);
  std::string text(buffer, end);
  if (text.starts_with('-') && text.find_first_not_of("-0.") == std::string::npos) text.erase(0, 1);
  return text;
}

// Amounts as files and sums make them, halves, values beside the limit of
// the short way (2^51 units), values just off a whole number of units,
// and random doubles of every size: each with 0 to 10 places.
TEST(NumberFormat, FormatRealAgreesWithTheGeneralConversion) {
  std::vector<double> values = {
      0.0,     -0.0,  0.005, -0.005, 0.125, 2.5,   -2.5, 1234.56,
      -987.65, 0.1,   1e-9,  -1e-9,  1e15,  -1e15, 1e20, 123456789.12345678,
      0.29,    1.005, 2.675, 99.995, 5e-324};
  for (int places = 0; places <= 8; ++places) {
    const double limit = std::ldexp(1.0, 51) / std::pow(10.0, places);
    for (double edge : {limit, std::nextafter(limit, 0.0), std::nextafter(limit, 2 * limit)})
      values.insert(values.end(), {edge, -edge});
  }
  std::mt19937_64 random(17);
  for (int i = 0; i < 20000; ++i) {
    const auto units = static_cast<long long>(random() % 2000000000000) - 1000000000000;
    const int places = static_cast<int>(random() % 9);
    const double amount = static_cast<double>(units) / std::pow(10.0, places);
    values.insert(values.end(), {amount, std::nextafter(amount, 1e300), amount * 3 / 7});
    double bits;
    const std::uint64_t word = random();
    std::memcpy(&bits, &word, sizeof bits);
    if (std::isfinite(bits)) values.push_back(bits);
  }
  for (double x : values)
    for (int places = 0; places <= 10; ++places)
      ASSERT_EQ(FormatReal(1, places, x), GeneralFixedText(places, x)) << x << " at " << places;
}

TEST(NumberFormat, TrimTrailingZeros) {
  EXPECT_EQ(TrimTrailingZeros("12.50"), "12.5");
  EXPECT_EQ(TrimTrailingZeros("3.000"), "3");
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
