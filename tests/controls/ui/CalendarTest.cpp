/*
 * Drives the pop-up calendar by keys, clicks and held toolbar buttons under a clock fixed at 5
 * April 2013. Popup shows the page for Date, moves change only the date shown on the page, and
 * closing with Enter or a double click writes it back to Date. ModalResult tells how the calendar
 * was closed.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QTest>
#include <QToolButton>

#include "base/Clock.h"
#include "base/UiPort.h"
#include "controls/ui/Calendar.h"

namespace tw {
namespace {

class CalendarTest : public testing::Test {
 protected:
  CalendarTest() {
    SetClock([] { return MakeLocalTime(2013, 4, 5, 10, 0); });
    calendar.OnClosed = [this] { ++closed; };
  }
  // The clock is shared by the whole program, so the fixed one must not outlive the test.
  ~CalendarTest() override { SetClock({}); }

  void Open(const std::string& date) {
    calendar.Date = date;
    calendar.Popup();
    QApplication::processEvents();
  }
  void Key(Qt::Key key) { QTest::keyClick(&calendar, key); }
  std::string Shown() const { return calendar.Page().ShownDate(); }
  // Columns and rows count from 1, with cells 23 pixels apart across and 15 down: column 4, row 6
  // gives the point (85, 100).
  QPoint DayCentre(int column, int row) const { return {column * 23 - 7, row * 15 + 10}; }

  TCalendar calendar;
  int closed = 0;
};

TEST_F(CalendarTest, OpensOnTodayWhenTheDateIsEmpty) {
  Open("");
  EXPECT_EQ(Shown(), "05Apr13");
  EXPECT_EQ(calendar.MonthYear()->text(), QStringLiteral("April 2013"));
  EXPECT_EQ(calendar.ModalResult, mrNone);
}

TEST_F(CalendarTest, KeysStepByDaysAndMonthsThenEnterChooses) {
  Open("31Jan13");
  Key(Qt::Key_Right);
  EXPECT_EQ(Shown(), "01Feb13");
  Key(Qt::Key_Up);
  EXPECT_EQ(Shown(), "25Jan13");
  Key(Qt::Key_Down);
  Key(Qt::Key_Left);
  EXPECT_EQ(Shown(), "31Jan13");
  Key(Qt::Key_PageDown);
  // February has no day 31, so the step lands on its last day. The 31 is not remembered: the steps
  // back arrive at the 28th of January and of December.
  EXPECT_EQ(Shown(), "28Feb13");
  EXPECT_EQ(calendar.MonthYear()->text(), QStringLiteral("February 2013"));
  Key(Qt::Key_PageUp);
  Key(Qt::Key_PageUp);
  EXPECT_EQ(Shown(), "28Dec12");
  Key(Qt::Key_PageDown);
  EXPECT_EQ(calendar.MonthYear()->text(), QStringLiteral("January 2013"));
  Key(Qt::Key_Return);
  EXPECT_EQ(calendar.ModalResult, mrOk);
  EXPECT_EQ(calendar.Date, "28Jan13");
  EXPECT_FALSE(calendar.isVisible());
  EXPECT_EQ(closed, 1);
}

TEST_F(CalendarTest, EscapeCancelsAndKeepsTheDate) {
  Open("05Apr13");
  Key(Qt::Key_Right);
  Key(Qt::Key_Escape);
  EXPECT_EQ(calendar.ModalResult, mrCancel);
  EXPECT_EQ(calendar.Date, "05Apr13");
}

TEST_F(CalendarTest, ClicksPickDaysOfNeighbouringMonthsAndDoubleClickChooses) {
  Open("05Apr13");
  // Row 6, column 4 of April 2013 is the grey 8 May.
  QTest::mouseClick(calendar.DateBox(), Qt::LeftButton, Qt::NoModifier, DayCentre(4, 6));
  EXPECT_EQ(Shown(), "08May13");
  EXPECT_EQ(calendar.MonthYear()->text(), QStringLiteral("May 2013"));
  // A click in the gap between two cells hits nothing.
  QTest::mouseClick(calendar.DateBox(), Qt::LeftButton, Qt::NoModifier, QPoint(28, 40));
  EXPECT_EQ(Shown(), "08May13");
  // The page has turned to May, where row 3 begins with Sunday the 12th, so column 6 is Friday the
  // 17th.
  QTest::mouseDClick(calendar.DateBox(), Qt::LeftButton, Qt::NoModifier, DayCentre(6, 3));
  EXPECT_EQ(calendar.ModalResult, mrOk);
  EXPECT_EQ(calendar.Date, "17May13");
}

TEST_F(CalendarTest, HeldToolbarButtonsStepAtOnceThenRepeatAfterTheKeyboardDelay) {
  calendar.KeyboardDelayMs = 750;
  Open("05Apr13");
  QToolButton* next = calendar.NextDayItem();
  // The press makes the first step and starts the timer for the repeats; the release has to stop
  // it.
  QTest::mousePress(next, Qt::LeftButton);
  EXPECT_EQ(Shown(), "06Apr13");
  EXPECT_TRUE(calendar.MoveTimer().isActive());
  EXPECT_EQ(calendar.MoveTimer().interval(), 750);
  QTest::mouseRelease(next, Qt::LeftButton);
  EXPECT_FALSE(calendar.MoveTimer().isActive());
  EXPECT_EQ(Shown(), "06Apr13");  // the click itself does not step again

  QTest::mouseClick(calendar.NextMonthItem(), Qt::LeftButton);
  EXPECT_EQ(Shown(), "06May13");
  QTest::mouseClick(calendar.PrevMonthItem(), Qt::LeftButton);
  QTest::mouseClick(calendar.PrevDayItem(), Qt::LeftButton);
  EXPECT_EQ(Shown(), "05Apr13");
}

}  // namespace
}  // namespace tw
