#pragma once
// The names of a data source's daily price files: which days' files a
// source should have ready now, and the name each day's file has. The
// "Download prices files" dialog lists them; the complete update and the
// start-up download question use the same arithmetic without showing it.
// Days come from the program's clock (base/Clock.h), so tests fix the day.
#include <chrono>
#include <string>
#include <string_view>
#include <vector>

#include "settings/MasterFiles.h"

namespace tw {

using Day = std::chrono::local_days;

// The name of a day's file without extension, by date style: 1 DDMMYY,
// 2 DDMMYYY (years since 1900), 3 DDMMYYYY, 4 YYMMDD, 5 YYYMMDD, 6
// YYYYMMDD; empty for any other style.
std::string DayFileStem(Day day, int dateStyle);

// The file name a download list dated listDate expects (DayFileStem of that
// date); empty for an empty or unreadable date.
std::string ExpectedFileName(std::string_view listDate, int dateStyle);

// The day serial (days since 1 January 1900) of a day.
int DaySerial(Day day);

class TDayFiles {
 public:
  // The values a dialog made without a source starts with.
  int DaysAvailable = 20;
  std::string Folder;
  std::string Extension = "csv";
  int DateStyle = 3;
  int DayReady = 1;                   // days after a trading day its file comes
  std::chrono::seconds TimeReady{0};  // time of day the file is ready

  // The settings of a source's price files.
  static TDayFiles OfSource(const TMasterFile& source);

  // Today less DayReady days, one day on once the time of day is past
  // TimeReady. With step 7 the day then moves back to the latest Saturday.
  Day BaseDay(int step) const;
  // Moves the day back to the business day before it (Sunday and Monday to
  // Friday) and names that day's file: DayFileStem + "." + Extension, or
  // empty for date style 0.
  std::string FileNameOfDay(Day& day) const;
  // The date text of BaseDay(step) less one day.
  std::string GetDayText(int step) const;
  // The file of the latest day whose file should be ready.
  std::string LatestDayFileName() const;
  // The files of the days later than listDate, oldest first: DaysAvailable
  // business days back from the base day (step 1), or one Friday a week for
  // every seven available days (step 7; any other step counts as 1).
  std::vector<std::string> ListDaysAfter(std::string_view listDate, int step) const;
  // The dialog's list: DaysAvailable business days' files, newest first.
  std::vector<std::string> DayNames() const;
};

}  // namespace tw
