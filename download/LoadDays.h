#pragma once
// The "Download prices files" dialog without its window: the day
// arithmetic of a source's daily price files (TDayFiles) and the choice
// of days to fetch. The list offers DaysAvailable days, newest first, with
// the files not yet in Folder chosen; "Load all days not already loaded"
// stays checked while exactly those are chosen. Days come from the
// program's clock (base/Clock.h), so tests fix the day.
#include <string>
#include <vector>

#include "download/DayFiles.h"

namespace tw {

class TLoadDaysModel : public TDayFiles {
 public:
  // Lists the days' files and chooses those not in Folder.
  void Fill();
  const std::vector<std::string>& Names() const { return names_; }
  int Count() const { return static_cast<int>(names_.size()); }
  // Whether file i (from 0) is in Folder already.
  bool Present(int i) const { return present_.at(static_cast<std::size_t>(i)); }
  bool Selected(int i) const { return selected_.at(static_cast<std::size_t>(i)); }

  // A click or Ctrl-click in the list.
  void Select(int i, bool on);
  // Ctrl+A.
  void SelectAll();
  // The box: checking it chooses exactly the files not in Folder;
  // unchecking leaves the choice as it is.
  void SetLoadAll(bool on);
  bool LoadAll() const { return loadAll_; }

  // "Total days", "This download" and "Already downloaded" (their
  // difference).
  int TotalDays() const { return Count(); }
  int ThisDownload() const;
  int AlreadyDownloaded() const { return TotalDays() - ThisDownload(); }

  // OK: Files := the chosen names, newest first. With none chosen the
  // user is warned ("Select Date") and the dialog stays: false.
  bool Accept();
  std::vector<std::string> Files;

 private:
  // The choice is exactly the files not yet downloaded.
  bool ChoiceIsMissingFiles() const;

  std::vector<std::string> names_;
  std::vector<bool> present_;
  std::vector<bool> selected_;
  bool loadAll_ = true;
};

}  // namespace tw
