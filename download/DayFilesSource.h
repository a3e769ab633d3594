#pragma once
// The day arithmetic of a source's price files from TDayFiles, with the
// source's own settings.
#include "download/DaysSource.h"

namespace tw {

class TDayFilesSource : public TDaysSource {
 public:
  std::vector<std::string> ListDaysAfter(const TMasterFile& source, int daysAvailable,
                                         std::string_view listDate, int step) override;
  std::string LatestDayFileName(const TMasterFile& source) override;
  std::string GetDayText(const TMasterFile& source, int step) override;
};

}  // namespace tw
