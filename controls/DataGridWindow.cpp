/*
 * Keeps the scroll offset and the current grid row in step, so that together they name the current
 * record. Key presses end in GoToRecord, SetTopRecord or MoveToRow; the first two clamp the
 * offset, then derive the row from it. MoveToRow asks the owner before the row changes, and
 * OnLoadCells follows a scroll so that the body rows can be refilled.
 */
#include "controls/DataGridWindow.h"

#include <algorithm>

namespace tw {

int TGridWindow::MaxTopOffset() const { return std::max(RecordCount + HeaderRows - RowCount, 0); }

void TGridWindow::MoveToRow(int row) {
  if (row == Row) return;
  if (OnChangeRow && !OnChangeRow(row)) return;
  Row = row;
}

void TGridWindow::GoToRecord(int n) {
  // The lower limit is applied last, so an empty list gives record 1 and not 0.
  n = std::max(std::min(n, RecordCount), 1);
  const int oldTop = TopOffset;
  if (n <= TopOffset) {
    TopOffset = n - 1;
  } else if (n > TopOffset + RowCount - HeaderRows) {
    // Puts record n on the last row: with 6 grid rows, 1 of them a header, record 8 gives offset 3
    // and then row 5.
    TopOffset = n + HeaderRows - RowCount;
  }
  TopOffset = std::max(std::min(TopOffset, RecordCount + HeaderRows - RowCount), 0);
  MoveToRow(n + HeaderRows - TopOffset - 1);
  NewlySelected = true;
  // Cells are reloaded only when the offset moved; a caller that changed the records themselves
  // must refill the rows.
  if (TopOffset != oldTop && OnLoadCells) OnLoadCells();
}

void TGridWindow::SetTopRecord(int n) {
  if (n == TopOffset) return;
  if (OnBeforeScroll) OnBeforeScroll();
  const int oldTop = TopOffset;
  TopOffset = std::max(std::min(n, MaxTopOffset()), 0);
  // The current row stays on its record while that record is in view; it
  // never moves onto a title row.
  const int row = oldTop + Row - TopOffset;
  MoveToRow(std::max(std::min(row, LastRow()), std::max(HeaderRows, 0)));
  NewlySelected = true;
  if (OnLoadCells) OnLoadCells();
}

void TGridWindow::SetRecordCount(int n) {
  RecordCount = n;
  // The current record follows from offset and row alone, so it can still be read after the count
  // changed; GoToRecord then clamps it.
  GoToRecord(CurrentRecord());
}

void TGridWindow::SetRowCount(int n) {
  const int record = CurrentRecord();
  RowCount = n;
  // The two bounds put the record on the last and on the first body row. Record 8 at offset 3 with
  // one header row, cut from 6 to 4 rows, gives offset 5 and row 3.
  TopOffset = std::min(std::max(TopOffset, record + HeaderRows - RowCount), record - 1);
  TopOffset = std::max(std::min(TopOffset, MaxTopOffset()), 0);
  // Set directly because the record stays the same, so OnChangeRow is not asked. The inner maximum
  // keeps the upper bound from falling below the lower, which std::clamp requires.
  Row =
      std::clamp(record + HeaderRows - TopOffset - 1, HeaderRows, std::max(LastRow(), HeaderRows));
}

bool TGridWindow::IsRowSelectable(int row, bool requireNewRow) const {
  if (requireNewRow && row == Row) return false;
  if (row < HeaderRows || row >= RowCount) return false;
  const int record = RowToRecord(row);
  return record >= 1 && record <= std::max(RecordCount, 1);
}

void TGridWindow::StepUp(bool ctrlOnly) {
  if (Row <= HeaderRows && TopOffset <= 0) return;
  if (ctrlOnly) {
    SetTopRecord(TopOffset - 1);
  } else if (Row == HeaderRows) {
    // The record is read before scrolling, which changes both offset and row. SetTopRecord comes
    // first because it calls OnBeforeScroll, which GoToRecord does not.
    const int record = CurrentRecord();
    SetTopRecord(TopOffset - 1);
    GoToRecord(record - 1);
  } else {
    MoveToRow(Row - 1);
    NewlySelected = true;
  }
}

void TGridWindow::StepDown(bool ctrlOnly) {
  if (Row >= LastRow() && TopOffset >= MaxTopOffset()) return;
  if (ctrlOnly) {
    SetTopRecord(TopOffset + 1);
  } else if (Row == LastRow()) {
    const int record = CurrentRecord();
    SetTopRecord(TopOffset + 1);
    GoToRecord(record + 1);
  } else if (IsRowSelectable(Row + 1, true)) {
    MoveToRow(Row + 1);
    NewlySelected = true;
  }
}

void TGridWindow::HandleKey(TGridKey key, bool ctrlOnly) {
  const int h = HeaderRows;
  const int l = LastRow();
  const int m = MaxTopOffset();
  switch (key) {
    case TGridKey::PageUp:
      if (Row <= h && TopOffset <= 0) break;
      // Away from the first body row the key only goes to the top visible record. On it the window
      // scrolls first: with 6 grid rows and one header, offset 10 becomes 6, and record 11 moves
      // from the top row to the bottom one.
      if (Row == h) SetTopRecord(TopOffset - l + 1);
      GoToRecord(TopOffset + 1);
      break;
    case TGridKey::PageDown:
      if (Row >= l && TopOffset >= m) break;
      if (Row == l) SetTopRecord(TopOffset + l - 1);
      GoToRecord(TopOffset + RowCount - 1);
      break;
    case TGridKey::Home:
      if (!(Row <= h && TopOffset <= 0)) GoToRecord(1);
      break;
    case TGridKey::End:
      if (!(Row >= l && TopOffset >= m)) GoToRecord(RecordCount);
      break;
    case TGridKey::Up:
      StepUp(ctrlOnly);
      break;
    case TGridKey::Down:
      StepDown(ctrlOnly);
      break;
  }
}

}  // namespace tw
