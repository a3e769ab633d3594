#pragma once
// What an entry window's model asks of its grid: the record window (which
// records the visible rows show, which one is current) and the cells of
// the visible rows. The data grid implements it in the program; tests use
// a table of strings over the headless record window.
//
// Records are numbered from 1; grid rows from 0, the first HeaderRows()
// of them holding the column titles.
#include <string>

namespace tw {

class TEntryRows {
 public:
  virtual ~TEntryRows() = default;

  // The records behind the grid (the document's count plus the blank row).
  virtual int RecordCount() const = 0;
  // Sets them and keeps the current record where it can.
  virtual void SetRecordCount(int count) = 0;
  virtual int TopOffset() const = 0;
  // Grid rows including the header rows.
  virtual int RowCount() const = 0;
  virtual int HeaderRows() const = 0;
  virtual int CurrentRecord() const = 0;
  // Clamped to 1..RecordCount(); scrolls as little as needed.
  virtual void GoToRecord(int record) = 0;
  // Scrolls so that top records lie above the window.
  virtual void SetTopRecord(int top) = 0;

  virtual void SetCellText(int col, int row, const std::string& text) = 0;
  // The stop-loss and target glyphs (0 none, 1 or 2) of a cell whose text
  // is already set.
  virtual void SetCellMarks(int col, int row, int target, int stop) = 0;
  // The column whose title shows the sort arrow; -1 for none.
  virtual void SetSortColumn(int col) = 0;
  // The titles' sort buttons (sort mode).
  virtual void ShowSortButtons(bool on) = 0;
};

}  // namespace tw
