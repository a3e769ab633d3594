/*
 * Works out the names of a source's daily price files from its settings and the program's clock.
 * The start is today less DayReady, adjusted by TimeReady; FileNameOfDay then moves that day back
 * to a business day and names it. The listing methods hand it the same Day variable again and
 * again and so walk into the past. Weekends are stepped over, but a public holiday on a weekday
 * still gets a file name.
 */
#include "download/DayFiles.h"

#include <algorithm>

#include "base/Clock.h"
#include "base/DateSerial.h"

namespace tw {

namespace {

using std::chrono::days;
using std::chrono::weekday;

constexpr Day kSerialZero{std::chrono::year(1900) / 1 / 1};

int FullYearOf(Day day) { return static_cast<int>(std::chrono::year_month_day(day).year()); }
int MonthOf(Day day) {
  return static_cast<int>(static_cast<unsigned>(std::chrono::year_month_day(day).month()));
}
int DayOfMonth(Day day) {
  return static_cast<int>(static_cast<unsigned>(std::chrono::year_month_day(day).day()));
}

Day DayOfSerial(int serial) { return kSerialZero + days(serial); }

// How far back the business day before a day lies.
int DaysToPreviousBusinessDay(Day day) {
  // Saturday needs no case of its own, as one day back is already Friday.
  const weekday w{day};
  if (w == std::chrono::Sunday) return 2;
  if (w == std::chrono::Monday) return 3;
  return 1;
}

// Today less DayReady, a day on once past TimeReady.
Day ReadyDay(int dayReady, std::chrono::seconds timeReady) {
  const LocalTime now = Now();
  const Day today = std::chrono::floor<days>(now);
  Day day = today - days(std::max(dayReady, 0));
  // At exactly TimeReady the file is not yet counted as ready. On a Wednesday with DayReady 1 the
  // day is Tuesday until then and Wednesday after, so FileNameOfDay names Monday's file first and
  // Tuesday's later.
  if (now - today > timeReady) day += days(1);
  return day;
}

}  // namespace

int DaySerial(Day day) { return static_cast<int>((day - kSerialZero).count()); }

std::string DayFileStem(Day day, int dateStyle) {
  const std::string dd = ZeroPad(DayOfMonth(day), 2);
  const std::string mm = ZeroPad(MonthOf(day), 2);
  const int year = FullYearOf(day);
  switch (dateStyle) {
    case 1:
      return dd + mm + ZeroPad(year % 100, 2);
    case 2:
      // The years since 1900 need three digits from 2000 on: 5 March 2024 is 0503124 here.
      return dd + mm + ZeroPad(year - 1900, 3);
    case 3:
      return dd + mm + ZeroPad(year, 4);
    case 4:
      return ZeroPad(year % 100, 2) + mm + dd;
    case 5:
      return ZeroPad(year - 1900, 3) + mm + dd;
    case 6:
      return ZeroPad(year, 4) + mm + dd;
  }
  return {};
}

std::string ExpectedFileName(std::string_view listDate, int dateStyle) {
  const double serial = DateTextToSerial(listDate);
  // Serial 0 is 1 January 1900, so that day counts as no date as well.
  if (serial <= 0) return {};
  return DayFileStem(DayOfSerial(static_cast<int>(serial)), dateStyle);
}

TDayFiles TDayFiles::OfSource(const TMasterFile& source) {
  TDayFiles files;
  files.DaysAvailable = source.DaysAvailable;
  files.Folder = source.Path;
  files.Extension = source.PriceFile.Extension;
  files.DateStyle = source.DateStyle;
  files.DayReady = source.DayReady;
  files.TimeReady = source.TimeReady;
  return files;
}

Day TDayFiles::BaseDay(int step) const {
  Day day = ReadyDay(DayReady, TimeReady);
  // A Saturday is the base because the single step back in FileNameOfDay then lands on that week's
  // Friday.
  if (step == 7) {
    // Back to the latest Saturday: a Saturday stays, a Sunday goes back 1.
    const unsigned sinceSaturday = (weekday(day).c_encoding() + 1) % 7;
    day -= days(sinceSaturday);
  }
  return day;
}

std::string TDayFiles::FileNameOfDay(Day& day) const {
  // The caller's day is moved even when the date style gives no name.
  day -= days(DaysToPreviousBusinessDay(day));
  const std::string stem = DayFileStem(day, DateStyle);
  return stem.empty() ? stem : stem + "." + Extension;
}

std::string TDayFiles::GetDayText(int step) const {
  // This is one calendar day, not a business day: with step 1 a Monday base gives Sunday's date,
  // with step 7 the result is a Friday.
  return SerialToDateText(DaySerial(BaseDay(step) - days(1)));
}

std::string TDayFiles::LatestDayFileName() const {
  Day day = ReadyDay(DayReady, TimeReady);
  return FileNameOfDay(day);
}

std::vector<std::string> TDayFiles::ListDaysAfter(std::string_view listDate, int step) const {
  if (step != 7) step = 1;
  const double listSerial = DateTextToSerial(listDate);
  std::vector<std::string> files;
  Day day = BaseDay(step);
  // k counts available days, not files: with DaysAvailable 20 and step 7 it takes 1, 8 and 15, so
  // at most three Fridays are listed.
  for (int k = 1; k <= DaysAvailable; k += step) {
    std::string name = FileNameOfDay(day);
    // The call above has already moved day, so this tests the day just named. The list's own day
    // ends the walk and is left out.
    if (DaySerial(day) <= listSerial) break;
    files.push_back(std::move(name));
    // From a Friday, 6 days back is the Saturday before, ready for the next call. With step 1
    // nothing is taken off, since FileNameOfDay does the moving.
    day -= days(step - 1);
  }
  std::reverse(files.begin(), files.end());
  return files;
}

std::vector<std::string> TDayFiles::DayNames() const {
  std::vector<std::string> names;
  Day day = ReadyDay(DayReady, TimeReady);
  for (int k = 0; k < DaysAvailable; ++k) names.push_back(FileNameOfDay(day));
  return names;
}

}  // namespace tw
