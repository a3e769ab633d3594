#pragma once
// The day arithmetic of a data source's daily price files, as the
// download-list commands and the start-up price question use it without
// showing a dialog: which days' files should be ready now and what each is
// called.
#include <string>
#include <string_view>
#include <vector>

#include "settings/MasterFiles.h"

namespace tw {

class TDaysSource {
 public:
  virtual ~TDaysSource() = default;
  // The file names of the days later than listDate whose files should be
  // ready, oldest first: up to daysAvailable business days back (step 1),
  // or one Friday a week for every seven days (step 7).
  virtual std::vector<std::string> ListDaysAfter(const TMasterFile& source, int daysAvailable,
                                                 std::string_view listDate, int step) = 0;
  // The file name of the latest day whose file should be ready.
  virtual std::string LatestDayFileName(const TMasterFile& source) = 0;
  // The date text up to which prices should be available.
  virtual std::string GetDayText(const TMasterFile& source, int step) = 0;
};

}  // namespace tw
