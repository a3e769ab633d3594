#pragma once
// TSelectedList: the program's download list, which holds one data
// source's list at a time (DownloadList(), its entries in
// DownloadPriceList()), as the windows, dialogs and commands that show a
// source's names or start a price update from its list see it. A source
// selected stays selected, so that the name look-ups and the download list
// show it after, until another is. Whoever shows a source or starts a
// command selects it; the updaters and the documents are handed what they
// read.
#include "data/ListDay.h"

namespace tw {

class TDownloadList;
class TPriceDataList;

class TSelectedList {
 public:
  // The source whose list is selected; 0 or less when none.
  int Source() const;
  // Selects source's list (one outside 1..5 leaves the selection as it
  // is) and gives it.
  TDownloadList& Select(int source);
  // The entries of the selected list, to look up by code or name.
  TPriceDataList& Prices();
  // The day a price update writes from source's list: selects it, and
  // gives its date and a copy of its entries' prices.
  TListDay Day(int source);
};

// The program's one.
TSelectedList& SelectedList();

}  // namespace tw
