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

TEntryColumn TextColumn(const char* title, int chars, char sortLetter) {
  return {std::string(), chars, 'L', sortLetter, title};
}

TEntryColumn ValueColumn(const char* title) { return {std::string(), kValueChars, 'R', 0, title}; }

// A value the entry has not for its day shows blank.
std::string PriceText(double value) {
  return IsListValue(value) ? TrimTrailingZeros(FormatReal(0, kPriceDecimals, value)) : "";
}

std::string VolumeText(double value) { return IsListValue(value) ? FormatReal(0, 0, value) : ""; }

}  // namespace

void TEnterMasterModel::SetSource(int n) {
  source_ = n;
  services_.Selected.Select(n);
  list_.SelectSource(n);
}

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

TEntryColumn TEnterMasterModel::PriceColumn() {
  const std::string date = list_.GetListDate();
  TEntryColumn column = ValueColumn(SourceRecord().DataFeed == dfOCHLV ? "Close" : "Price");
  if (!date.empty()) column.Title = "[" + date + "]";
  return column;
}

std::vector<TEntryColumn> TEnterMasterModel::Columns() {
  std::vector<TEntryColumn> columns = {TextColumn("Code", kCodeChars, 'F'),
                                       TextColumn("Name", kNameChars, 'A')};
  switch (SourceRecord().DataFeed) {
    case dfOCHLV:
      columns.push_back(ValueColumn("Open"));
      columns.push_back(PriceColumn());
      columns.push_back(ValueColumn("High"));
      columns.push_back(ValueColumn("Low"));
      columns.push_back(ValueColumn("Volume"));
      break;
    case dfCloseVolume:
      columns.push_back(PriceColumn());
      columns.push_back(ValueColumn("Volume"));
      break;
    default:
      columns.push_back(PriceColumn());
      break;
  }
  return columns;
}

TEntryCells TEnterMasterModel::RowCells(int n) {
  TDownloadRec entry;
  list_.GetRecord(n, entry);
  return CellsOf(entry);
}

TEntryCells TEnterMasterModel::CellsOf(const TDownloadRec& entry) const {
  TEntryCells cells = {entry.Code, entry.Name};
  switch (SourceRecord().DataFeed) {
    case dfOCHLV:
      for (double value : {entry.Open, entry.Price, entry.High, entry.Low})
        cells.push_back(PriceText(value));
      cells.push_back(VolumeText(entry.Volume));
      break;
    case dfCloseVolume:
      cells.push_back(PriceText(entry.Price));
      cells.push_back(VolumeText(entry.Volume));
      break;
    default:
      cells.push_back(PriceText(entry.Price));
      break;
  }
  return cells;
}

void TEnterMasterModel::LayOut() { Rows().SetRecordCount(GridRecordCount()); }

void TEnterMasterModel::FillRow(int row, const TEntryCells& cells) {
  for (std::size_t col = 0; col < cells.size(); ++col)
    Rows().SetCellText(static_cast<int>(col), row, cells[col]);
}

// The rows' entries are read together: a long command shows them at each
// step of its progress.
void TEnterMasterModel::ReloadRows() {
  TEntryRows& rows = Rows();
  const int first = rows.TopOffset() + 1;
  const int last = std::min(Count(), rows.TopOffset() + rows.RowCount() - rows.HeaderRows());
  const std::vector<TDownloadRec> entries =
      last >= first ? list_.GetRecords(first, last) : std::vector<TDownloadRec>();
  const TEntryCells blank(Columns().size());
  for (int row = rows.HeaderRows(); row < rows.RowCount(); ++row) {
    const std::size_t k = static_cast<std::size_t>(row - rows.HeaderRows());
    FillRow(row, k < entries.size() ? CellsOf(entries[k]) : blank);
  }
  ShowSortArrow();
}

void TEnterMasterModel::ShowSortArrow() {
  const char mode = list_.GetSortMode();
  Rows().SetSortColumn(mode == 'F' ? 0 : mode == 'A' ? 1 : -1);
}

void TEnterMasterModel::GoToRecord(int n) { Rows().GoToRecord(n); }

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

void TEnterMasterModel::RefreshPortfolioWindows() {
  if (!ReloadAll && services_.RefreshPortfolioWindows) services_.RefreshPortfolioWindows();
}

void TEnterMasterModel::RebuildNameIndex() {
  if (services_.RebuildNameIndex) services_.RebuildNameIndex();
}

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
  states.Edit = current >= 1 && current <= count;
  states.Prices = count >= 1;
  states.Sort = count >= 2;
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
  if (mode != 'M') ResortIfNeeded();
  ShowSortArrow();
  view_->ShowCommands();
}

void TEnterMasterModel::ToggleHeaderSort() {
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

void TEnterMasterModel::ResortIfNeeded() {
  if (list_.GetSortMode() == 'M') return;
  int current = OnEntry() ? CurrentRecord() : 0;
  const bool blank = !OnEntry();
  if (const TStatus status = list_.Sort(current, view_->SortGauge()); !status.ok())
    ReportFailure("Cannot Sort List", status);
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
    EndModes();
    priceEditing_ = true;
    if (!OnEntry()) GoToRecord(Count());
    LayOut();
    view_->SetCellEditing(true);
    ReloadRows();
  }
  view_->ShowCommands();
}

bool TEnterMasterModel::StorePrice(int n, int col, double value) {
  if (n < 1 || n > Count()) return false;
  TDownloadRec entry;
  list_.GetRecord(n, entry);
  double* field = nullptr;
  if (SourceRecord().DataFeed == dfOCHLV) {
    double* fields[] = {&entry.Open, &entry.Price, &entry.High, &entry.Low, &entry.Volume};
    if (col >= 2 && col <= 6) field = fields[col - 2];
  } else if (col == 2) {
    field = &entry.Price;
  } else if (col == 3 && SourceRecord().DataFeed == dfCloseVolume) {
    field = &entry.Volume;
  }
  if (!field || *field == value) return false;
  *field = value;
  list_.PutRecord(n, entry);
  PricesChanged = true;
  RefreshPortfolioWindows();
  return true;
}

void TEnterMasterModel::FindCode(const std::string& text) {
  const bool hadEntry = OnEntry();
  int n = hadEntry ? CurrentRecord() : 1;
  if (!list_.FindCodePrefix(text, n)) return;
  if (!hadEntry) EndModes();
  GoToRecord(n);
  ShowChange();
}

bool TEnterMasterModel::EnterDate(const std::string& text) {
  const std::string_view typed = TrimSpaces(text);
  if (typed.empty()) return false;
  const std::string date = ParseDateTextBeep(typed);
  if (date.empty()) return false;
  list_.SetListDate(date);
  view_->ShowHeader();
  GoToRecord(1);
  return true;
}

std::string TEnterMasterModel::DateBoxText() { return "  " + list_.GetListDate(); }

// --- Life cycle --------------------------------------------------------------

void TEnterMasterModel::LoadPriceDataList() {
  if (!PricesChanged) return;
  services_.Selected.Reload(source_);
  PricesChanged = false;
}

void TEnterMasterModel::TakePriceDataList(TPriceDataList&& prices) {
  services_.Selected.Take(source_, std::move(prices));
  PricesChanged = false;
}

void TEnterMasterModel::Deactivate() {
  EndModes();
  ConfirmDelete = true;
  Close();
}

void TEnterMasterModel::Close() {
  if (!list_.IsSorted()) ResortIfNeeded();
  LoadPriceDataList();
  list_.Close();
}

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
