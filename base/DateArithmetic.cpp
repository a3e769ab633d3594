/*
 * Moves dates by turning a date text into a day serial, shifting it and writing it back as text.
 * Steps of days add to the serial directly, while steps of months go through day, month and year,
 * since months differ in length. Serial 0 means no date and ends the text steps early.
 */
#include "base/DateArithmetic.h"

#include <algorithm>
#include <chrono>
#include <cmath>

#include "base/DateSerial.h"

namespace tw {
namespace {

int DaysInMonth(int month, int year) {
  if (month == 2) return year % 4 == 0 ? 29 : 28;
  if (month == 4 || month == 6 || month == 9 || month == 11) return 30;
  return 31;
}

// Serial 0, 1 January 1900, was a Monday.
bool IsWeekend(double serial) {
  const long long dayOfWeek = (static_cast<long long>(serial) + 1) % 7;  // 0 Sunday
  return dayOfWeek == 0 || dayOfWeek == 6;
}

double BackByMonths(double serial, int months) {
  int day, month, year;
  SerialToDMY(serial, day, month, year);
  year -= months / 12;
  month -= months % 12;
  // Years below the pivot count on past 99 so that a borrow works: 15Jan00 less one month goes
  // from month 0 of year 100 to month 12 of 99.
  if (year < YearPivot) year += 100;
  if (month <= 0) {
    month += 12;
    year -= 1;
  }
  // Clipping waits until month and year are final, as February's length depends on the year.
  if (day > 28) day = std::min(day, DaysInMonth(month, year));
  return DMYToSerial(day, month, year);
}

}  // namespace

std::string AddDaysText(std::string_view text, int n) {
  const double serial = DateTextToSerial(text);
  if (serial == 0) return {};
  return SerialToDateText(serial + n);
}

std::string AddWorkingDaysText(std::string_view text, int n) {
  double serial = DateTextToSerial(text);
  if (serial == 0) return {};
  if (n <= 0) return std::string(text);
  for (int counted = 0; counted < n;) {
    serial += 1;
    if (!IsWeekend(serial)) ++counted;
  }
  return SerialToDateText(serial);
}

int WeekdayOfDateText(std::string_view text) {
  using namespace std::chrono;
  int d, m, yy;
  SerialToDMY(DateTextToSerial(text), d, m, yy);
  const year_month_day date{year(FullYear(yy)), month(m), day(d)};
  return static_cast<int>(weekday(sys_days(date)).c_encoding()) + 1;
}

double BackDateSerial(int period, double serial) {
  static constexpr int kMonthsBack[] = {0, 0, 1, 3, 6, 12, 24, 60, 120};
  if (period <= 0 || period > 8) return serial;
  const double result = period == 1 ? serial - 7 : BackByMonths(serial, kMonthsBack[period]);
  // Two-digit years wrap at the window's edge: 15Jan50 less one month lands in December 49, read
  // as 2049, so a result after serial means the start was passed.
  return result > serial ? DateTextToSerial(WindowStartDateText()) : result;
}

std::string LastOfMonthText(int month, int year) {
  return TwoDigits(DaysInMonth(month, year)) + std::string(MonthAbbreviation(month));
}

std::string FirstOfNextMonthText(int month) {
  return "01" + std::string(MonthAbbreviation(month == 12 ? 1 : month + 1));
}

}  // namespace tw
