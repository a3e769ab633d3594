#pragma once
// The work on a data source's series of Companies files that the
// download-list window starts: "&Build files" and "&Merge files...".
#include "controls/RunContext.h"
#include "data/DownloadList.h"

namespace tw {

class TSeriesWork {
 public:
  virtual ~TSeriesWork() = default;
  // Adds every entry of the run's source's list that no Companies file of
  // its series holds yet. False when it stopped early: cancelled (the run's
  // stop request), a Companies file that could not be loaded or saved, or
  // a save question answered Cancel.
  virtual bool BuildFiles(TRunContext& run, TDownloadList& list) = 0;
  // Merges the series of the run's source for the letters the user
  // chooses.
  virtual void MergeFiles(TRunContext& run) = 0;
};

}  // namespace tw
