#pragma once
// The series work of the program's data sources (SeriesWork.h): "&Build
// files" runs TSeriesBuilder over the list in name order with the floating
// progress dialog, "&Merge files..." runs TSeriesMerger on the letter the
// user chooses after the save question for the loaded Companies file. A
// merge that replaced a letter's files drops the loaded Companies file,
// which may be one of them, and rebuilds the names index. Both first set
// right what a merge of the source's series that stopped half way left
// (TMergeRecovery), as the program's start does for every source.
#include "base/Wiring.h"
#include "download/LoadedCompanies.h"
#include "download/MergeDialogs.h"
#include "download/SeriesWork.h"

namespace tw {

class TCompaniesSeries;
class TSelectedList;

class TSourceSeries : public TSeriesWork {
 public:
  // lists: the program's download list, whose look-up list gives a build
  // its prices.
  TSourceSeries(TLoadedCompanies& loaded, TMergeDialogs& merge, TSelectedList& lists)
      : loaded_(loaded), merge_(merge), lists_(lists) {}

  // Keeps the other windows from input while a run goes on (false), and
  // gives it back (true); unset, nothing is done.
  THook<void(bool on)> EnableWindows;

  bool BuildFiles(TRunContext& run, TDownloadList& list) override;
  void MergeFiles(TRunContext& run) override;

  // The Companies files of source 1..5 in the Companies folder.
  static TCompaniesSeries SeriesOf(int source);
  // Sets right the merges of every source's series that stopped half way.
  static void RecoverStoppedMerges();

 private:
  void Enable(bool on) const {
    if (EnableWindows) EnableWindows(on);
  }

  TLoadedCompanies& loaded_;
  TMergeDialogs& merge_;
  TSelectedList& lists_;
};

}  // namespace tw
