#pragma once
// Calendar steps on date texts and serials: adding days and working days,
// the day of the week, chart and report periods back from a date, and the
// month ends that financial years use.
#include <string>
#include <string_view>

namespace tw {

// The date text n days after text (n may be negative); empty when text is
// not a date text.
std::string AddDaysText(std::string_view text, int n);

// The date text of the n-th Monday-to-Friday day after text; text itself
// when n <= 0; empty when text is not a date text.
std::string AddWorkingDaysText(std::string_view text, int n);

// Day of the week of a date text, 1 Sunday .. 7 Saturday.
int WeekdayOfDateText(std::string_view text);

// Period codes of charts and reports: 0 none, 1 one week, 2/3/4 one, three
// and six months, 5/6/7/8 one, two, five and ten years back. A day past the
// end of the earlier month is clipped to it (31Mar13 less one month is
// 28Feb13). A period that reaches before the window start gives the serial
// of 01Jan50. Unknown codes return the serial unchanged.
double BackDateSerial(int period, double serial);

// DDMmm of the last day of a month of a two-digit year ("28Feb").
std::string LastOfMonthText(int month, int year);
// "01" + the abbreviation of the following month, December wrapping to Jan.
std::string FirstOfNextMonthText(int month);

}  // namespace tw
