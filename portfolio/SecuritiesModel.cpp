/*
 * Shows and edits a Portfolio's securities by their position in the window, which the window's own
 * order table turns into a record number. Adding, editing and deleting first ask the Dialog
 * callback, then change the Portfolio and leave a follow-up for the matching Companies file in
 * matching_; AfterChange must be called afterwards to run it. Adds and edits do not sort but raise
 * resort flags, which Deactivate looks at for the other order tables. Methods that read a row need
 * a position from 1 to Count(), as the blank row has no record.
 */
#include "portfolio/SecuritiesModel.h"

#include <utility>

#include "data/Portfolio.h"
#include "portfolio/MatchingNames.h"
#include "portfolio/NameCodeLookup.h"
#include "services/GenSwitch.h"

namespace tw {

TSecuritiesModel::TSecuritiesModel(TPortfolio& portfolio, TSelectedList& lists)
    : TEntryWindowModel(1), portfolio_(portfolio) {
  // The function keeps a reference to lists, so the download list must outlive this model, as the
  // Portfolio must.
  CodeOfName = [&lists](const std::string& name) { return CurrentSourceCodeOfName(lists, name); };
}

int TSecuritiesModel::Count() const { return portfolio_.Securities.Count(); }
int TSecuritiesModel::Capacity() const { return TSecurities::kCapacity; }

std::vector<TEntryColumn> TSecuritiesModel::Columns() const {
  // The columns stand in the same order as the cells of RowCells; ActiveName also relies on name
  // and code being the first two.
  return {{"Name", 24, 'L', 'A', ""},
          {"Code", 10, 'L', 'C', ""},
          {"Type", 16, 'L', 0, ""},
          {"Buy in", 6, 'C', 0, ""}};
}

int TSecuritiesModel::RecordAt(int pos) const {
  return pos >= 1 && pos <= Count() ? portfolio_.Securities.Order(kOrder).At(pos) : 0;
}

TEntryCells TSecuritiesModel::RowCells(int pos) const {
  const TSecurityRec& security = portfolio_.Securities.Rec(RecordAt(pos));
  const TInstruments& types = portfolio_.Instruments;
  // A type number outside the list, such as 0, shows as an empty cell instead of being used to
  // read a type.
  const bool typeKnown = security.SecurityType >= 1 && security.SecurityType <= types.Count();
  return {security.Name, security.Code.empty() ? "-" : security.Code,
          typeKnown ? types.Rec(security.SecurityType).Name : std::string(),
          portfolio_.Currencies.SymbolOf(security.PriceUnit)};
}

char TSecuritiesModel::SortLetter() const { return portfolio_.Securities.SortState(kOrder).Letter; }

void TSecuritiesModel::SetSortLetter(char letter) {
  portfolio_.Securities.SortState(kOrder).Letter = letter;
}

void TSecuritiesModel::SortKeeping(int& pos) { portfolio_.Securities.SortOrder(kOrder, pos); }

void TSecuritiesModel::Exchange(int& pos, int pos2) {
  portfolio_.Securities.ExchangeOrder(kOrder, pos, pos2);
}

bool TSecuritiesModel::ResortDue() const {
  return portfolio_.Securities.SortState(kOrder).ResortNeeded;
}

void TSecuritiesModel::SetResortFlags() {
  // Table 1 gets no flag here: Deactivate sorts it when either of these two is raised.
  portfolio_.Securities.SortState(2).ResortNeeded = true;
  portfolio_.Securities.SortState(kOrder).ResortNeeded = true;
}

TEntryWarning TSecuritiesModel::FullWarning() const {
  return {"Portfolio File Full",
          "There is no room to enter more securities in this file.\r\r"
          "The maximum number is 500.\r\r"
          "You may need to delete some old securities that have been"
          " sold or start another Portfolio."};
}

bool TSecuritiesModel::AddRecordAt(int pos) {
  TSecurityRec blank;
  ClearSecurityRecord(blank);
  // Without a Dialog this counts as a cancel: nothing is inserted and no follow-up is left.
  const std::optional<TSecurityRec> added = Dialog ? Dialog(imAdd, blank) : std::nullopt;
  if (!added) return false;
  portfolio_.Securities.InsertSecurity(pos);
  // Relies on InsertSecurity putting the new record last, whatever row it is shown in: with 12
  // securities before, pos 4 still means record 13.
  portfolio_.Securities.Rec(Count()) = *added;
  SetResortFlags();
  // Name and code are captured as copies, so the follow-up does not depend on the record staying
  // where it is.
  matching_ = [name = added->Name, code = added->Code] { AddMatchingName(name, code); };
  return true;
}

bool TSecuritiesModel::EditRecordAt(int pos) {
  TSecurityRec& security = portfolio_.Securities.Rec(RecordAt(pos));
  const std::optional<TSecurityRec> edited = Dialog ? Dialog(imEdit, security) : std::nullopt;
  if (!edited) return false;
  // Copied before the record is overwritten, since security refers to the stored record and the
  // rename needs both names.
  const std::string oldName = security.Name;
  security = *edited;
  SetResortFlags();
  matching_ = [oldName, newName = edited->Name] { RenameMatchingName(oldName, newName); };
  return true;
}

bool TSecuritiesModel::ConfirmDeleteAt(int pos) {
  // Only whether the dialog returned a record matters, not what is in it; with no Dialog the
  // delete is refused.
  return Dialog && Dialog(imDelete, portfolio_.Securities.Rec(RecordAt(pos))).has_value();
}

void TSecuritiesModel::DeleteRecordAt(int pos) {
  const int record = RecordAt(pos);
  // The name is copied first, because after the delete this record number no longer stands for the
  // security.
  const std::string name = portfolio_.Securities.Rec(record).Name;
  portfolio_.DeleteSecurity(record);
  matching_ = [name] { DeleteMatchingName(name); };
}

void TSecuritiesModel::AfterChange() {
  // matching_ is emptied before the call, so each follow-up runs once and a second AfterChange
  // without a new change does nothing.
  if (matching_) std::exchange(matching_, nullptr)();
}

void TSecuritiesModel::Deactivate() {
  ConfirmDelete = true;
  TSecurities& securities = portfolio_.Securities;
  // SortOrder asks for a position to keep; no row is followed here, so this one is thrown away.
  int pos = 1;
  if (securities.SortState(2).ResortNeeded || securities.SortState(kOrder).ResortNeeded)
    securities.SortOrder(1, pos);
  if (securities.SortState(2).ResortNeeded) securities.SortOrder(2, pos);
  TEntryWindowModel::Deactivate();
}

void TSecuritiesModel::ShowStatus() const {
  GenSwitch().ShowGridPosition(CurrentPos(), Count(), Capacity());
  // The blank row has no record to count for; the active security is then set to an empty name and
  // code below.
  if (!OnBlankRow()) {
    // The record keeps no count of its dividends; the list is counted.
    const int record = RecordAt(CurrentPos());
    GenSwitch().ShowGridPosition2(portfolio_.Securities.Rec(record).TransactionCount,
                                  portfolio_.Dividends.CountForSecurity(record), -9999);
  }
  const auto [name, code] = ActiveName();
  GenSwitch().SetCurrentSecurity(name, code, 1);
}

std::pair<std::string, std::string> TSecuritiesModel::ActiveName() const {
  if (OnBlankRow()) return {};
  TEntryCells cells = RowCells(CurrentPos());
  return {cells[0], cells[1]};
}

int TSecuritiesModel::PositionOf(const std::string& name, const std::string& code) const {
  for (int pos = 1; pos <= Count(); ++pos) {
    const TSecurityRec& security = portfolio_.Securities.Rec(RecordAt(pos));
    // A given code decides alone: if no security has it, the name is not tried and the result is
    // 1.
    if (code.empty() ? security.Name == name : security.Code == code) return pos;
  }
  return 1;
}

int TSecuritiesModel::AddCodeNames() {
  int filled = 0;
  // With CodeOfName unset the loop ends at once and 0 is returned.
  for (int pos = 1; pos <= Count() && CodeOfName; ++pos) {
    TSecurityRec& security = portfolio_.Securities.Rec(RecordAt(pos));
    if (!security.Code.empty()) continue;
    // Cut before the test and the store, so a longer code from the list still fits the field.
    const std::string code = CodeOfName(security.Name).substr(0, TSecurityRec::kCodeChars);
    if (code.empty()) continue;
    security.Code = code;
    ++filled;
    // The window moves to each row as it is filled, so the user sees the new code; the Portfolio
    // is marked changed once, after the loop.
    Rows().GoToRecord(pos);
    FillVisibleRows();
    Notify(Hooks.ShowStatus);
  }
  if (filled > 0) MarkChanged();
  return filled;
}

}  // namespace tw
