#pragma once
// What the on-disc sort of a download list reports while it runs. The
// download-list window passes its "Sorting..." progress window; the sort
// shows nothing when none is given.
#include <string_view>

namespace tw {

class TDownloadListSortGauge {
 public:
  virtual ~TDownloadListSortGauge() = default;
  virtual void Show() = 0;
  virtual void Hide() = 0;
  // What is sorted: the source's name + " download list".
  virtual void SetFileLabel(std::string_view text) = 0;
  // The key: "Name" or "Code".
  virtual void SetOrderLabel(std::string_view text) = 0;
  virtual void SetPercent(int percent) = 0;
};

}  // namespace tw
