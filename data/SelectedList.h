#pragma once
// TSelectedList: the program's download list, which holds one data
// source's list at a time, and that list's entries to look names and codes
// up in, as the windows, dialogs and commands that show a source's names
// or start a price update from its list see it. The program makes one
// (app/) and hands it to them. A source selected stays selected, so that
// the name look-ups and the download list show it after, until another
// is. Whoever shows a source or starts a command selects it; the updaters
// and the documents are handed what they read.
#include "data/DownloadList.h"
#include "data/ListDay.h"
#include "data/PriceDataList.h"

namespace tw {

class TSelectedList {
 public:
  // The source whose list is selected; 0 or less when none.
  int Source() const { return list_.Source(); }
  // Selects source's list (one outside 1..5 leaves the selection as it
  // is), its entries loaded into Prices(), and gives it.
  TDownloadList& Select(int source);
  // The entries of the selected list, to look up by code or name.
  TPriceDataList& Prices() { return prices_; }
  // The day a price update writes from the selected list: its source, its
  // date and a copy of its entries' prices. Selects nothing.
  TListDay Day();
  // Closes the list's file; the source stays selected.
  void Close() { list_.Close(); }
  // Closes the file and selects no source, so that the next Select binds
  // the list to its source's folder afresh.
  void Deselect() { list_.Deselect(); }

 private:
  TDownloadList list_;
  TPriceDataList prices_;
};

}  // namespace tw
