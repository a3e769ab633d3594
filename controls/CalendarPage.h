#pragma once
// The month page of the pop-up calendar: six weeks of seven days starting on
// Sunday around the shown date, with the shown date's cell framed. Row 1
// always holds days of the previous month, so a month that begins on a
// Sunday begins in row 2. Columns and rows count from 1.
#include <string>

namespace tw {

struct TCalendarDay {
  int Day = 0;
  bool InMonth = false;
  std::string DateText;
};

class TCalendarPage {
 public:
  // An empty or unreadable date shows today.
  explicit TCalendarPage(const std::string& shownDate = {});

  const std::string& ShownDate() const { return shown_; }
  void SetShownDate(const std::string& date);

  // "January 2013".
  std::string MonthLabel() const;
  TCalendarDay DayAt(int column, int row) const;
  int SelectedColumn() const { return SelectedIndex() % 7 + 1; }
  int SelectedRow() const { return SelectedIndex() / 7 + 1; }
  bool IsToday(int column, int row) const;

  // Each returns true when the shown month changed (the page is redrawn
  // whole, else only the frame moves).
  bool MoveByDays(int days);
  // One month on or back; the day stays in the new month (31 Jan -> 28 or
  // 29 Feb), December wrapping into January of the next year.
  bool MoveByMonths(int months);
  // Moves to the clicked cell, which may belong to a neighbouring month.
  bool MoveToCell(int column, int row);

 private:
  int DayOfMonth() const;
  // Index (0..41) of the first of the month on the page.
  int FirstIndex() const;
  int SelectedIndex() const { return FirstIndex() + DayOfMonth() - 1; }

  std::string shown_;
};

// The grid cell under a point of the day box: columns 6-27, 29-50, ...
// 144-165 and rows 19-32, 34-47, ... 94-107; 0 in the gaps and outside.
int CalendarColumnAt(int x);
int CalendarRowAt(int y);

}  // namespace tw
