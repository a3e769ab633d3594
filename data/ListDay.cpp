/*
 * Decides whether a data source's download list can be written as a day of prices, and words the
 * refusal when it cannot.
 */
#include "data/ListDay.h"

#include "base/DateSerial.h"
#include "data/DownloadList.h"
#include "data/PriceDataList.h"
#include "settings/MasterFiles.h"

namespace tw {

bool IsListSource(int source) { return source >= 1 && source <= TMasterFiles::kCapacity; }

std::string TListDay::SourceName() const {
  return IsListSource(Source) ? MasterFiles.Sources[Source].Name : std::string();
}

bool IsListDate(std::string_view date) { return date != NoListDate && DateTextToSerial(date) > 0; }

TListDayCheck CheckListDay(const TListDay& day) {
  // A null Prices is caught before Count() is called on it. A list without entries and without a
  // date is reported as empty.
  if (day.Entries == 0 || !day.Prices || day.Prices->Count() == 0)
    return {"Download List Empty", "No entries in " + day.SourceName() + " download list"};
  if (!IsListDate(day.Date))
    return {"No Download List Date", "No date in " + day.SourceName() + " download list"};
  return {};
}

}  // namespace tw
