/*
 * Backs the grid in which the names of the loaded Companies file are added, edited, deleted and
 * put in order. A window position leads through order table 2 to a record of the price table,
 * where the data itself lives. Adding and editing take a record from Dialog, store it, bring the
 * alphabetical table and the index of names up to date, and leave the Portfolio's share of the
 * work in matching_ for AfterChange to run. Both also set resortDue_, because the window's own
 * order is sorted only later, by SortKeeping.
 */
#include "companies/CompNamesModel.h"

#include <utility>

#include "base/CurrentFile.h"
#include "base/FileKinds.h"
#include "base/Globals.h"
#include "base/MessageBox.h"
#include "base/NumberFormat.h"
#include "data/Companies.h"
#include "data/Portfolio.h"
#include "data/PriceDataList.h"
#include "portfolio/NameCodeLookup.h"
#include "services/GenSwitch.h"

namespace tw {

namespace {

// The loaded Portfolio follows a change of the Companies file it matches;
// nothing when matching files are off or the Portfolio cannot be made
// current (its loader has told the user why).
bool MatchedPortfolioLoaded() {
  // The setting is tested first, so no Portfolio is opened while matching is off.
  return TCurrentFiles::UseMatchingFiles() && GenSwitch().Files.OpenMatchingFile(fkCompanies);
}

// The Portfolio is marked modified even when it has no controller; only the refresh of its windows
// needs PortSwitch.
void PortfolioChanged() {
  GenSwitch().FileModified(fkPortfolio);
  if (GenSwitch().PortSwitch) GenSwitch().PortSwitch->RefreshEntryWindows();
}

}  // namespace

TCompNamesModel::TCompNamesModel(TCompanies& companies, TSelectedList& lists)
    : TEntryWindowModel(fkCompanies), companies_(companies) {
  // The list is captured by reference, so it has to outlive this model, as the companies do.
  CodeOfName = [&lists](const std::string& name) { return CurrentSourceCodeOfName(lists, name); };
}

TDatePrices& TCompNamesModel::Table() const { return *companies_.Prices; }

int TCompNamesModel::Count() const { return Table().NameCount; }
int TCompNamesModel::Capacity() const { return kMaxNames; }

std::vector<TEntryColumn> TCompNamesModel::Columns() const {
  return {{"Name", 24, 'L', 'A', ""}, {"Code", 10, 'L', 'C', ""}, {"Price range", 23, 'L', 0, ""}};
}

// Gives 0 for the blank row after the names as well as for positions below 1, so callers can pass
// a cursor position unchecked.
int TCompNamesModel::RecordAt(int pos) const {
  return pos >= 1 && pos <= Count() ? Table().Order[kOrder][pos] : 0;
}

TEntryCells TCompNamesModel::RowCells(int pos) const {
  const TDatePricesName& record = Table().Names[RecordAt(pos)];
  std::string range;
  RangeChoiceText(record.PriceExponent, range);
  return {record.Name, record.Code.empty() ? "-" : record.Code, range};
}

char TCompNamesModel::SortLetter() const { return Table().SortLetter; }
void TCompNamesModel::SetSortLetter(char letter) { Table().SortLetter = letter; }

// SortNameOrder wants a position to carry along; no cursor follows table 1, so a throwaway is
// passed.
void TCompNamesModel::SortByName() {
  int none = 0;
  Table().SortNameOrder(1, none);
}

// Sorts table 1 and then the window's table, where pos is updated to follow its name. This is the
// step that settles resortDue_.
void TCompNamesModel::SortKeeping(int& pos) {
  SortByName();
  Table().SortNameOrder(kOrder, pos);
  resortDue_ = false;
}

void TCompNamesModel::Exchange(int& pos, int pos2) { Table().ExchangeOrder(kOrder, pos, pos2); }

TEntryWarning TCompNamesModel::FullWarning() const {
  return {"Companies File Full",
          "There is no room to enter more names in this file.\r\rThe maximum number is 500."};
}

bool TCompNamesModel::FileLocked() { return Current(fkCompanies).Locked; }

// Does nothing for a locked file or without a Companies controller. The index is sorted again
// after each name added.
void TCompNamesModel::IndexName(const TDatePricesName& record, double price,
                                const std::string& date) {
  TCompController* index = GenSwitch().CompSwitch;
  if (FileLocked() || index == nullptr) return;
  index->AddNameToIndex(Current(fkCompanies).Name, record.Name, record.Code, date, price);
  index->ResortNameIndex();
}

void TCompNamesModel::UnindexName(const std::string& name) {
  if (FileLocked()) return;
  const int entry = NamesIndex().IndexOfFileAndName(Current(fkCompanies).Name, name);
  if (entry >= 0) NamesIndex().DeleteRecord(entry);
}

bool TCompNamesModel::AddRecordAt(int pos) {
  TDatePricesName blank;
  TDatePrices::ClearName(blank);
  const std::optional<TDatePricesName> added = Dialog ? Dialog(imAdd, blank, 0) : std::nullopt;
  if (!added) return false;
  companies_.AddNameSlot(pos);
  // The new record is the last one whatever pos was: pos only places it in the order, and
  // NameCount already counts it here.
  TDatePricesName& record = Table().Names[Table().NameCount];
  record = *added;
  // A new name has no price yet, so it enters the index with 0 at the latest date.
  IndexName(record, 0, Table().ShiftedDateOfSlot(Table().DateCount, 0));
  SortByName();
  resortDue_ = true;
  // Name and code are captured as copies, so the deferred call does not depend on the record
  // staying where it is.
  matching_ = [name = record.Name, code = record.Code] {
    if (MatchedPortfolioLoaded() && Portfolio().AddSecurity(name, code)) PortfolioChanged();
  };
  return true;
}

bool TCompNamesModel::EditRecordAt(int pos) {
  const int n = RecordAt(pos);
  TDatePricesName& record = Table().Names[n];
  const std::optional<TDatePricesName> edited = Dialog ? Dialog(imEdit, record, n) : std::nullopt;
  if (!edited) return false;
  // record is a reference into the table and is overwritten below, so the old name and exponent
  // are saved first.
  const std::string oldName = record.Name;
  const int oldExponent = record.PriceExponent;
  // The index entry is found by the old name, so it goes before the edited record replaces it.
  UnindexName(oldName);
  record = *edited;
  // The dialog has warned of the prices the new range cannot hold.
  Table().ReencodePrices(n, oldExponent, record.PriceExponent);
  SortByName();
  resortDue_ = true;
  const int latest = Table().DateCount;
  // Read after the prices were re-encoded, so the index gets the latest price as the new range
  // holds it.
  IndexName(record, Table().ValueAt(kSeriesClose, n, latest), Table().ShiftedDateOfSlot(latest, 0));
  matching_ = [oldName, newName = record.Name] {
    // An edit of only the code or the range leaves the Portfolio alone, without even opening it.
    if (oldName == newName || !MatchedPortfolioLoaded()) return;
    if (Portfolio().RenameSecurity(oldName, newName)) PortfolioChanged();
  };
  return true;
}

// Without a matched Portfolio the deletion goes ahead unasked. Otherwise No deletes from this file
// only, while Yes opens the securities window and returns false like Cancel, since the deletion is
// then done there.
bool TCompNamesModel::MayDelete(int pos) {
  if (!MatchedPortfolioLoaded()) return true;
  const int answer = TaskMsgDlg(
      "Delete Name",
      "This Companies file is matched with the Portfolio file with the same name.\r\r"
      "To delete this name from both files you must delete it through the Portfolio file.\r\r"
      "Do you want to delete the name from both files?",
      false, MsgKind::Warning, mbYesNoCancel);
  if (answer == mrYes && OpenSecurities) OpenSecurities();
  return answer == mrNo;
}

// With no Dialog bound nothing is confirmed, so nothing is deleted.
bool TCompNamesModel::ConfirmDeleteAt(int pos) {
  const int n = RecordAt(pos);
  return Dialog && Dialog(imDelete, Table().Names[n], n).has_value();
}

void TCompNamesModel::DeleteRecordAt(int pos) {
  // The name is copied because the index entry is removed by name after the record itself has
  // gone.
  const std::string name = Table().Names[RecordAt(pos)].Name;
  companies_.DeleteNameAt(RecordAt(pos));
  UnindexName(name);
}

void TCompNamesModel::AfterChange() {
  // matching_ is emptied before the call runs, so the work is done once even if it leads back
  // here.
  if (matching_) std::exchange(matching_, nullptr)();
}

void TCompNamesModel::Deactivate() {
  ConfirmDelete = true;
  TEntryWindowModel::Deactivate();
}

void TCompNamesModel::ShowStatus() const {
  GenSwitch().ShowGridPosition(CurrentPos(), Count(), Capacity());
  const auto [name, code] = ActiveName();
  GenSwitch().SetCurrentSecurity(name, code, fkCompanies);
}

std::pair<std::string, std::string> TCompNamesModel::ActiveName() const {
  if (OnBlankRow()) return {};
  TEntryCells cells = RowCells(CurrentPos());
  return {cells[0], cells[1]};
}

int TCompNamesModel::PositionOf(const std::string& name, const std::string& code) const {
  for (int pos = 1; pos <= Count(); ++pos) {
    const TDatePricesName& record = Table().Names[RecordAt(pos)];
    if (code.empty() ? record.Name == name : record.Code == code) return pos;
  }
  return 1;
}

int TCompNamesModel::AddCodeNames() {
  SetSortMode(false);
  int filled = 0;
  // An unset CodeOfName ends the loop at once, and the file stays unchanged.
  for (int pos = 1; pos <= Count() && CodeOfName; ++pos) {
    TDatePricesName& record = Table().Names[RecordAt(pos)];
    if (!record.Code.empty()) continue;
    const std::string code = CodeOfName(record.Name).substr(0, kNameCodeChars);
    if (code.empty()) continue;
    record.Code = code;
    ++filled;
    // Each filled row is brought into view and the status updated, so the user can follow the
    // progress.
    Rows().GoToRecord(pos);
    FillVisibleRows();
    Notify(Hooks.ShowStatus);
  }
  if (filled == 0) return 0;
  MarkChanged();
  // One rebuild at the end covers all the codes filled, instead of an index update per name.
  if (GenSwitch().CompSwitch) GenSwitch().CompSwitch->BuildNameIndex();
  return filled;
}

void TCompNamesModel::RememberFile() const {
  NamesWindowFile = Current(fkCompanies).Name.substr(0, kNameChars);
}

}  // namespace tw
