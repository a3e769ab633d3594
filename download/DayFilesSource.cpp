/*
 * Answers each day question by building a fresh TDayFiles from the source's settings and asking
 * that, so no state is kept and a changed setting counts from the next call on.
 */
#include "download/DayFilesSource.h"

#include "download/DayFiles.h"

namespace tw {

std::vector<std::string> TDayFilesSource::ListDaysAfter(const TMasterFile& source,
                                                        int daysAvailable,
                                                        std::string_view listDate, int step) {
  TDayFiles days = TDayFiles::OfSource(source);
  // The caller's count replaces the source's own DaysAvailable, for this call only.
  days.DaysAvailable = daysAvailable;
  return days.ListDaysAfter(listDate, step);
}

std::string TDayFilesSource::LatestDayFileName(const TMasterFile& source) {
  return TDayFiles::OfSource(source).LatestDayFileName();
}

std::string TDayFilesSource::GetDayText(const TMasterFile& source, int step) {
  return TDayFiles::OfSource(source).GetDayText(step);
}

}  // namespace tw
