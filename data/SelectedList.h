#pragma once
// TSelectedList: the program's download list, which holds one data
// source's list at a time, and that list's entries to look names and codes
// up in, as the windows, dialogs and commands that show a source's names
// or start a price update from its list see it. The program makes one
// (app/) and hands it to them. A source selected stays selected, so that
// the name look-ups and the download list show it after, until another
// is. Whoever shows a source or starts a command selects it; the updaters
// and the documents are handed what they read.
//
// Prices() hold the entries of the list selected last and of no other:
// only this list fills them. A download-list window, whose own list may
// change its source's entries, tells it through Reload or Take, which do
// nothing while another source is selected (that source's entries are
// read afresh when it is selected again).
#include "data/DownloadList.h"
#include "data/ListDay.h"
#include "data/PriceDataList.h"

namespace tw {

class TSelectedList {
 public:
  // The source whose list is selected; 0 or less when none.
  int Source() const { return list_.Source(); }
  // Selects source's list (one outside 1..5 leaves the selection as it
  // is) and gives it; a source not selected before has its entries loaded
  // into Prices().
  TDownloadList& Select(int source);
  // The entries of the selected list, to look up by code or name.
  TPriceDataList& Prices() { return prices_; }
  // The day a price update writes from the selected list: its source, its
  // date and a copy of its entries' prices, read from its file together
  // (Prices() are read again with them). Selects nothing.
  TListDay Day();
  // Source's list changed on disc: while it is selected, Prices() are read
  // from it again.
  void Reload(int source);
  // Source's list took a day and prices are its entries as
  // TDownloadList::FillPriceDataList made them: while it is selected,
  // Prices() become them, without reading the list again.
  void Take(int source, TPriceDataList&& prices);
  // Closes the list's file; the source stays selected.
  void Close() { list_.Close(); }
  // Closes the file and selects no source, so that the next Select binds
  // the list to its source's folder afresh.
  void Deselect() { list_.Deselect(); }

 private:
  bool IsSelected(int source) const { return source >= 1 && source == list_.Source(); }

  TDownloadList list_;
  TPriceDataList prices_;
};

}  // namespace tw
