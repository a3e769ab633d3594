/*
 * Checks the date arithmetic of a calendar page, the mapping from pixels to its cells and the
 * timing of a held step button. The page tests run against a clock fixed at 5 April 2013, which
 * decides both the opening date and the day framed as today. Cells are addressed by column and
 * then row, both from 1, with Sunday in column 1 and six weeks to a page.
 */
#include <gtest/gtest.h>

#include "base/Clock.h"
#include "controls/CalendarPage.h"
#include "controls/CalendarRepeat.h"

namespace tw {
namespace {

class CalendarPageTest : public testing::Test {
 protected:
  void SetUp() override {
    SetClock([] { return MakeLocalTime(2013, 4, 5, 10, 0); });
  }
  // Takes the fixed time away again, so it does not carry over into other tests.
  void TearDown() override { SetClock({}); }
};

TEST_F(CalendarPageTest, AnEmptyDateOpensOnTodayWithTodayFramed) {
  TCalendarPage page;
  EXPECT_EQ(page.ShownDate(), "05Apr13");
  EXPECT_EQ(page.MonthLabel(), "April 2013");
  // 1 April 2013 was a Monday: column 2 of row 1; the 5th a Friday.
  EXPECT_EQ(page.SelectedColumn(), 6);
  EXPECT_EQ(page.SelectedRow(), 1);
  EXPECT_TRUE(page.IsToday(6, 1));
  EXPECT_FALSE(page.IsToday(5, 1));
  // The page runs on without gaps from Sunday 31 March in cell (1, 1). Cell (7, 6) is 41 days
  // later, 11 May.
  const TCalendarDay before = page.DayAt(1, 1);
  EXPECT_EQ(before.Day, 31);
  EXPECT_FALSE(before.InMonth);
  EXPECT_EQ(before.DateText, "31Mar13");
  const TCalendarDay after = page.DayAt(7, 6);
  EXPECT_EQ(after.DateText, "11May13");
  EXPECT_FALSE(after.InMonth);
}

// Row 1 is kept for the month before even when the 1st falls on a Sunday, so the page opens a full
// week early, on 25 August.
TEST_F(CalendarPageTest, AMonthStartingOnSundayStartsInRowTwo) {
  TCalendarPage page("15Sep13");  // 1 September 2013 was a Sunday
  EXPECT_EQ(page.DayAt(1, 2).DateText, "01Sep13");
  for (int column = 1; column <= 7; ++column) EXPECT_FALSE(page.DayAt(column, 1).InMonth);
  EXPECT_EQ(page.DayAt(1, 1).DateText, "25Aug13");
}

TEST_F(CalendarPageTest, MonthStepsKeepTheDayInsideTheNewMonth) {
  struct Case {
    const char* from;
    int months;
    const char* to;
    const char* label;
  };
  // A day the new month lacks becomes its last day: 31 January goes to the 28th, or to the 29th in
  // 2012. Stepping back from January 2000 must cross to 1999.
  const Case cases[] = {
      {"31Jan13", 1, "28Feb13", "February 2013"},  {"31Jan12", 1, "29Feb12", "February 2012"},
      {"15Dec13", 1, "15Jan14", "January 2014"},   {"15Jan00", -1, "15Dec99", "December 1999"},
      {"31Mar13", -1, "28Feb13", "February 2013"},
  };
  for (const Case& c : cases) {
    TCalendarPage page(c.from);
    EXPECT_TRUE(page.MoveByMonths(c.months));
    EXPECT_EQ(page.ShownDate(), c.to) << c.from;
    EXPECT_EQ(page.MonthLabel(), c.label) << c.from;
  }
}

TEST_F(CalendarPageTest, DayStepsAndClicksTellWhetherTheMonthChanged) {
  TCalendarPage page("29Apr13");
  EXPECT_FALSE(page.MoveByDays(1));
  EXPECT_EQ(page.ShownDate(), "30Apr13");
  EXPECT_TRUE(page.MoveByDays(7));
  EXPECT_EQ(page.ShownDate(), "07May13");
  // A grey day of the next month on the page.
  TCalendarPage april("05Apr13");
  // Cell (4, 6) lies 38 days after 31 March, the first cell, which makes it 8 May.
  EXPECT_TRUE(april.MoveToCell(4, 6));
  EXPECT_EQ(april.ShownDate(), "08May13");
  EXPECT_EQ(april.MonthLabel(), "May 2013");
}

TEST(CalendarHitTest, CellsAndTheGapsBetweenThem) {
  struct Case {
    int at, cell;
  };
  // Columns are 22 pixels wide and start every 23, the first at 6, so pixel 28 is a gap and column
  // 7 ends at 165. Rows are 14 high and start every 15 from 19. Gaps and margins answer 0.
  const Case columns[] = {{5, 0}, {6, 1}, {27, 1}, {28, 0}, {29, 2}, {165, 7}, {166, 0}};
  for (const Case& c : columns) EXPECT_EQ(CalendarColumnAt(c.at), c.cell) << "x " << c.at;
  const Case rows[] = {{18, 0}, {19, 1}, {32, 1}, {33, 0}, {34, 2}, {107, 6}, {108, 0}};
  for (const Case& c : rows) EXPECT_EQ(CalendarRowAt(c.at), c.cell) << "y " << c.at;
}

TEST(CalendarRepeat, StepsAfterThreeKeyboardDelaysThenEveryTenthOfASecond) {
  TCalendarRepeat repeat;
  EXPECT_EQ(repeat.Start(750), 750);
  EXPECT_EQ(repeat.Tick(), 750);
  EXPECT_EQ(repeat.Tick(), 750);
  EXPECT_EQ(repeat.Tick(), 100);
  EXPECT_EQ(repeat.Tick(), 100);
  EXPECT_EQ(repeat.Start(250), 250);  // a new hold starts over
  EXPECT_EQ(repeat.Tick(), 250);
}

}  // namespace
}  // namespace tw
