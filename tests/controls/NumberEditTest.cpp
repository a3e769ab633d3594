#include <gtest/gtest.h>

#include "controls/NumberEditState.h"
#include "controls/NumberText.h"

namespace tw {
namespace {

TEST(NumberText, ReadsTypedNumbersFractionsAndTrailingMinus) {
  struct Case {
    const char* text;
    int minValue, maxValue;
    double value;
    bool valid;
  };
  const Case cases[] = {
      {"12.5", 0, 0, 12.5, true},
      {" 12.50- ", 0, 0, -12.5, true},
      {"", 0, 0, 0, true},
      {"   ", 0, 0, 0, true},
      {"5.3/8", 0, 0, 5.375, true},
      {"5.9/8", 0, 0, 5, true},
      {"-5.3/8", 0, 0, -5.375, true},
      {"5.3/8-", 0, 0, -5.375, true},
      {"5.3/", 0, 0, 0, false},
      {"1-2", 0, 0, 0, false},
      {"1..2", 0, 0, 0, false},
      {"-", 0, 0, 0, false},
      {"250", 0, 100, 100, true},
      {"3", 5, 100, 5, true},
      {"-7", 0, 0, -7, true},
      {"-7", -10, -1, -7, true},               // limits of 0 or less do not limit the text
      {"1000000000000000", 0, 0, 1e15, true},  // the most a file holds
      {"-1e16", 0, 0, 0, false},
      {"1e308", 0, 0, 0, false},
  };
  for (const Case& c : cases) {
    const TNumberReading r = ReadNumberText(c.text, c.minValue, c.maxValue);
    EXPECT_EQ(r.Valid, c.valid) << '"' << c.text << '"';
    EXPECT_DOUBLE_EQ(r.Value, c.value) << '"' << c.text << '"';
  }
}

TEST(NumberText, DisplayTextsFollowTheDisplayProperties) {
  struct Case {
    double value;
    TNumberDisplay display;
    const char* text;
  };
  TNumberDisplay plain;
  TNumberDisplay trimmed = plain;
  trimmed.ShowDecmlZero = false;
  TNumberDisplay zero = plain;
  zero.ShowZeroValue = true;
  TNumberDisplay signed_ = plain;
  signed_.MinusOK = true;
  TNumberDisplay trailing = signed_;
  trailing.TrailMinus = true;
  TNumberDisplay integer = zero;
  integer.IntegerOnly = true;
  const Case cases[] = {
      {12.5, plain, "12.50"},     {12.5, trimmed, "12.5"},
      {12, trimmed, "12"},        {0, plain, ""},
      {0, zero, "0.00"},          {-12.5, plain, "12.50"},
      {-12.5, signed_, "-12.50"}, {-12.5, trailing, "12.50"},
      {7.6, integer, "8"},
  };
  for (const Case& c : cases) EXPECT_EQ(NumberDisplayText(c.value, c.display), c.text) << c.text;
}

// Digits 8 pixels wide, spaces 4, a point 3.
int Width(const std::string& text) {
  int width = 0;
  for (char c : text) width += c == ' ' ? 4 : c == '.' ? 3 : 8;
  return width;
}

TEST(NumberText, AlignmentPadsTheIntegerPartToTheReservedDigits) {
  const TAlignedNumber a = AlignNumberText("12.50", 4, Width);
  EXPECT_EQ(a.Text, "    12.50");
  EXPECT_EQ(a.IntegerWidth, 32);
  const TAlignedNumber wide = AlignNumberText("123456", 4, Width);
  EXPECT_EQ(wide.Text, "123456");
  EXPECT_EQ(wide.IntegerWidth, 48);
  EXPECT_EQ(AlignNumberText("", 2, Width).Text, "    ");
}

TEST(NumberEditState, MinusFlagsKeepEachOtherConsistent) {
  TNumberEditState s;
  s.SetTrailMinus(true);
  EXPECT_TRUE(s.MinusOK());
  s.SetMinusOK(false);
  EXPECT_FALSE(s.TrailMinus());
}

TEST(NumberEditState, CommitKeepsThePreviousValueForTextThatDoesNotRead) {
  TNumberEditState s;
  s.SetMinusOK(true);
  EXPECT_TRUE(s.Commit("12.50-"));
  EXPECT_DOUBLE_EQ(s.Amount(), -12.5);
  EXPECT_EQ(s.IntAmount(), -12);  // halves go to the even neighbour
  EXPECT_FALSE(s.Commit("1-2"));
  EXPECT_DOUBLE_EQ(s.Amount(), -12.5);
  EXPECT_FALSE(s.DesignAmt);

  // IntAmount keeps its last value when the amount leaves the int range.
  s.SetAmount(3e10);
  EXPECT_EQ(s.IntAmount(), -12);
  s.SetIntAmount(7);
  EXPECT_DOUBLE_EQ(s.Amount(), 7);
}

TEST(NumberEditState, SpinStepsStayWithinLimitsAndAboveZeroWithoutMinus) {
  TNumberEditState s;
  s.SetSpinIncrement(2.5);
  s.SetAmount(1);
  s.Step(false);
  EXPECT_DOUBLE_EQ(s.Amount(), 0);  // no minus: stops at 0
  s.MaxValue = 4;
  s.Step(true);
  s.Step(true);
  EXPECT_DOUBLE_EQ(s.Amount(), 4);
  s.MinValue = s.MaxValue = 0;  // equal limits: none
  s.Step(true);
  EXPECT_DOUBLE_EQ(s.Amount(), 6.5);

  s.SetSpinIncrement(0);
  EXPECT_DOUBLE_EQ(s.SpinIncrement(), 1);
  s.SetIntegerOnly(true);
  s.SetSpinIncrement(2.5);
  EXPECT_DOUBLE_EQ(s.SpinIncrement(), 2);
  s.SetSpinIncrement(3.5);
  EXPECT_DOUBLE_EQ(s.SpinIncrement(), 4);
  s.SetSpinIncrement(0.4);
  EXPECT_DOUBLE_EQ(s.SpinIncrement(), 1);
}

TEST(NumberEditState, KeyFilterTakesOnlyWhatCanMakeANumber) {
  TNumberEditState plain;
  TNumberEditState full;
  full.SetMinusOK(true);
  full.FractOK = true;
  TNumberEditState integer;
  integer.SetIntegerOnly(true);
  struct Case {
    const TNumberEditState* state;
    const char* text;
    bool wholeSelected;
    char key;
    bool accepted;
  };
  const Case cases[] = {
      {&plain, "12", false, '5', true},    {&plain, "12", false, 'a', false},
      {&plain, "12", false, '\b', true},   {&plain, "12", false, '.', true},
      {&plain, "1.2", false, '.', false},  {&plain, "1.2", true, '.', true},
      {&plain, "12", false, '-', false},   {&full, "12", false, '-', true},
      {&full, "-12", false, '-', false},   {&full, "-12", true, '-', true},
      {&integer, "12", false, '.', false}, {&plain, "5.3", false, '/', false},
      {&full, "5.3", false, '/', true},    {&full, "5.", false, '/', false},
      {&full, "53", false, '/', false},    {&full, "5.3/", false, '/', false},
      {&plain, "12", false, ',', false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(c.state->AcceptsKey(c.key, c.text, c.wholeSelected), c.accepted)
        << '"' << c.text << "\" + " << c.key;
  }
}

}  // namespace
}  // namespace tw
