#pragma once
// What the download-list model asks of its window: the grid (the record
// window and the cells of the visible rows, as every entry grid offers
// them) and the few effects beyond it. The download-list window
// implements it; a list run without a window (an unattended update) uses
// THeadlessListView; tests use fakes.
#include "controls/EntryRows.h"
#include "data/DownloadListSortGauge.h"

namespace tw {

class TEnterMasterView {
 public:
  virtual ~TEnterMasterView() = default;
  virtual TEntryRows& Rows() = 0;
  // The window is ready: the cover goes, the Update panel, the buttons
  // and the grid show.
  virtual void ShowContents() = 0;
  // The column titles again: the price title carries the list's date.
  virtual void ShowHeader() = 0;
  // The commands' enabled states, checks and captions again.
  virtual void ShowCommands() = 0;
  // The grid selects price cells for editing (on) or whole rows.
  virtual void SetCellEditing(bool on) = 0;
  // The other top-level windows take input again (on) or not, while a
  // long command runs.
  virtual void EnableOtherWindows(bool on) = 0;
  // The "Sorting..." window of the on-disc sort; nullptr shows none.
  virtual TDownloadListSortGauge* SortGauge() { return nullptr; }
};

}  // namespace tw
