#pragma once
// The "List of Companies" page without its widgets: its own copy of the
// index of every name of every Companies file, sortable by file, date,
// name and code, with the texts of the grid, the toolbar and the panels.
// Sorting the copy leaves the index as it was.
#include <string>

#include "data/PriceDataList.h"

namespace tw {

class TListCompNames {
 public:
  static constexpr int kColumns = 5;

  // Copies the index and gives the entry to highlight: the current
  // security's entry in the loaded Companies file, else the first (-1 for
  // an empty list).
  int Start(const TPriceDataList& index);

  int Count() const { return list_.Count(); }
  std::string ColumnTitle(int column) const;
  std::string CellText(int i, int column);
  // The file, name and code of entry i.
  const TPriceDataRec& Entry(int i);

  bool IsSortable(int column) const { return column >= 0 && column < 4; }
  // Sorts ascending by the column; dates by their day, entries without one
  // first. Gives the new place of entry `highlighted`.
  int SortByColumn(int column, int highlighted);
  bool SortEnabled() const { return Count() > 1; }

  // "  Latest date found:  " + the date + " ".
  static std::string LatestDateText(const std::string& latestIndexDate);
  std::string PositionText(int highlighted) const;
  std::string PositionHint(int highlighted) const;
  static std::string DownloadMethodText();
  static std::string FilePrefixText();

 private:
  TPriceDataList list_;
};

}  // namespace tw
