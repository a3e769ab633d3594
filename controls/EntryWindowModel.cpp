/*
 * Runs the commands of an entry window on its grid and its document. Commands leave sort mode,
 * change the document through the per-window functions, then bring the grid's record count,
 * current record and visible cells up to date before the hooks are told. The sort letter steers
 * much of this: 'M' stands for manual order, where a new record goes in at the current place,
 * while any other letter sends it to the end row.
 */
#include "controls/EntryWindowModel.h"

#include <algorithm>

#include "base/Globals.h"
#include "base/MessageBox.h"
#include "services/GenSwitch.h"

namespace tw {

int TEntryWindowModel::GridRowsFor(int height, int rowHeight, int headerHeight, int lineWidth,
                                   int headerRows, int capacity) {
  const int step = std::max(rowHeight + lineWidth, 1);
  const int rows = std::max(height - lineWidth - headerHeight - 7, 0) / step + 1;
  return std::clamp(rows, headerRows + 2, headerRows + capacity + 1);
}

void TEntryWindowModel::LayOut(bool toBlankRow) {
  // The count is set first because GoToRecord clamps to it.
  Rows().SetRecordCount(GridRecordCount());
  if (toBlankRow) Rows().GoToRecord(GridRecordCount());
}

void TEntryWindowModel::ClearRow(int row) {
  const int cols = static_cast<int>(Columns().size());
  for (int col = 0; col < cols; ++col) Rows().SetCellText(col, row, std::string());
}

void TEntryWindowModel::FillRow(int row, int pos) {
  // Positions outside the document, such as the blank row, are cleared so that no old texts
  // remain.
  if (pos < 1 || pos > Count()) {
    ClearRow(row);
    return;
  }
  const TEntryCells cells = RowCells(pos);
  for (int col = 0; col < static_cast<int>(cells.size()); ++col)
    Rows().SetCellText(col, row, cells[col]);
  // Setting a text drops the cell's marks, so only a marked cell needs more.
  const TEntryMarks marks = RowMarks(pos);
  if (marks.Target != 0 || marks.Stop != 0) Rows().SetCellMarks(0, row, marks.Target, marks.Stop);
}

void TEntryWindowModel::FillVisibleRows() {
  const TEntryRows& rows = Rows();
  for (int row = rows.HeaderRows(); row < rows.RowCount(); ++row)
    FillRow(row, rows.TopOffset() + row - rows.HeaderRows() + 1);
}

// Shows where a record will be inserted, on the grid alone: the current row is cleared and each
// row below shows the record that stood one row higher. The document is untouched, so
// FillVisibleRows undoes it.
void TEntryWindowModel::OpenGap() {
  const TEntryRows& rows = Rows();
  const int current = rows.CurrentRecord() - rows.TopOffset() + rows.HeaderRows() - 1;
  if (current < rows.HeaderRows() || current >= rows.RowCount()) return;
  ClearRow(current);
  for (int row = current + 1; row < rows.RowCount(); ++row)
    FillRow(row, rows.TopOffset() + row - rows.HeaderRows());
}

int TEntryWindowModel::SortColumn() const {
  const char letter = SortLetter();
  if (letter == 'M') return -1;
  const std::vector<TEntryColumn> columns = Columns();
  for (int col = 0; col < static_cast<int>(columns.size()); ++col)
    if (columns[col].SortLetter == letter) return col;
  return -1;
}

void TEntryWindowModel::RefreshFromDocument(bool reloadAll) {
  if (reloadAll) {
    ConfirmDelete = true;
    LayOut(true);
  } else if (Rows().RecordCount() != GridRecordCount()) {
    // Laying out only on a changed count leaves the scroll position alone when just the contents
    // differ.
    LayOut(false);
  }
  FillVisibleRows();
  Rows().SetSortColumn(SortColumn());
  SetSortMode(false);
  Notify(Hooks.UpdateCommands);
}

void TEntryWindowModel::MarkChanged() {
  if (ReloadAll) return;
  Notify(Hooks.RefreshKind ? Hooks.RefreshKind : Hooks.RefreshWindow);
  if (Hooks.FileModified) Hooks.FileModified(Kind);
  Notify(Hooks.UpdateCaption);
}

void TEntryWindowModel::Deactivate() {
  SetSortMode(false);
  // Sorting again may move records, so it is left out in manual order, which it would destroy.
  if (ResortDue() && SortLetter() != 'M') SortBy(SortLetter());
}

TEntryStates TEntryWindowModel::States() const {
  const int pos = CurrentPos();
  const int count = Count();
  TEntryStates states;
  states.Edit = pos >= 1 && pos <= count;
  states.Sort = count > 1;
  // The blank row lies at Count() + 1 and cannot move: with 3 records and position 4, Edit, Up and
  // Down are all off.
  states.Up = pos > 1 && pos <= count;
  states.Down = pos < count;
  return states;
}

void TEntryWindowModel::ShowStatus() const {
  GenSwitch().ShowGridPosition(CurrentPos(), Count(), Capacity());
  GenSwitch().SetCurrentSecurity(std::string(), std::string(), 0);
}

void TEntryWindowModel::SetSortMode(bool on) {
  if (sortMode_ == on) return;
  sortMode_ = on;
  Rows().ShowSortButtons(on);
}

bool TEntryWindowModel::FullForAdd() {
  if (Count() < Capacity()) return false;
  const TEntryWarning full = FullWarning();
  TaskMsgDlg(full.Heading, full.Text, false, MsgKind::Warning, mbOK);
  return true;
}

void TEntryWindowModel::Add() {
  SetSortMode(false);
  Notify(Hooks.UpdateCommands);
  // Checked before the gap is opened, so a refusal leaves the rows as they were.
  if (FullForAdd()) return;
  const bool manual = SortLetter() == 'M';
  if (manual)
    OpenGap();
  else
    Rows().GoToRecord(GridRecordCount());
  const int pos = std::min(CurrentPos(), Count() + 1);
  if (!AddRecordAt(pos)) {
    // The entry was not added, so the gap is closed again.
    if (manual) FillVisibleRows();
    return;
  }
  // The grid must know the new count before it can go to a record added at the end.
  LayOut(false);
  Rows().GoToRecord(pos);
  FillVisibleRows();
  // After adding at the end the blank row becomes current again, ready for the next entry; a
  // record inserted further up stays current.
  if (pos == Count() && Count() < Capacity()) Rows().GoToRecord(GridRecordCount());
  MarkChanged();
  AfterChange();
  Notify(Hooks.UpdateCommands);
  Notify(Hooks.ShowStatus);
}

void TEntryWindowModel::Edit() {
  SetSortMode(false);
  if (!Edits() || OnBlankRow()) return;
  if (EditRecordAt(CurrentPos())) {
    FillVisibleRows();
    MarkChanged();
    AfterChange();
  }
  Notify(Hooks.UpdateCommands);
  Notify(Hooks.ShowStatus);
}

void TEntryWindowModel::Delete() {
  SetSortMode(false);
  Notify(Hooks.UpdateCommands);
  if (Count() == 0 || OnBlankRow()) return;
  const int pos = CurrentPos();
  // Asked before the confirmation, so the user is not questioned about a record that may not go.
  if (!MayDelete(pos)) return;
  if (ConfirmDelete && !ConfirmDeleteAt(pos)) return;
  DeleteRecordAt(pos);
  // The position is kept where possible: after deleting record 3 of 5, the former record 4 is
  // current as the new 3.
  LayOut(false);
  FillVisibleRows();
  MarkChanged();
  AfterChange();
  Notify(Hooks.UpdateCommands);
  Notify(Hooks.ShowStatus);
}

void TEntryWindowModel::OpenRow() {
  if (OnBlankRow())
    Add();
  else
    Edit();
}

void TEntryWindowModel::SortBy(char letter) {
  SetSortLetter(letter);
  // Choosing 'M' keeps the present order, so it only changes the letter and the title arrow and
  // does not mark the document changed.
  if (letter != 'M') {
    SetSortMode(false);
    // Read before sorting, so that a user on the blank row returns there instead of landing on a
    // record.
    const bool blank = OnBlankRow();
    int pos = CurrentPos();
    SortKeeping(pos);
    Rows().GoToRecord(blank ? GridRecordCount() : pos);
    FillVisibleRows();
  }
  Rows().SetSortColumn(SortColumn());
  if (letter != 'M') MarkChanged();
  Notify(Hooks.UpdateCommands);
}

void TEntryWindowModel::HeaderSort(int col) {
  const std::vector<TEntryColumn> columns = Columns();
  if (col < 0 || col >= static_cast<int>(columns.size()) || !columns[col].SortLetter) return;
  SortBy(columns[col].SortLetter);
}

void TEntryWindowModel::Move(int step) {
  // Manual order is set first, since a later sort by a column, as in Deactivate, would undo the
  // exchange.
  SetSortLetter('M');
  SetSortMode(false);
  Rows().SetSortColumn(-1);
  int pos = CurrentPos();
  const int other = pos + step;
  // Refuses the blank row and both ends: with 3 records, lowering record 3 would need position 4.
  if (pos > Count() || other < 1 || other > Count()) {
    Notify(Hooks.UpdateCommands);
    return;
  }
  Exchange(pos, other);
  Rows().GoToRecord(pos);
  FillVisibleRows();
  MarkChanged();
  Notify(Hooks.UpdateCommands);
  Notify(Hooks.ShowStatus);
}

void TEntryWindowModel::Raise() { Move(-1); }
void TEntryWindowModel::Lower() { Move(+1); }

}  // namespace tw
