/*
 * Runs the logic of the download list's grid: it turns entries into cells, works out which
 * commands are open, orders the list and stores what the user types. list_ holds the entries,
 * while shown_, shownFirst_ and shownDate_ keep what ReloadRows last read for the screen, so that
 * a price typed in the grid is compared with what the user saw. Commands that reorder the list
 * call EndModes first and redraw afterwards. Edits go through StoreEdit, which asks the user when
 * another run's change clashes. PricesChanged puts off reloading price data until
 * LoadPriceDataList, which Close also calls.
 */
#include "download/EnterMasterModel.h"

#include "base/DateParse.h"
#include "base/Globals.h"
#include "base/MessageBox.h"
#include "base/NumberFormat.h"
#include "base/TextHelpers.h"
#include "base/UiPort.h"
#include "controls/CheckProgress.h"
#include "data/DownloadListRecord.h"
#include "data/SelectedList.h"
#include "services/GenSwitch.h"

namespace tw {

namespace {

constexpr int kCodeChars = 10;
constexpr int kNameChars = 24;
constexpr int kValueChars = 13;
constexpr int kPriceDecimals = 3;

// The sort letters Columns passes, 'F' for codes and 'A' for names, are the modes that SortBy and
// ShowSortArrow use.
TEntryColumn TextColumn(const char* title, int chars, char sortLetter) {
  return {std::string(), chars, 'L', sortLetter, title};
}

TEntryColumn ValueColumn(const char* title) { return {std::string(), kValueChars, 'R', 0, title}; }

// A value the entry has not for its day shows blank.
std::string PriceText(double value) {
  return IsListValue(value) ? TrimTrailingZeros(FormatReal(0, kPriceDecimals, value)) : "";
}

std::string VolumeText(double value) { return IsListValue(value) ? FormatReal(0, 0, value) : ""; }

std::string CellText(const TDownloadRec& entry, TListEntryField field) {
  switch (field) {
    case TListEntryField::Code:
      return entry.Code;
    case TListEntryField::Name:
      return entry.Name;
    case TListEntryField::Volume:
      return VolumeText(entry.Volume);
    default:
      // Code and Name are dealt with above, so ListEntryValue is asked only for fields that hold a
      // number.
      return PriceText(entry.*ListEntryValue(field));
  }
}

}  // namespace

// The model, the selected list and list_ must name the same source, so all three are switched
// together.
void TEnterMasterModel::SetSource(int n) {
  source_ = n;
  services_.Selected.Select(n);
  list_.SelectSource(n);
}

// A number outside 1 to kCapacity gives slot 0, so callers get a valid reference even before a
// source is chosen.
const TMasterFile& TEnterMasterModel::SourceRecord() const {
  const bool bound = source_ >= 1 && source_ <= TMasterFiles::kCapacity;
  return MasterFiles.Sources[bound ? source_ : 0];
}

std::string TEnterMasterModel::Caption() const { return "Download List: " + SourceRecord().Name; }

void TEnterMasterModel::ShowList() {
  if (!list_.IsSorted()) ResortIfNeeded();
  LayOut();
  ReloadRows();
  view_->ShowContents();
  view_->ShowHeader();
  view_->ShowCommands();
}

// --- The grid ----------------------------------------------------------------

bool TEnterMasterModel::HasBlankRow() { return !priceEditing_ && Count() < kWindowLimit; }

// The order here fixes the column numbers: StorePrice turns a column back into a field by indexing
// this list, while HeaderSort and ShowSortArrow count on Code being 0 and Name being 1.
std::vector<TListEntryField> TEnterMasterModel::ShownFields() const {
  using F = TListEntryField;
  switch (SourceRecord().DataFeed) {
    case dfOCHLV:
      return {F::Code, F::Name, F::Open, F::Price, F::High, F::Low, F::Volume};
    case dfCloseVolume:
      return {F::Code, F::Name, F::Price, F::Volume};
    default:
      return {F::Code, F::Name, F::Price};
  }
}

const char* TEnterMasterModel::FieldTitle(TListEntryField field) const {
  switch (field) {
    case TListEntryField::Code:
      return "Code";
    case TListEntryField::Name:
      return "Name";
    case TListEntryField::Price:
      // With open, high and low beside it the price is called the close. KeepsTyped uses the same
      // titles in its question.
      return SourceRecord().DataFeed == dfOCHLV ? "Close" : "Price";
    case TListEntryField::Open:
      return "Open";
    case TListEntryField::High:
      return "High";
    case TListEntryField::Low:
      return "Low";
    case TListEntryField::Volume:
      // Volume leaves the switch for the last return, which also gives the function a result for
      // any other value.
      break;
  }
  return "Volume";
}

// Once the list has a date, the date in brackets replaces the title, which is why ReloadRows
// redraws the header when the date changes.
TEntryColumn TEnterMasterModel::PriceColumn() {
  const std::string date = list_.GetListDate();
  TEntryColumn column = ValueColumn(FieldTitle(TListEntryField::Price));
  if (!date.empty()) column.Title = "[" + date + "]";
  return column;
}

std::vector<TEntryColumn> TEnterMasterModel::Columns() {
  std::vector<TEntryColumn> columns;
  for (const TListEntryField field : ShownFields()) {
    const char* title = FieldTitle(field);
    switch (field) {
      case TListEntryField::Code:
        columns.push_back(TextColumn(title, kCodeChars, 'F'));
        break;
      case TListEntryField::Name:
        columns.push_back(TextColumn(title, kNameChars, 'A'));
        break;
      case TListEntryField::Price:
        columns.push_back(PriceColumn());
        break;
      default:
        columns.push_back(ValueColumn(title));
        break;
    }
  }
  return columns;
}

// Reads the entry from the list as it is now, not from the copies in shown_.
TEntryCells TEnterMasterModel::RowCells(int n) {
  TDownloadRec entry;
  list_.GetRecord(n, entry);
  return CellsOf(entry);
}

TEntryCells TEnterMasterModel::CellsOf(const TDownloadRec& entry) const {
  TEntryCells cells;
  for (const TListEntryField field : ShownFields()) cells.push_back(CellText(entry, field));
  return cells;
}

void TEnterMasterModel::LayOut() { Rows().SetRecordCount(GridRecordCount()); }

void TEnterMasterModel::FillRow(int row, const TEntryCells& cells) {
  for (std::size_t col = 0; col < cells.size(); ++col)
    Rows().SetCellText(static_cast<int>(col), row, cells[col]);
}

// The rows' entries are read together: a long command shows them at each
// step of its progress. The date is read before them: should another run
// take a day in between, a value typed over them is asked about rather
// than taken for the new day's.
void TEnterMasterModel::ReloadRows() {
  // The price title follows the list's date, whoever changed it.
  if (const std::string date = list_.GetListDate(); date != shownDate_) {
    // Kept for AsShown as well: it is the date under which the user saw the rows.
    shownDate_ = date;
    view_->ShowHeader();
  }
  TEntryRows& rows = Rows();
  // TopOffset counts the entries scrolled off above. With offset 20 and 11 rows, one of them a
  // header, the records shown are 21 to 30, or fewer if the list ends sooner.
  shownFirst_ = rows.TopOffset() + 1;
  const int last = std::min(Count(), rows.TopOffset() + rows.RowCount() - rows.HeaderRows());
  // For an empty list last is below shownFirst_, so shown_ becomes empty and the list is not asked
  // for a backward range.
  shown_ = last >= shownFirst_ ? list_.GetRecords(shownFirst_, last) : std::vector<TDownloadRec>();
  const TEntryCells blank(ShownFields().size());
  // Goes on past the last entry so that rows left over from a longer list, and the blank row, are
  // cleared.
  for (int row = rows.HeaderRows(); row < rows.RowCount(); ++row) {
    const std::size_t k = static_cast<std::size_t>(row - rows.HeaderRows());
    FillRow(row, k < shown_.size() ? CellsOf(shown_[k]) : blank);
  }
  ShowSortArrow();
}

// Costs one look at the date when nothing has changed; the rows are read again only when it
// differs from the one shown.
void TEnterMasterModel::FollowListDate() {
  if (list_.GetListDate() != shownDate_) ReloadRows();
}

// Gives the base an edit is compared with: the copy on screen with its date, or, for a record
// scrolled out of view, the list's present entry. With shownFirst_ at 21, record 23 is shown_[2].
TListEntryEdit TEnterMasterModel::AsShown(int n) {
  TListEntryEdit edit;
  if (const int k = n - shownFirst_; k >= 0 && k < static_cast<int>(shown_.size())) {
    edit.Shown = shown_[static_cast<std::size_t>(k)];
    edit.ShownDate = shownDate_;
  } else {
    edit.ShownDate = list_.GetListDate();
    list_.GetRecord(n, edit.Shown);
  }
  // Typed starts equal to Shown, so only the fields the caller then changes count as typed.
  edit.Typed = edit.Shown;
  return edit;
}

void TEnterMasterModel::ShowSortArrow() {
  const char mode = list_.GetSortMode();
  // Any other mode, such as 'M' for an order made by hand, shows no arrow.
  Rows().SetSortColumn(mode == 'F' ? 0 : mode == 'A' ? 1 : -1);
}

void TEnterMasterModel::GoToRecord(int n) { Rows().GoToRecord(n); }

// After the last entry the grid moves on to the blank row, ready for the next one: record 5 of 5
// becomes 6. When there is no blank row it stays on the entry.
void TEnterMasterModel::GoPastLast(int n) {
  const int count = Count();
  GoToRecord(n == count && HasBlankRow() ? count + 1 : n);
}

void TEnterMasterModel::ShowStatus() {
  TGenSwitch& gen = GenSwitch();
  gen.ShowGridPosition(CurrentRecord(), Count(), kWindowLimit);
  if (OnEntry()) {
    TDownloadRec entry;
    list_.GetRecord(CurrentRecord(), entry);
    gen.SetCurrentSecurity(entry.Name, entry.Code, 0);
  } else {
    gen.ClearStatusBar();
  }
}

// A full reload goes to the last entry. Otherwise the rows are laid out again only if their number
// has changed, which leaves the user's position alone.
void TEnterMasterModel::Refresh(bool reloadAll) {
  if (reloadAll) {
    LayOut();
    GoToRecord(Count());
  } else if (Rows().RecordCount() != GridRecordCount()) {
    LayOut();
  }
  ReloadRows();
  view_->ShowCommands();
}

// Does nothing while ReloadAll is set or when no callback was given.
void TEnterMasterModel::RefreshPortfolioWindows() {
  if (!ReloadAll && services_.RefreshPortfolioWindows) services_.RefreshPortfolioWindows();
}

void TEnterMasterModel::RebuildNameIndex() {
  if (services_.RebuildNameIndex) services_.RebuildNameIndex();
}

// Without a dialog service the result is the same as a cancelled dialog, and answer is left as it
// was.
bool TEnterMasterModel::AskName(const TNameDialogRequest& request, TNameDialogAnswer& answer) {
  return services_.Dialogs && services_.Dialogs->NameDialog(request, answer);
}

void TEnterMasterModel::ShowChange() {
  ReloadRows();
  RefreshPortfolioWindows();
  view_->ShowCommands();
}

TListCommandStates TEnterMasterModel::CommandStates() {
  const int count = Count();
  const int current = CurrentRecord();
  const int method = SourceRecord().Method;
  TListCommandStates states;
  states.Add = count < kWindowLimit;
  // The blank row is record count + 1, so this is false there.
  states.Edit = current >= 1 && current <= count;
  states.Prices = count >= 1;
  states.Sort = count >= 2;
  // Of 3 entries, record 1 can only go down and record 3 only up; the blank row, record 4, can do
  // neither.
  states.Up = current >= 2 && current <= count;
  states.Down = current >= 1 && current < count;
  states.ListCommands = count >= 1;
  states.UpdateListAndFilesShown = count >= 1;
  states.LoadPrices = method != dmIndependent;
  states.LoadNames = method != dmIndependent;
  states.CompleteUpdateShown = method != dmIndependent;
  states.CompleteBuildShown = method != dmIndependent;
  states.DownloadLogShown = method == dmInternet;
  states.CreateItem = count >= 1 ? "R&efresh list and files..." : "Cr&eate list and files...";
  states.CreateButton = count >= 1 ? "Refresh list/files" : "Create list/files";
  states.BuildItem = count >= 1 ? "&Complete rebuild" : "&Complete build";
  states.BuildButton = count >= 1 ? "Complete rebuild" : "Complete build";
  states.SortChecked = list_.GetSortMode();
  states.PricesChecked = priceEditing_;
  states.ConfirmDelete = ConfirmDelete;
  states.DeleteItem = ConfirmDelete ? "&Delete..." : "&Delete";
  states.DeleteImage = ConfirmDelete ? 2 : 3;
  return states;
}

// --- Order -------------------------------------------------------------------

void TEnterMasterModel::SortBy(char mode) {
  EndModes();
  list_.SetSortMode(mode);
  // Mode 'M' leaves the entries where they are and only stops later sorting.
  if (mode != 'M') ResortIfNeeded();
  ShowSortArrow();
  view_->ShowCommands();
}

void TEnterMasterModel::ToggleHeaderSort() {
  // Read before EndModes, which clears headerSort_; read afterwards, it would be off each time and
  // the command could never switch the buttons off.
  const bool on = !headerSort_;
  EndModes();
  headerSort_ = on;
  Rows().ShowSortButtons(on);
}

void TEnterMasterModel::HeaderSort(int col) {
  if (!headerSort_ || (col != 0 && col != 1)) return;
  SortBy(col == 0 ? 'F' : 'A');
}

void TEnterMasterModel::Move(int step) {
  EndModes();
  // Set before the exchange, because in a sorted mode the next sort would undo the move. It is set
  // even when the entry is at the end and cannot move.
  list_.SetSortMode('M');
  ShowSortArrow();
  int n = CurrentRecord();
  const int other = n + step;
  if (n >= 1 && n <= Count() && other >= 1 && other <= Count()) {
    if (const TStatus status = list_.ExchangeRecords(n, other); !status.ok())
      ReportFailure("Cannot Move Entry", status);
    GoToRecord(n);
    ReloadRows();
    RefreshPortfolioWindows();
  }
  view_->ShowCommands();
  ShowStatus();
}

void TEnterMasterModel::Raise() { Move(-1); }
void TEnterMasterModel::Lower() { Move(+1); }

// Sorts unless the order is the user's own. It keeps the user's place: current goes to Sort as 0
// when no entry is selected, and blank remembers that the grid has to return to its last row.
void TEnterMasterModel::ResortIfNeeded() {
  if (list_.GetSortMode() == 'M') return;
  int current = OnEntry() ? CurrentRecord() : 0;
  const bool blank = !OnEntry();
  if (const TStatus status = list_.Sort(current, view_->SortGauge()); !status.ok())
    ReportFailure("Cannot Sort List", status);
  // Reached after a failed sort too, so the grid still shows what the list holds.
  GoToRecord(blank ? GridRecordCount() : current);
  ReloadRows();
  RefreshPortfolioWindows();
}

// --- Prices in the grid, find, date ------------------------------------------

void TEnterMasterModel::EndModes() {
  if (headerSort_) {
    headerSort_ = false;
    Rows().ShowSortButtons(false);
  }
  if (priceEditing_) {
    // Cleared before LayOut because HasBlankRow depends on it: the blank row comes back when price
    // editing ends.
    priceEditing_ = false;
    view_->SetCellEditing(false);
    LayOut();
    ReloadRows();
  }
}

void TEnterMasterModel::TogglePriceEditing() {
  if (priceEditing_) {
    EndModes();
  } else if (Count() >= 1) {
    // priceEditing_ is still false here, so this only switches the header sort buttons off.
    EndModes();
    priceEditing_ = true;
    // The blank row goes away in this mode, so a user standing on it is moved to the last entry
    // before the rows are laid out again.
    if (!OnEntry()) GoToRecord(Count());
    LayOut();
    view_->SetCellEditing(true);
    ReloadRows();
  }
  view_->ShowCommands();
}

// True only when a new value was stored. A record or column out of range, a column without a
// number and a value equal to the one shown all give false and write nothing.
bool TEnterMasterModel::StorePrice(int n, int col, double value) {
  const std::vector<TListEntryField> fields = ShownFields();
  if (n < 1 || n > Count() || col < 0 || col >= static_cast<int>(fields.size())) return false;
  double TDownloadRec::*field = ListEntryValue(fields[static_cast<std::size_t>(col)]);
  // The value was typed over the one the row shows, for the date shown.
  TListEntryEdit edit = AsShown(n);
  if (!field || edit.Shown.*field == value) return false;
  edit.Typed.*field = value;
  const bool stored = StoreEdit(n, edit);
  // Done after a refusal as well, so that the cell goes back to the list's value.
  ReloadRows();
  if (!stored) return false;
  PricesChanged = true;
  RefreshPortfolioWindows();
  return true;
}

// Tries until the write is stored, fails or finds the entry gone. After a clash the edit is
// rebased on the list's present entry and written again, so a further change by another run in the
// meantime leads to a new question. The edit is taken by value, so the caller's copy does not
// change.
bool TEnterMasterModel::StoreEdit(int n, TListEntryEdit edit) {
  using Result = TListEntryWrite::Result;
  for (;;) {
    const TListEntryWrite written = list_.WriteEdit(n, edit);
    switch (written.Outcome) {
      case Result::Stored:
        return true;
      case Result::Failed:
        ReportFailure("Cannot Store Entry", written.Status);
        return false;
      case Result::Gone:
        Warn("Entry Not Stored", "The download list no longer holds the entry " + edit.Shown.Code +
                                     ": it was taken out while you changed it (by another run "
                                     "of the program, say). What you typed was not stored.");
        return false;
      case Result::Clashed:
        // If 1.00 was shown, 1.20 typed and the list now holds 1.10, Yes stores 1.20 and No keeps
        // 1.10. The user's other typed fields are stored either way.
        edit = RebaseListEntryEdit(edit, written.Now, written.NowDate, KeepsTyped(edit, written));
        // The entry may stand at another record by now, so the next try uses the one the list
        // reported.
        n = written.Record;
        break;
    }
  }
}

bool TEnterMasterModel::KeepsTyped(const TListEntryEdit& edit, const TListEntryWrite& written) {
  std::string text = "The entry " + edit.Shown.Code +
                     " was changed in the download list while you changed it (by another run of "
                     "the program, say).";
  // Named only when the day has changed, since the values typed were meant for the earlier one.
  if (written.NowDate != edit.ShownDate)
    text += " The list's date is now " + written.NowDate + "; it was " + edit.ShownDate + ".";
  text += "\r";
  for (const TListEntryField field : written.Clashes)
    text += "\r      " + std::string(FieldTitle(field)) + ": " + CellText(written.Now, field) +
            " in the list, " + CellText(edit.Typed, field) + " typed";
  text +=
      "\r\rDo you want to store what you typed over the list's values? No keeps the list's "
      "values and stores the rest of what you typed.";
  // Any answer other than Yes keeps the list's values.
  return TaskMsgDlg("Entry Changed", text, false, MsgKind::Confirmation, mbYesNo) == mrYes;
}

void TEnterMasterModel::FindCode(const std::string& text) {
  const bool hadEntry = OnEntry();
  // Goes in as the record to start from and comes back as the one found. From the blank row the
  // search starts at record 1.
  int n = hadEntry ? CurrentRecord() : 1;
  // When nothing matches, the position and the modes stay as they were.
  if (!list_.FindCodePrefix(text, n)) return;
  if (!hadEntry) EndModes();
  GoToRecord(n);
  ShowChange();
}

// False for blank text or text that is not a date; the list keeps its date then.
bool TEnterMasterModel::EnterDate(const std::string& text) {
  const std::string_view typed = TrimSpaces(text);
  if (typed.empty()) return false;
  const std::string date = ParseDateTextBeep(typed);
  if (date.empty()) return false;
  list_.SetListDate(date);
  GoToRecord(1);
  // Also redraws the header, since the date now differs from shownDate_.
  ReloadRows();
  return true;
}

std::string TEnterMasterModel::DateBoxText() { return "  " + list_.GetListDate(); }

// --- Life cycle --------------------------------------------------------------

void TEnterMasterModel::LoadPriceDataList() {
  if (!PricesChanged) return;
  services_.Selected.Reload(source_);
  PricesChanged = false;
}

// Takes over prices the caller has already built, so clearing the flag spares the reload that
// LoadPriceDataList would do.
void TEnterMasterModel::TakePriceDataList(TPriceDataList&& prices) {
  services_.Selected.Take(source_, std::move(prices));
  PricesChanged = false;
}

void TEnterMasterModel::Deactivate() {
  EndModes();
  // Switching the question off lasts only until the window is left.
  ConfirmDelete = true;
  Close();
}

// Sorting works on list_, so list_ is closed last, after any sort and price reload.
void TEnterMasterModel::Close() {
  if (!list_.IsSorted()) ResortIfNeeded();
  LoadPriceDataList();
  list_.Close();
}

// An unattended run has nobody to answer a dialog, so the text is kept as one line in LastFailure,
// without its heading. A later warning replaces an earlier one.
void TEnterMasterModel::Warn(const std::string& heading, const std::string& text) {
  if (Unattended) {
    LastFailure = OneLineText(text);
    return;
  }
  TaskMsgDlg(heading, text, false, MsgKind::Warning, mbOK);
}

void TEnterMasterModel::ReportFailure(const std::string& heading, const TStatus& status) {
  Warn(heading, "The download list " + list_.ListFileName() + " was not changed.\r\r" +
                    "Reason: " + status.Text() + ".");
}

}  // namespace tw
