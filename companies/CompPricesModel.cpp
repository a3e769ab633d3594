/*
 * Turns cursor moves and typed text into reads and writes of the price table. Rows lead to records
 * through RecordAt and columns to date slots through SlotOf, which also allows for a column opened
 * for a new date. Commit sends the text to EnterDate on the header row and to EnterPrice below it,
 * and a stored change ends in MarkChanged, which tells the rest of the program through Hooks.
 * Press only moves the cursor, so the cell's text has to be committed before it; its true result
 * is the caller's cue for ChainToNextFile.
 */
#include "companies/CompPricesModel.h"

#include <algorithm>
#include <cmath>

#include "base/CurrentFile.h"
#include "base/DateParse.h"
#include "base/FileKinds.h"
#include "base/Globals.h"
#include "base/MenuPaths.h"
#include "base/MessageBox.h"
#include "base/NumberFormat.h"
#include "base/Numbers.h"
#include "base/TextCompare.h"
#include "base/TextHelpers.h"
#include "base/UiPort.h"
#include "companies/HeldRounding.h"
#include "data/Companies.h"
#include "data/PriceDataList.h"
#include "services/GenSwitch.h"
#include "settings/OptOperation.h"

namespace tw {

namespace {

// The padding PriceText asks for in bold, in place of AlignProportional.
constexpr int kFixedPadding = 1;

// Cuts at the last dot only: "a.b.c" gives "a.b", and a name without a dot comes back whole.
std::string FileNameWithoutExtension(const std::string& name) {
  const std::size_t dot = name.rfind('.');
  return dot == std::string::npos ? name : name.substr(0, dot);
}

// A text of nothing but spaces counts in full.
int LeadingSpaces(const std::string& text) {
  const std::size_t first = text.find_first_not_of(' ');
  return static_cast<int>(first == std::string::npos ? text.size() : first);
}

}  // namespace

bool IsIndexFileName(std::string_view fileName) {
  return SameText(fileName, "rpi") || SameText(fileName, "cpi");
}

TCompPricesModel::TCompPricesModel(TCompanies& companies) : companies_(companies) {}

// --- How cells look -------------------------------------------------------

std::string TCompPricesModel::DateHeaderText(const std::string& date, int dpi, bool bold) {
  // Bold text is taken as 8/7 as wide, so fewer spaces give the same indent. At 96 dpi that is 6
  // spaces normally and 5 in bold (5.25 rounded); at 192 dpi it is 3.
  const double f = bold ? 8.0 / 7.0 : 1.0;
  const int spaces = static_cast<int>(std::lround(6.0 / (f * std::max(dpi, 1) / 96.0)));
  return std::string(static_cast<std::size_t>(std::max(spaces, 0)), ' ') + date;
}

std::string TCompPricesModel::PriceText(double x, int exponent, bool bold) {
  // An exponent of 2 gives two decimals in a width of 11; zero and negative exponents give whole
  // numbers in a width of 8.
  const int decimals = exponent > 0 ? exponent : 0;
  const int width = exponent > 0 ? exponent + 9 : 8;
  if (!bold) return FormatNumberAligned(width, decimals, true, AlignProportional, true, x);
  const std::string text = FormatNumberAligned(width, decimals, true, kFixedPadding, true, x);
  // Widens the indent by three quarters of the leading spaces, rounded down: 8 spaces become 14.
  return std::string(static_cast<std::size_t>(LeadingSpaces(text) * 3 / 4), ' ') + text;
}

// --- The table ------------------------------------------------------------

TDatePrices& TCompPricesModel::Table() const { return *companies_.Prices; }
int TCompPricesModel::NameCount() const { return Table().NameCount; }
int TCompPricesModel::DateCount() const { return Table().DateCount; }
// One more than the dates for the new-date column, and another while a column is opened.
int TCompPricesModel::ColumnCount() const { return DateCount() + 1 + (NewDateMode() ? 1 : 0); }

// Order table 2 is the one the names window shows too, so both windows list the names alike.
int TCompPricesModel::RecordAt(int row) const {
  return row >= 1 && row <= NameCount() ? Table().Order[2][row] : 0;
}

// With column 3 opened, columns 1 and 2 show slots 1 and 2, column 3 gives 0, and column 4 shows
// slot 3. Callers check for 1..DateCount() before they use the result as a date.
int TCompPricesModel::SlotOf(int column) const {
  if (!NewDateMode() || column < openedColumn_) return column;
  return column == openedColumn_ ? 0 : column - 1;
}

int TCompPricesModel::ColumnOfSlot(int slot) const {
  return NewDateMode() && slot >= openedColumn_ ? slot + 1 : slot;
}

bool TCompPricesModel::IsIndexFile() const { return IsIndexFileName(Current(fkCompanies).Name); }

std::string TCompPricesModel::DateOfSlot(int slot) const {
  return Table().ShiftedDateOfSlot(slot, 0);
}

// The slot that "+" counts from. For an opened column 3 it is slot 2, for the new-date column the
// latest date, and for column 1 it is 0, as there is nothing before it.
int TCompPricesModel::PreviousSlot(int column) const { return column > 1 ? SlotOf(column - 1) : 0; }

// --- Cells ----------------------------------------------------------------

std::string TCompPricesModel::NameText(int row) const {
  const int n = RecordAt(row);
  return n > 0 ? Table().Names[n].Name : std::string();
}

std::string TCompPricesModel::CodeText(int row) const {
  const int n = RecordAt(row);
  if (n == 0) return {};
  const std::string& code = Table().Names[n].Code;
  return code.empty() ? "-" : code;
}

std::string TCompPricesModel::HeaderText(int column) const {
  const int slot = SlotOf(column);
  // The opened column and the new-date column have no date yet, so their headers are empty.
  if (slot < 1 || slot > DateCount()) return {};
  return DateHeaderText(DateOfSlot(slot), ScreenDpi, BoldFont);
}

std::string TCompPricesModel::PriceCell(int row, int column) const {
  const int n = RecordAt(row);
  const int slot = SlotOf(column);
  if (n == 0 || slot < 1 || slot > DateCount()) return {};
  return PriceText(Table().ValueAt(kSeriesClose, n, slot), Table().Names[n].PriceExponent,
                   BoldFont);
}

std::string TCompPricesModel::GridCell(int gridCol, int gridRow) const {
  const int row = gridRow == 0 ? 0 : top_ + gridRow;
  if (gridCol == 0) return gridRow == 0 ? "Name" : NameText(row);
  if (gridCol == 1) return gridRow == 0 ? "Code" : CodeText(row);
  // The first date column of the grid is gridCol 2: with an offset of 4 it shows column 5.
  const int column = columnOffset_ + gridCol - 1;
  return gridRow == 0 ? HeaderText(column) : PriceCell(row, column);
}

// --- The visible window ---------------------------------------------------

void TCompPricesModel::SetVisible(int nameRows, int dateColumns) {
  visibleRows_ = std::max(nameRows, 1);
  visibleColumns_ = std::max(dateColumns, 1);
  ScrollIntoView();
}

// The inner max keeps the upper bound from going below 0 when everything fits, as std::clamp
// needs. With 30 names and 10 visible rows, top_ ranges from 0 to 20.
void TCompPricesModel::ClampOffsets() {
  top_ = std::clamp(top_, 0, std::max(NameCount() - visibleRows_, 0));
  columnOffset_ = std::clamp(columnOffset_, 0, std::max(ColumnCount() - visibleColumns_, 0));
}

// Row r is visible when top_ < r <= top_ + visibleRows_, and columns work likewise. Going to row
// 15 with 10 rows visible from the top sets top_ to 5, showing rows 6 to 15. The header row is
// always on screen, so row 0 leaves top_ alone.
void TCompPricesModel::ScrollIntoView() {
  if (row_ >= 1) {
    if (row_ <= top_) top_ = row_ - 1;
    if (row_ > top_ + visibleRows_) top_ = row_ - visibleRows_;
  }
  if (column_ <= columnOffset_) columnOffset_ = column_ - 1;
  if (column_ > columnOffset_ + visibleColumns_) columnOffset_ = column_ - visibleColumns_;
  ClampOffsets();
}

void TCompPricesModel::ScrollNamesTo(int top) {
  top_ = top;
  ClampOffsets();
  // A cursor on the header row stays there; one on a name is pulled to the nearest visible row.
  if (row_ >= 1) row_ = std::clamp(row_, top_ + 1, std::min(top_ + visibleRows_, NameCount()));
}

void TCompPricesModel::ScrollDatesTo(int offset) {
  columnOffset_ = offset;
  ClampOffsets();
  // Goes through Select, so scrolling the opened column out of view also closes it.
  Select(row_, std::clamp(column_, columnOffset_ + 1,
                          std::min(columnOffset_ + visibleColumns_, ColumnCount())));
}

// --- The cursor -----------------------------------------------------------

void TCompPricesModel::LeaveNewDateMode() {
  if (!NewDateMode()) return;
  // Columns right of the opened one move left by one, and the cursor goes with its date.
  if (column_ > openedColumn_) --column_;
  openedColumn_ = 0;
  if (Hooks.LayOut) Hooks.LayOut();
  ScrollIntoView();
}

void TCompPricesModel::Select(int row, int column) {
  column = std::clamp(column, 1, ColumnCount());
  if (NewDateMode() && (column != openedColumn_ || row != 0)) {
    // The target is corrected while openedColumn_ still holds its value. With column 3 opened, a
    // click on column 5 selects column 4 once the opened one has gone, which is the same date.
    if (column > openedColumn_) --column;
    LeaveNewDateMode();
  }
  const int slot = SlotOf(column);
  // Without a date there can be no price cell, so the cursor goes to the header, whichever row was
  // asked for.
  row_ = slot < 1 || slot > DateCount() ? 0 : std::clamp(row, 0, NameCount());
  column_ = column;
  ScrollIntoView();
}

void TCompPricesModel::GoToNewestDates() {
  LeaveNewDateMode();
  row_ = 0;
  top_ = 0;
  column_ = ColumnCount();
  // May come out negative when all columns fit; ClampOffsets then makes it 0.
  columnOffset_ = ColumnCount() - visibleColumns_;
  ClampOffsets();
}

// --- Entering -------------------------------------------------------------

void TCompPricesModel::MarkChanged() {
  // Index files are only read, so they are never marked modified; nothing is reported while
  // ReloadAll is set either.
  if (IsIndexFile() || ReloadAll) return;
  // RefreshWindow is the fallback, used only when RefreshKind is unset.
  if (const auto& refresh = Hooks.RefreshKind ? Hooks.RefreshKind : Hooks.RefreshWindow) refresh();
  if (Hooks.FileModified) Hooks.FileModified(fkCompanies);
  if (Hooks.UpdateCaption) Hooks.UpdateCaption();
}

void TCompPricesModel::EnterDate(const std::string& typed) {
  if (row_ != 0) return;
  const std::string text = TrimTrailingSpaces(TrimLeadingSpaces(typed));
  const int slot = SlotOf(column_);
  // An empty text, or the date the header already shows, changes nothing and just closes an opened
  // column.
  if (IsIndexFile() || text.empty() ||
      (slot >= 1 && slot <= DateCount() && text == DateOfSlot(slot))) {
    LeaveNewDateMode();
    return;
  }
  std::string date;
  if (text == "+") {
    // A step of zero or less is explained to the user and leaves date empty, so the check below
    // ends the entry.
    if (MiscOper.DateStep <= 0)
      TaskMsgDlg("Date Step",
                 "Automatic date step is set to zero.\r\r"
                 "Go to " +
                     MenuPath(TMenuPlace::OperationMiscellaneous) + " to set the step size.",
                 false, MsgKind::Warning, mbOK);
    else
      date = Table().ShiftedDateOfSlot(PreviousSlot(column_), MiscOper.DateStep);
    if (date.empty() && MiscOper.DateStep > 0) Ui().Beep();
  } else {
    date = ParseDateTextBeep(text);
  }
  if (date.empty()) {
    LeaveNewDateMode();
    return;
  }
  // Asked before the table is touched, because afterwards the date is found either way.
  const bool existed = Table().SlotOfDate(date) > 0;
  int placed = slot;
  // An opened or new-date column finds the date or adds it; the header of an existing date changes
  // that date instead. Either call sets placed to the slot where the date ended up.
  if (NewDateMode() || slot > DateCount())
    Table().DateFindOrAdd(date, placed);
  else
    Table().ChangeSlotDate(date, placed);
  // With no column opened, columns and slots have the same numbers, so placed can serve as the
  // column below.
  openedColumn_ = 0;
  // No slot was given, so the cursor stays and nothing is marked as changed.
  if (placed < 1) {
    if (Hooks.LayOut) Hooks.LayOut();
    ScrollIntoView();
    return;
  }
  if (!existed && Hooks.LayOut) Hooks.LayOut();
  row_ = 0;
  column_ = placed;
  ScrollIntoView();
  if (!existed) MarkChanged();
}

// False means only that the price is too large. Text that is ignored, a cell that takes no price
// and a rounding the user declined all return true, so the caller can move on.
bool TCompPricesModel::EnterPrice(const std::string& text) {
  const int n = RecordAt(row_);
  const int slot = SlotOf(column_);
  if (n == 0 || slot < 1 || slot > DateCount() || IsIndexFile()) return true;
  bool valid = false;
  double x = ParseFraction(TrimTrailingSpaces(TrimLeadingSpaces(text)), valid);
  if (!valid) return true;
  TDatePrices& table = Table();
  const double old = table.ValueAt(kSeriesClose, n, slot);
  // A damaged price is stored again even when typed as it shows: typing it
  // again is how the refused save tells the user to mend it.
  const bool damaged = IsDamagedCode(table.ValueCodeAt(kSeriesClose, n, slot));
  if (x != old || damaged) {
    // The plan is made before anything is stored, so a refusal leaves the table as it was.
    const TDatePrices::TStorePlan plan = table.PlanStoreKeepingDecimals(n, x, slot);
    if (plan.Outcome == TDatePrices::TPriceStore::TooLarge) {
      // Only to tell the user, with the largest price the name takes.
      table.CheckRange(kSeriesClose, n, false, true, x);
      return false;
    }
    if (!StorePrice(n, x, slot, plan)) return true;
    // x is now the price as stored, which may equal the old one after all; then the file does not
    // count as changed.
    if (x != old || damaged) MarkChanged();
  }
  const double previous = table.ValueAt(kSeriesClose, n, slot - 1);
  // Bell is a percentage of the price one date earlier. With 10 and a previous price of 50, 56
  // beeps (600 > 500) and 55 does not. Without a previous price there is no bell.
  if (Interactive && MiscOper.Bell > 0 && previous > 0 &&
      std::abs(x - previous) * 100 > MiscOper.Bell * previous)
    Ui().Beep();
  // The index of names carries the price of the latest date only, so earlier dates leave it alone.
  if (slot == DateCount()) {
    TPriceDataList& index = NamesIndex();
    const int entry = index.IndexOfFileAndName(Current(fkCompanies).Name, table.Names[n].Name);
    if (entry >= 0) index.SetPriceAt(entry, x);
  }
  return true;
}

bool TCompPricesModel::StorePrice(int n, double& x, int slot, const TDatePrices::TStorePlan& plan) {
  TDatePrices& table = Table();
  if (plan.Outcome == TDatePrices::TPriceStore::NoPrice) {
    // 0, or less than any step the name takes: stored as it holds it.
    table.SetValue(kSeriesClose, n, x, slot);
  } else {
    // The question comes before the store, since storing would round other prices of this name;
    // declining leaves them and the cell untouched.
    if (plan.HeldRounded > 0 &&
        !AskStoreRounding(RoundingPricesOf(table, n, {slot, x}, DateOfSlot(slot), 1, plan.Exponent),
                          "No keeps the price the cell held."))
      return false;
    table.StoreKeepingDecimals(n, x, slot);
  }
  // Read back because the table may hold a rounded value; EnterPrice goes on with that one.
  x = table.ValueAt(kSeriesClose, n, slot);
  return true;
}

bool TCompPricesModel::Commit(const std::string& text) {
  if (row_ != 0) return EnterPrice(text);
  EnterDate(text);
  return true;
}

// --- Commands -------------------------------------------------------------

void TCompPricesModel::NextDate() {
  if (IsIndexFile() || DateCount() == 0) return;
  // From the new-date column "+" counts from the latest date; with a column already opened it
  // counts from the date before that column.
  if (!NewDateMode()) GoToNewestDates();
  EnterDate("+");
  // Ready for the first price. If no date was added, the column still has none and Select keeps
  // the cursor on the header.
  if (NameCount() > 0) Select(1, column_);
}

void TCompPricesModel::InsertDate() {
  // A second Insert takes the opened column back.
  if (NewDateMode()) {
    LeaveNewDateMode();
    return;
  }
  const int slot = SlotOf(column_);
  if (IsIndexFile() || slot < 1 || slot > DateCount()) return;
  row_ = 0;
  // The date under the cursor moves one column right: opening at column 3 shows slot 3 in column
  // 4.
  openedColumn_ = column_;
  if (Hooks.LayOut) Hooks.LayOut();
  ScrollIntoView();
}

// Works in stages: an opened column is only closed, and from a price the cursor only goes up to
// the header. A date is deleted just from its own header, so the user sees which one goes.
void TCompPricesModel::DeleteDate() {
  if (NewDateMode()) {
    LeaveNewDateMode();
    return;
  }
  if (row_ > 0) {
    row_ = 0;
    return;
  }
  const int slot = SlotOf(column_);
  if (IsIndexFile() || slot < 1 || slot > DateCount()) return;
  if (ConfirmDelete && !(Hooks.ConfirmDeleteDate && Hooks.ConfirmDeleteDate(DateOfSlot(slot))))
    return;
  Table().DeleteDate(slot);
  if (Hooks.LayOut) Hooks.LayOut();
  // Applied after the date has gone, when ColumnCount() is already one less.
  column_ = std::min(column_, ColumnCount());
  ScrollIntoView();
  MarkChanged();
}

void TCompPricesModel::DatesDeleted() {
  if (Hooks.LayOut) Hooks.LayOut();
  GoToNewestDates();
  MarkChanged();
}

char TCompPricesModel::SortLetter() const { return Table().SortLetter; }

int TCompPricesModel::SortColumn() const {
  switch (SortLetter()) {
    case 'A':
      return 0;
    case 'C':
      return 1;
    default:
      return -1;
  }
}

void TCompPricesModel::SortBy(char letter) {
  const char before = Table().SortLetter;
  Table().SortLetter = letter;
  // Manual order keeps the rows as they stand, so only a change of the letter itself is worth
  // marking.
  if (letter == 'M') {
    if (before != 'M') MarkChanged();
    return;
  }
  // SortNameOrder moves pos along with its name, so the cursor stays on the same name at its new
  // row; on the header row the result is not used.
  int pos = row_;
  Table().SortNameOrder(2, pos);
  if (row_ >= 1) row_ = pos;
  ScrollIntoView();
  MarkChanged();
}

// The step is -1 or +1: raising row 4 swaps it with row 3, and the cursor goes with the name. At
// either end, or from the header row, no rows are swapped.
void TCompPricesModel::MoveRows(int step) {
  Table().SortLetter = 'M';
  const int other = row_ + step;
  if (row_ < 1 || row_ > NameCount() || other < 1 || other > NameCount()) return;
  int pos = row_;
  Table().ExchangeOrder(2, pos, other);
  row_ = pos;
  ScrollIntoView();
  MarkChanged();
}

void TCompPricesModel::Raise() { MoveRows(-1); }
void TCompPricesModel::Lower() { MoveRows(+1); }

TCompPricesStates TCompPricesModel::States() const {
  TCompPricesStates states;
  // Sorting and moving names depend on the names alone, so they stay available for an index file.
  const bool index = IsIndexFile();
  const int slot = SlotOf(column_);
  states.NotIndex = !index;
  states.Next = DateCount() > 0 && !index;
  states.InsertDelete = slot >= 1 && slot <= DateCount() && !index;
  states.Sort = NameCount() > 1;
  states.Up = row_ > 1 && row_ <= NameCount();
  states.Down = row_ >= 1 && row_ < NameCount();
  states.NamesHeld = NameCount() > 0 && !index;
  return states;
}

// --- Keys -----------------------------------------------------------------

bool TCompPricesModel::Press(TKey key, bool ctrl) {
  const int last = NameCount();
  // On the last name, moving further down returns true before Select is called, so the cursor
  // stays put until the caller has dealt with the chain.
  const bool onLast = last > 0 && row_ == last;
  int row = row_;
  int column = column_;
  switch (key) {
    case kUp:
    case kDown:
      if (ctrl) {
        // Scrolls by one row; the cursor moves only if it would leave the window.
        ScrollNamesTo(top_ + (key == kUp ? -1 : 1));
        return false;
      }
      if (key == kDown && onLast) return true;
      row = key == kUp ? std::max(row - 1, 0) : std::min(row + 1, last);
      break;
    case kPageUp:
      if (ctrl)
        column = column != columnOffset_ + 1 ? columnOffset_ + 1 : column - visibleColumns_;
      else
        row = row != top_ + 1 ? top_ + 1 : row - visibleRows_;
      row = std::max(row, last > 0 ? 1 : 0);
      break;
    case kPageDown: {
      if (ctrl) {
        const int lastShown = std::min(columnOffset_ + visibleColumns_, ColumnCount());
        column = column != lastShown ? lastShown : column + visibleColumns_;
        break;
      }
      if (onLast) return true;
      const int lastShown = std::min(top_ + visibleRows_, last);
      // With 25 names and 10 rows visible, row 3 goes to 10, then 20, then 25; one more press asks
      // for the chain.
      row = std::min(row != lastShown ? lastShown : row + visibleRows_, last);
      break;
    }
    case kHome:
      row = std::min(1, last);
      if (ctrl) column = 1;
      break;
    case kEnd:
      if (!ctrl && onLast) return true;
      row = last;
      if (ctrl) column = std::max(DateCount(), 1);
      break;
    case kLeft:
      --column;
      break;
    case kRight:
      ++column;
      break;
    case kEnter:
      // With MoveDown off, Enter goes along the dates and never asks for the chain.
      if (!MoveDown) {
        ++column;
        break;
      }
      if (onLast) return true;
      row = std::min(row + 1, last);
      break;
  }
  // Columns may have run past either end above; Select clamps them.
  Select(row, column);
  return false;
}

// --- Chaining -------------------------------------------------------------

std::string TCompPricesModel::CurrentDate() const {
  const int slot = SlotOf(column_);
  if (slot >= 1 && slot <= DateCount()) return DateOfSlot(slot);
  return DateCount() > 0 ? DateOfSlot(DateCount()) : std::string();
}

bool TCompPricesModel::ChainToNextFile() {
  if (!Chain.Choose || !Chain.Save || !Chain.Load) return false;
  const TCurrentFile& file = Current(fkCompanies);
  // Copied now, because after the load the current file is the new one and this name becomes its
  // previous file.
  const std::string left = file.Name;
  const std::string date = CurrentDate();
  const std::optional<std::string> chosen = Chain.Choose(file.NextFile, date);
  if (!chosen) return false;
  const std::string next = FileNameWithoutExtension(*chosen);
  // The link is set before the test for saving, so the save can include it. It stays set even if
  // saving or loading fails afterwards.
  if (next != file.NextFile) {
    SetCurrentChain(fkCompanies, next, file.PreviousFile);
    if (!IsIndexFile()) GenSwitch().FileModified(fkCompanies);
  }
  if (!Current(fkCompanies).Saved && !Chain.Save()) return false;
  if (!Chain.Load(next)) return false;
  if (Current(fkCompanies).PreviousFile != left) {
    SetCurrentChain(fkCompanies, Current(fkCompanies).NextFile, left);
    // IsIndexFile now asks about the file just loaded, whose link back was changed.
    if (!IsIndexFile()) GenSwitch().FileModified(fkCompanies);
  }
  Reload(true);
  if (Hooks.LayOut) Hooks.LayOut();
  GoToNewestDates();
  // Reload has put the cursor on the new-date column, so the date is found there or added.
  if (!date.empty()) EnterDate(date);
  if (NameCount() > 0) Select(1, column_);
  return true;
}

// --- The controller's calls ----------------------------------------------

void TCompPricesModel::Reload(bool reloadAll) {
  if (reloadAll) {
    // Reset directly, not through LeaveNewDateMode, so the LayOut hook does not run from here.
    openedColumn_ = 0;
    GoToNewestDates();
    return;
  }
  // Names or dates may have gone, so the cursor is held within what is left.
  row_ = std::min(row_, NameCount());
  column_ = std::min(column_, ColumnCount());
  ClampOffsets();
}

void TCompPricesModel::Deactivate() {
  LeaveNewDateMode();
  ConfirmDelete = true;
}

void TCompPricesModel::SelectName(const std::string& name, const std::string& code) {
  int found = 0;
  for (int row = 1; row <= NameCount() && found == 0; ++row) {
    const TDatePricesName& record = Table().Names[RecordAt(row)];
    if (code.empty() ? record.Name == name : record.Code == code) found = row;
  }
  // An unknown name leaves the cursor and the scrolling as they were.
  if (found == 0) return;
  GoToNewestDates();
  row_ = found;
  column_ = std::max(DateCount(), 1);
  // Row 20 gives a top of 14, so it shows as the sixth row. The check below covers windows of
  // fewer than six rows: with four visible, top_ becomes 16.
  top_ = found - 6;
  ClampOffsets();
  if (row_ > top_ + visibleRows_) top_ = row_ - visibleRows_;
  ClampOffsets();
}

void TCompPricesModel::ShowStatus() const {
  // On the header row the active security is cleared, so no earlier name lingers.
  if (row_ >= 1)
    GenSwitch().SetCurrentSecurity(NameText(row_), CodeText(row_), fkCompanies);
  else
    GenSwitch().SetCurrentSecurity(std::string(), std::string(), fkCompanies);
  GenSwitch().ShowGridPosition(row_, NameCount(), kMaxNames);
  GenSwitch().ShowGridPosition2(column_, DateCount(), kMaxDates);
}

}  // namespace tw
