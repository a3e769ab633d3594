/*
 * Works out the calendar's month page from one date text, shown_. Label, cells and frame are
 * computed from it at each call, so a move only has to replace that text. Cells are found by their
 * distance in days from the framed one, which lets them run into neighbouring months.
 */
#include "controls/CalendarPage.h"

#include "base/Clock.h"
#include "base/DateArithmetic.h"
#include "base/DateSerial.h"

namespace tw {
namespace {

constexpr const char* kMonthNames[] = {"January",   "February", "March",    "April",
                                       "May",       "June",     "July",     "August",
                                       "September", "October",  "November", "December"};

struct TDmy {
  int day = 0, month = 0, year = 0;
};

TDmy Split(const std::string& date) {
  TDmy d;
  SerialToDMY(DateTextToSerial(date), d.day, d.month, d.year);
  return d;
}

std::string Join(int day, int month, int year) {
  return TwoDigits(day) + std::string(MonthAbbreviation(month)) + TwoDigits(year);
}

}  // namespace

TCalendarPage::TCalendarPage(const std::string& shownDate) { SetShownDate(shownDate); }

void TCalendarPage::SetShownDate(const std::string& date) {
  shown_ = DateTextToSerial(date) > 0 ? date : TodayText();
}

std::string TCalendarPage::MonthLabel() const {
  const TDmy d = Split(shown_);
  return std::string(kMonthNames[d.month - 1]) + " " + std::to_string(FullYear(d.year));
}

int TCalendarPage::DayOfMonth() const { return Split(shown_).day; }

int TCalendarPage::FirstIndex() const {
  const TDmy d = Split(shown_);
  const int weekday = WeekdayOfDateText(Join(1, d.month, d.year));  // 1 Sunday
  // Gives 1 to 7, not 0: a first on Monday (2) has index 1, on Saturday (7) index 6, on Sunday (1)
  // index 7, the start of row 2.
  return weekday == 1 ? 7 : weekday - 1;
}

TCalendarDay TCalendarPage::DayAt(int column, int row) const {
  const int index = (row - 1) * 7 + (column - 1);
  // With the shown date at index 10, column 1 of row 1 is index 0, hence 10 days earlier.
  const std::string date = AddDaysText(shown_, index - SelectedIndex());
  const TDmy cell = Split(date);
  return {cell.day, cell.month == Split(shown_).month, date};
}

bool TCalendarPage::IsToday(int column, int row) const {
  return DayAt(column, row).DateText == TodayText();
}

bool TCalendarPage::MoveByDays(int days) {
  const int month = Split(shown_).month;
  shown_ = AddDaysText(shown_, days);
  return Split(shown_).month != month;
}

bool TCalendarPage::MoveByMonths(int months) {
  TDmy d = Split(shown_);
  int index = d.month - 1 + months;
  // Division truncates toward zero, so negative indexes need the -11: one month back from January
  // gives -1, then -12 / 12 = -1 year, and the next line turns -1 into 11, December.
  int year = FullYear(d.year) + (index >= 0 ? index / 12 : (index - 11) / 12);
  index = ((index % 12) + 12) % 12;
  const int yy = ((year % 100) + 100) % 100;
  int day = d.day;
  while (day > 28 && !IsValidDay(day, index + 1, yy)) --day;
  shown_ = Join(day, index + 1, yy);
  return months != 0;
}

bool TCalendarPage::MoveToCell(int column, int row) {
  return MoveByDays((row - SelectedRow()) * 7 + (column - SelectedColumn()));
}

int CalendarColumnAt(int x) {
  for (int column = 1; column <= 7; ++column) {
    if (x >= column * 23 - 17 && x <= column * 23 + 4) return column;
  }
  return 0;
}

int CalendarRowAt(int y) {
  for (int row = 1; row <= 6; ++row) {
    if (y >= row * 15 + 4 && y <= row * 15 + 17) return row;
  }
  return 0;
}

}  // namespace tw
