/*
 * Checks how typed text becomes a date written as two-digit day, month abbreviation and two-digit
 * year, and how such dates are compared, limited and stepped. The written form drops the century,
 * so comparing needs a base year that opens a window of a hundred years. The edit state joins the
 * two: it reads the text, holds the result against its limits and keeps the earlier date on
 * refusal. The stepping test replaces the clock and gives it back at its end.
 */
#include <gtest/gtest.h>

#include "base/Clock.h"
#include "base/ScriptedUiPort.h"
#include "controls/DateEditState.h"
#include "controls/DateEditText.h"
#include "controls/DateStep.h"

namespace tw {
namespace {

TEST(DateEditText, ReadsTheManyTypedForms) {
  struct Case {
    const char* typed;
    const char* date;
  };
  // An empty date means the text is refused. The day comes first, so 5/13/13 fails on month 13.
  // Year 00 counts as a leap year and 01 does not, which parts the two 29Feb cases.
  const Case cases[] = {
      {"5/4/13", "05Apr13"},
      {"5-apr-2013", "05Apr13"},
      {"05.04.13", "05Apr13"},
      {"5apr13", "05Apr13"},
      {"05APR2013", "05Apr13"},
      {"5 Apr 2013", "05Apr13"},
      {"05/04/2013.", "05Apr13"},
      {"5/4/1925", "05Apr25"},
      {"29Feb00", "29Feb00"},
      {"29Feb01", ""},
      {"31Apr13", ""},
      {"5-Sept-13", ""},
      {"05/04/20133", ""},
      {"5/4/", ""},
      {"5/13/13", ""},
      {"0/4/13", ""},
      {"apr13", ""},
      {"", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(ReadDateEditText(c.typed), c.date) << '"' << c.typed << '"';
}

TEST(DateEditText, OrdinalsOrderDatesWithinTheCenturyWindow) {
  // With base 1950, years 50 to 99 mean 1950 to 1999 and 00 to 49 mean 2000 to 2049, so 31Dec49 is
  // the last day of the window.
  EXPECT_LT(DateOrdinal("31Dec99", 1950), DateOrdinal("01Jan00", 1950));
  EXPECT_LT(DateOrdinal("01Jan50", 1950), DateOrdinal("31Dec49", 1950));
  EXPECT_LT(DateOrdinal("05Apr25", 1920), DateOrdinal("05Apr13", 1920));  // 1925 before 2013
  EXPECT_LT(DateOrdinal("28Feb13", 1950), DateOrdinal("01Mar13", 1950));
  // Ordinals take the exact stored form. A one-digit day or a lower-case month gives 0, so typed
  // text has to be read into that form first.
  EXPECT_EQ(DateOrdinal("5Apr13", 1950), 0);
  EXPECT_EQ(DateOrdinal("05apr13", 1950), 0);
}

TEST(DateEditState, BaseYearSetsTheWholeWindowAsLimits) {
  struct Case {
    int baseYear;
    const char* lo;
    const char* hi;
  };
  const Case cases[] = {{1920, "01Jan20", "31Dec19"}, {2000, "01Jan00", "31Dec99"}};
  for (const Case& c : cases) {
    TDateEditState s;
    s.SetBaseYear(c.baseYear);
    EXPECT_EQ(s.LoDate(), c.lo);
    EXPECT_EQ(s.HiDate(), c.hi);
  }
}

TEST(DateEditState, CommitAppliesTheLimitsAndKeepsThePreviousDate) {
  TDateEditState s;
  EXPECT_TRUE(s.Commit(" 5/4/13 "));
  EXPECT_EQ(s.DateNow(), "05Apr13");
  EXPECT_EQ(s.DisplayText(), "   05Apr13");
  EXPECT_FALSE(s.Commit(""));  // clearing the edit brings the date back
  EXPECT_FALSE(s.Commit("31Apr13"));
  EXPECT_EQ(s.DateNow(), "05Apr13");

  s.SetBaseYear(1920);
  EXPECT_TRUE(s.Commit("05Apr25"));  // 1925
  s.SetLoDate("1/1/20");
  s.SetHiDate("31 Dec 30");
  s.SetHiDate("rubbish");  // ignored
  EXPECT_EQ(s.HiDate(), "31Dec30");
  // The upper limit itself is accepted; the day after it is refused.
  EXPECT_TRUE(s.Commit("31Dec30"));
  EXPECT_FALSE(s.Commit("01Jan31"));
  EXPECT_FALSE(s.Commit("05Apr13"));  // 2013, past the upper limit
  EXPECT_EQ(s.DateNow(), "31Dec30");
}

TEST(DateEditState, AssignmentsFromCodeBeepOnlyWhenAllowed) {
  ScriptedUiPort ui;
  TDateEditState s;
  EXPECT_TRUE(s.SetDateNow("5apr13"));
  EXPECT_EQ(s.DateNow(), "05Apr13");
  EXPECT_FALSE(s.SetDateNow("31Apr13"));
  EXPECT_EQ(s.DateNow(), "05Apr13");
  EXPECT_EQ(ui.beeps, 1);
  s.AllowBell = false;
  EXPECT_FALSE(s.SetDateNow("xx"));
  EXPECT_EQ(ui.beeps, 1);
  // Empty text from code clears the date, whereas Commit refuses it.
  EXPECT_TRUE(s.SetDateNow(""));
  EXPECT_EQ(s.DisplayText(), "");
  // Limits do not apply to assignments from code.
  s.SetLoDate("01Jan13");
  EXPECT_TRUE(s.SetDateNow("01Jan12"));
}

TEST(DateStep, StartsFromTodayAndStepsOverMonthEnds) {
  SetClock([] { return MakeLocalTime(2013, 6, 14, 10, 0); });
  // With no date to step from, both directions give today.
  EXPECT_EQ(DateOneDayOn("", true), "14Jun13");
  EXPECT_EQ(DateOneDayOn("", false), "14Jun13");
  EXPECT_EQ(DateOneDayOn("28Feb13", true), "01Mar13");
  EXPECT_EQ(DateOneDayOn("01Mar13", false), "28Feb13");
  SetClock({});
}

}  // namespace
}  // namespace tw
