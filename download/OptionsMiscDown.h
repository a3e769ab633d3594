#pragma once
// The model of the Download options' "Miscell" page: the normal download
// source, how files are updated (by name or by code name), when to ask
// about a download, how often to update the download lists' names, and
// the box that puts the page back to its presets.
#include <string>
#include <vector>

#include "download/OptDownHost.h"

namespace tw {

class TOptionsMiscDownModel {
 public:
  explicit TOptionsMiscDownModel(TOptDownHost& host) : host_(host) {}

  // "Manual", then the sources' names.
  std::vector<std::string> SourceItems() const;
  // The normal source's item; a number outside the sources shows as "Manual".
  int SourceIndex() const;
  // A new normal source restarts the count of offered price days.
  void ChooseSource(int index);

  void SetUpdateByCode(bool byCode);
  void SetPromptOnStart(bool on);
  void SetPromptOnDownload(bool on);

  // "-", "1 day" .. "1 year".
  static const std::vector<std::string>& NamesFrequencyItems();
  // A stored code above the items shows as "-".
  int NamesFrequencyIndex() const;
  void ChooseNamesFrequency(int index);

  // Ticking "Reset" puts the page's settings back to their presets; any
  // other change on the page unticks it.
  bool ResetTicked() const { return resetTicked_; }
  void Reset();

 private:
  TOptDownHost& host_;
  bool resetTicked_ = false;
};

}  // namespace tw
