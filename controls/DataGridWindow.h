#pragma once
// The record window of a data grid: which records of the owner's list the
// grid rows show and which row is current. The grid never holds the list;
// whenever the window moves it asks the owner to refill the body rows
// (OnLoadCells). Records are numbered from 1, grid rows from 0, and the
// first HeaderRows grid rows hold column titles.
//
// Plain arithmetic without widgets, so that every movement rule can be
// checked headless; the grid widget owns one and forwards to it.
#include <functional>

namespace tw {

// Keys that move through the record window.
enum class TGridKey { PageUp, PageDown, Home, End, Up, Down };

class TGridWindow {
 public:
  int RecordCount = 0;
  // Records above the first body row.
  int TopOffset = 0;
  int HeaderRows = 1;
  // Grid rows including the header rows; the grid keeps at least one body row.
  int RowCount = 2;
  // The current grid row.
  int Row = 1;
  // Set whenever the selection or the window moves; the grid clears it when
  // it paints the selected cell and tells the owner.
  bool NewlySelected = true;

  // The visible rows must be refilled.
  std::function<void()> OnLoadCells;
  // Called before the window scrolls (the grid ends a pending edit).
  std::function<void()> OnBeforeScroll;
  // Asked before the current row changes to another row; false keeps the
  // current row. Unset means every change is allowed.
  std::function<bool(int row)> OnChangeRow;

  int CurrentRecord() const { return TopOffset + Row - HeaderRows + 1; }
  int RowToRecord(int row) const { return row + TopOffset - HeaderRows + 1; }
  // The largest top offset that still fills the window.
  int MaxTopOffset() const;
  int LastRow() const { return RowCount - 1; }

  // Makes record n current, scrolling as little as needed.
  void GoToRecord(int n);
  // Scrolls so that n records lie above the window; the current row follows
  // its record as far as the window allows.
  void SetTopRecord(int n);
  void SetRecordCount(int n);
  // Gives the window n grid rows. The current record stays current and in
  // view, the window scrolling as little as needed, so that a window made
  // smaller never hands the user another record.
  void SetRowCount(int n);

  // Whether a grid row may become current: a body row whose record exists
  // (an empty list counts as one record). With requireNewRow the current
  // row itself is refused, as row selection asks.
  bool IsRowSelectable(int row, bool requireNewRow) const;

  // A navigation key; ctrlOnly is Ctrl without Shift or Alt.
  void HandleKey(TGridKey key, bool ctrlOnly);

 private:
  void MoveToRow(int row);
  void StepUp(bool ctrlOnly);
  void StepDown(bool ctrlOnly);
};

}  // namespace tw
