#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <limits>
#include <string>

#include "base/DateSerial.h"

namespace tw {
namespace {

using namespace std::chrono;

// Every day of the two-digit window against the standard library's calendar:
// the serial counts days from 1 January 1900 and the text is DDMmmYY.
TEST(DateSerial, EveryDayOfTheWindowRoundTrips) {
  const sys_days base = 1900y / January / 1;
  const char* months[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                          "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
  int checked = 0;
  for (sys_days d = 1950y / January / 1; d <= sys_days(2049y / December / 31); d += days(1)) {
    const year_month_day ymd(d);
    const double serial = (d - base).count();
    const std::string text = TwoDigits(static_cast<unsigned>(ymd.day())) +
                             months[static_cast<unsigned>(ymd.month()) - 1] +
                             TwoDigits(static_cast<int>(ymd.year()) % 100);
    ASSERT_EQ(SerialToDateText(serial), text) << serial;
    ASSERT_EQ(DateTextToSerial(text), serial) << text;
    ++checked;
  }
  EXPECT_EQ(checked, 36525);
}

TEST(DateSerial, KnownSerials) {
  EXPECT_EQ(DateTextToSerial("05Apr13"), 41367);
  EXPECT_EQ(DateTextToSerial("01Jan00"), 36524);
  EXPECT_EQ(DMYToSerial(1, 1, 0), 36524);
  EXPECT_EQ(DMYToJulian(1, 1, 0) - DaySerialOffset, 36524);
  // A three-digit year counts from 1900 and is not moved by the window.
  EXPECT_EQ(DMYToSerial(5, 4, 113), 41367);
  int d, m, y;
  SerialToDMY(41367, d, m, y);
  EXPECT_EQ((d * 100 + m) * 100 + y, 50413);
}

TEST(DateSerial, TextsThatAreNotDatesGiveZero) {
  const char* bad[] = {"05apr13",  "5Apr13",  "05Xyz13", "",        "05Apr1",
                       "05Apr133", "00Apr13", "-5Apr13", "05Apr-1", "05anF13",
                       " 5Apr13",  ":5Apr13", "05Apr/3", "0:Apr13"};
  for (const char* t : bad) EXPECT_EQ(DateTextToSerial(t), 0) << t;
  // The day is not checked against its month.
  EXPECT_EQ(DateTextToSerial("31Feb13"), DateTextToSerial("03Mar13"));
}

TEST(DateSerial, SerialsThatAreNotDatesGiveEmpty) {
  const double bad[] = {0, -3, std::nan(""), std::numeric_limits<double>::infinity()};
  for (double x : bad) EXPECT_EQ(SerialToDateText(x), "") << x;
  // A fraction rounds to the nearest day, a half to the even one.
  EXPECT_EQ(SerialToDateText(41367.4), "05Apr13");
  EXPECT_EQ(SerialToDateText(41367.5), "06Apr13");
  EXPECT_EQ(SerialToDateText(41366.5), "04Apr13");
  // Absurd serials give some text rather than undefined behaviour.
  EXPECT_EQ(SerialToDateText(1e300).size(), 7u);
}

TEST(DateSerial, IsValidDay) {
  struct Case {
    int d, m, y;
    bool valid;
  };
  const Case cases[] = {
      {0, 1, 13, false},  {1, 1, 13, true},    {31, 1, 13, true},  {32, 1, 13, false},
      {28, 2, 13, true},  {29, 2, 13, false},  {29, 2, 12, true},  {29, 2, 0, true},
      {30, 2, 12, false}, {31, 4, 13, false},  {30, 4, 13, true},  {31, 6, 13, false},
      {31, 9, 13, false}, {31, 11, 13, false}, {31, 12, 13, true}, {-1, 1, 13, false},
  };
  for (const Case& c : cases)
    EXPECT_EQ(IsValidDay(c.d, c.m, c.y), c.valid) << c.d << "/" << c.m << "/" << c.y;
}

TEST(DateSerial, YearsAndWindow) {
  EXPECT_EQ(FullYear(49), 2049);
  EXPECT_EQ(FullYear(50), 1950);
  EXPECT_EQ(FullYear(0), 2000);
  EXPECT_EQ(DateTextFullYear("05Apr13"), "05Apr2013");
  EXPECT_EQ(DateTextFullYear("31Dec99"), "31Dec1999");
  EXPECT_EQ(DateTextFullYear(""), "");
  EXPECT_EQ(WindowStartDateText(), "01Jan50");
  EXPECT_EQ(WindowEndDateText(), "31Dec49");

  const int saved = YearPivot;
  YearPivot = 0;
  EXPECT_EQ(WindowStartDateText(), "01Jan00");
  EXPECT_EQ(WindowEndDateText(), "31Dec99");
  EXPECT_EQ(FullYear(13), 1913);
  YearPivot = saved;
}

// Months are told by their exact letters, whatever other three letters
// share a month's slot; date texts follow the window wherever it is moved.
TEST(DateSerial, MonthLettersAndMovedWindow) {
  int months = 0;
  for (int a = 0; a < 256; ++a) {
    for (char b : std::string_view("aAbceEgJlnNoOprtuUvy")) {
      for (char c : std::string_view("bBcglnNprtvyYx")) {
        const std::string letters = {static_cast<char>(a), b, c};
        const int month = MonthOfAbbreviation(letters);
        if (month == 0) continue;
        ASSERT_EQ(MonthAbbreviation(month), letters);
        ++months;
      }
    }
  }
  EXPECT_EQ(months, 12);
  const int saved = YearPivot;
  for (int pivot : {0, 13, 14, 100}) {
    YearPivot = pivot;
    EXPECT_EQ(DateTextToSerial("05Apr13"), DMYToSerial(5, 4, 13)) << pivot;
    EXPECT_EQ(DateTextToSerial("31Dec99"), DMYToSerial(31, 12, 99)) << pivot;
  }
  YearPivot = saved;
}

TEST(DateSerial, SmallTexts) {
  EXPECT_EQ(TwoDigits(0), "00");
  EXPECT_EQ(TwoDigits(7), "07");
  EXPECT_EQ(TwoDigits(99), "99");
  EXPECT_EQ(ZeroPad(42, 5), "00042");
  EXPECT_EQ(ZeroPad(123456, 3), "123456");
  EXPECT_EQ(MonthAbbreviation(1), "Jan");
  EXPECT_EQ(MonthAbbreviation(12), "Dec");
  EXPECT_EQ(MonthAbbreviation(13), "");
  EXPECT_EQ(MonthOfAbbreviation("Sep"), 9);
  EXPECT_EQ(MonthOfAbbreviation("SEP"), 0);
}

}  // namespace
}  // namespace tw
