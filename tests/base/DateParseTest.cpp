#include <gtest/gtest.h>

#include "base/DateParse.h"
#include "base/DateSerial.h"
#include "base/ScriptedUiPort.h"

namespace tw {
namespace {

TEST(DateParse, TypedDates) {
  struct Case {
    const char* typed;
    const char* date;
  };
  const Case cases[] = {
      // every accepted form of one day
      {"5/4/13", "05Apr13"},
      {"05.04.2013", "05Apr13"},
      {"5 apr 13", "05Apr13"},
      {"5-APR-2013", "05Apr13"},
      {"05APR13", "05Apr13"},
      {"5apr13", "05Apr13"},
      {"5;4:13", "05Apr13"},
      {"5,4,13", "05Apr13"},
      {"05/04/2013.", "05Apr13"},
      {"5/4/2013.", "05Apr13"},
      // leap days
      {"29/2/12", "29Feb12"},
      {"29/2/13", ""},
      {"29/2/00", "29Feb00"},
      {"31/4/13", ""},
      // months that are not months
      {"5/13/13", ""},
      {"5/0/13", ""},
      {"05 Sept 13", ""},
      {"5/xyz/13", ""},
      // missing or odd parts
      {"5/4/", ""},
      {"/4/13", ""},
      {"5/4", ""},
      {"54", ""},
      {"", ""},
      {"0/4/13", ""},
      {"32/1/13", ""},
      {"5a/4/13", ""},
      {"5/4/1x", ""},
      {"5/4/-1", ""},
      {"05Xyz13", ""},
      // length: ten characters after dropping one trailing point
      {"05/04/2013x", ""},
      {"05/04/13..", ""},
      // four-digit years stay inside the window instead of wrapping
      {"1/1/1950", "01Jan50"},
      {"31/12/2049", "31Dec49"},
      {"1/1/1949", ""},
      {"1/1/2050", ""},
      {"1/1/20130", ""},
      {"1/1/113", "01Jan13"},
      {"1/1/49", "01Jan49"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ParseDateText(c.typed), c.date) << '"' << c.typed << '"';
    EXPECT_EQ(IsDateText(c.typed), *c.date != '\0') << c.typed;
  }
}

TEST(DateParse, BeepsOnlyWhenTheTextIsRefused) {
  ScriptedUiPort port;
  EXPECT_EQ(ParseDateTextBeep("5/4/13"), "05Apr13");
  EXPECT_EQ(port.beeps, 0);
  EXPECT_EQ(ParseDateTextBeep("5/4/"), "");
  EXPECT_EQ(port.beeps, 1);
}

TEST(DateParse, NumericLayouts) {
  const double april5 = DateTextToSerial("05Apr13");
  struct Case {
    int layout;
    const char* digits;
    double serial;
  };
  const Case cases[] = {
      {1, "050413", april5},
      {2, "0504113", april5},
      {3, "05042013", april5},
      {4, "130405", april5},
      {5, "1130405", april5},
      {6, "20130405", april5},
      {6, "20130405.csv", april5},  // what follows the date is not read
      {1, "310213", 0},             // no 31 February
      {1, "290212", DateTextToSerial("29Feb12")},
      {1, "051313", 0},  // month 13 is refused, not carried into the next year
      {1, "050013", 0},
      {1, "0504", 0},  // a missing year is not year 2000
      {1, "05a413", 0},
      {3, "01011949", 0},  // outside the window
      {3, "01012050", 0},
      {6, "01130101", 0},
      {3, "01011950", DateTextToSerial("01Jan50")},
      {0, "050413", 0},
      {7, "050413", 0},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ParseNumericDate(c.layout, c.digits), c.serial) << c.layout << " " << c.digits;
  }
}

}  // namespace
}  // namespace tw
