/*
 * Checks steps back by numbered periods, steps by days and working days, and the weekday and
 * month-end lookups, on dates such as 05Apr13.
 */
#include <gtest/gtest.h>

#include "base/DateArithmetic.h"
#include "base/DateSerial.h"

namespace tw {
namespace {

TEST(DateArithmetic, BackDateSerial) {
  struct Case {
    int period;
    const char* from;
    const char* to;
  };
  // Periods 1 to 8 go back a week, then 1, 3 and 6 months, then 1, 2, 5 and 10 years; other
  // numbers leave the date alone. A day the target month lacks becomes its last, so 31Mar13 less a
  // month is 28Feb13. Results stop at 01Jan50, the first date.
  const Case cases[] = {
      {0, "31Mar13", "31Mar13"}, {-1, "31Mar13", "31Mar13"}, {9, "31Mar13", "31Mar13"},
      {1, "05Jan13", "29Dec12"}, {2, "31Mar13", "28Feb13"},  {2, "31Mar12", "29Feb12"},
      {2, "15Jan13", "15Dec12"}, {2, "31Jan00", "31Dec99"},  {3, "31May13", "28Feb13"},
      {4, "31Dec13", "30Jun13"}, {5, "29Feb12", "28Feb11"},  {6, "05Apr13", "05Apr11"},
      {7, "05Apr13", "05Apr08"}, {8, "05Apr13", "05Apr03"},  {8, "05Apr05", "05Apr95"},
      {5, "15Mar50", "01Jan50"}, {2, "15Jan50", "01Jan50"},  {8, "01Jan55", "01Jan50"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(SerialToDateText(BackDateSerial(c.period, DateTextToSerial(c.from))), c.to)
        << c.period << " " << c.from;
  }
}

TEST(DateArithmetic, AddDaysAndWorkingDays) {
  EXPECT_EQ(AddDaysText("31Dec12", 1), "01Jan13");
  EXPECT_EQ(AddDaysText("01Mar12", -1), "29Feb12");
  EXPECT_EQ(AddDaysText("", 1), "");
  // 05Apr13 was a Friday.
  EXPECT_EQ(AddWorkingDaysText("05Apr13", 1), "08Apr13");
  // From a Saturday, the first working day is Monday, the same as from the Friday before.
  EXPECT_EQ(AddWorkingDaysText("06Apr13", 1), "08Apr13");
  EXPECT_EQ(AddWorkingDaysText("05Apr13", 5), "12Apr13");
  EXPECT_EQ(AddWorkingDaysText("05Apr13", 0), "05Apr13");
  EXPECT_EQ(AddWorkingDaysText("bad", 3), "");
}

TEST(DateArithmetic, WeekdayAndMonthEnds) {
  EXPECT_EQ(WeekdayOfDateText("05Apr13"), 6);  // Friday
  EXPECT_EQ(WeekdayOfDateText("07Apr13"), 1);  // Sunday
  EXPECT_EQ(WeekdayOfDateText("01Jan50"), 1);  // Sunday
  // Year 49 is 2049: the last day of 1949 was a Saturday.
  EXPECT_EQ(WeekdayOfDateText("31Dec49"), 6);  // Friday

  EXPECT_EQ(LastOfMonthText(2, 12), "29Feb");
  EXPECT_EQ(LastOfMonthText(2, 13), "28Feb");
  EXPECT_EQ(LastOfMonthText(4, 13), "30Apr");
  EXPECT_EQ(LastOfMonthText(3, 13), "31Mar");
  EXPECT_EQ(FirstOfNextMonthText(3), "01Apr");
  EXPECT_EQ(FirstOfNextMonthText(12), "01Jan");
}

}  // namespace
}  // namespace tw
