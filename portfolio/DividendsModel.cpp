/*
 * Turns dividend records into grid columns and cells, and the window's add, edit and delete into a
 * call of Dialog followed by one on Posting. Grid positions start at 1 and serve directly as
 * record numbers, with no order table between. FitWidth sets Wide and ShowHolding, which Columns
 * and RowCells both read, so the two must add their optional columns in the same order. Posting
 * needs the old Bank entries remembered before a change: EditRecordAt does this itself, while
 * MayDelete does it for DeleteRecordAt.
 */
#include "portfolio/DividendsModel.h"

#include "base/FileKinds.h"
#include "base/NumberFormat.h"
#include "controls/DataGridCell.h"
#include "data/Portfolio.h"
#include "services/GenSwitch.h"

namespace tw {
namespace {

std::string Amount(double value) { return GridNumberText(value, 12, 2, true, true, false); }

std::string KindText(char kind) {
  if (kind == 'O') return " Ord";
  if (kind == 'C') return " Scr";
  return "?";
}

}  // namespace

TDividendsModel::TDividendsModel(TPortfolio& portfolio, TBankAccount& account,
                                 TBankPostingJournal& journal)
    : TEntryWindowModel(fkPortfolio), Posting(portfolio, account, journal), portfolio_(portfolio) {}

// The foreign-income limit is exclusive and the holding limits are inclusive. With foreign income
// shown, a width of 800 is wide (above 750) but has no holding column (below 821); with it off,
// the same 800 is not wide and does show the holding. A true result means that Columns and
// RowCells now answer with a different set of columns.
bool TDividendsModel::FitWidth(int clientWidth, bool showFid) {
  const bool wide = showFid && clientWidth > kWideWidth;
  const bool holding = clientWidth >= (showFid ? kHoldingWidthFid : kHoldingWidth);
  const bool changed = wide != Wide || holding != ShowHolding;
  Wide = wide;
  ShowHolding = holding;
  return changed;
}

int TDividendsModel::Count() const { return portfolio_.Dividends.Count(); }
int TDividendsModel::Capacity() const { return TDividends::kCapacity; }

std::vector<TEntryColumn> TDividendsModel::Columns() const {
  std::vector<TEntryColumn> columns = {{"Security", 24, 'L', 'A', ""},
                                       {"Date", 9, 'C', 'D', ""},
                                       {"Type", 4, 'L', 0, ""},
                                       {"Tax", 12, 'C', 0, ""},
                                       {"Net", 12, 'C', 0, ""}};
  if (Wide) {
    columns.push_back({"Tax [FID]", 12, 'C', 0, ""});
    columns.push_back({"Net [FID]", 12, 'R', 0, ""});
  }
  columns.push_back({"", 2, 'L', 0, ""});
  if (ShowHolding) columns.push_back({"Holding", 12, 'C', 0, ""});
  columns.push_back({"Reference", 16, 'L', 'R', ""});
  return columns;
}

// A position outside 1..Count() reads record 0, and a security number out of range gives an empty
// name, so neither is used as an index unchecked. The cells must match Columns one for one.
TEntryCells TDividendsModel::RowCells(int pos) const {
  const TDividendRec& d = portfolio_.Dividends.Rec(pos >= 1 && pos <= Count() ? pos : 0);
  const bool known = d.Security >= 1 && d.Security <= portfolio_.Securities.Count();
  const std::string name = known ? portfolio_.Securities.Rec(d.Security).Name : std::string();
  TEntryCells cells = {name, d.DateText, KindText(d.Kind), Amount(d.TaxCredit),
                       Amount(d.NetDividend)};
  if (Wide) {
    cells.push_back(Amount(d.ForeignTax));
    cells.push_back(Amount(d.ForeignNet));
  }
  // This cell belongs to the untitled column, which is there at every width, so it is added even
  // when empty; leaving it out would shift the holding and the reference one column to the left.
  cells.push_back(d.Equalisation > 0 ? "Q" : "");
  if (ShowHolding) cells.push_back(GridNumberText(d.NumberHeld, 12, 3, false, false, false));
  cells.push_back(d.Reference);
  return cells;
}

TEntryMarks TDividendsModel::RowMarks(int pos) const {
  const int security = portfolio_.Dividends.Rec(pos >= 1 && pos <= Count() ? pos : 0).Security;
  if (security < 1 || security > portfolio_.Securities.Count()) return {};
  const TSecurityRec& s = portfolio_.Securities.Rec(security);
  return {s.TargetMark, s.StopMark};
}

char TDividendsModel::SortLetter() const { return portfolio_.Dividends.Sort.Letter; }

void TDividendsModel::SetSortLetter(char letter) { portfolio_.Dividends.Sort.Letter = letter; }

// Clearing ResortNeeded after the sort stops ResortDue from asking again for a sort already done.
void TDividendsModel::SortKeeping(int& pos) {
  portfolio_.SortDividends(pos);
  portfolio_.Dividends.Sort.ResortNeeded = false;
}

void TDividendsModel::Exchange(int& pos, int pos2) {
  portfolio_.Dividends.ExchangeDividends(pos, pos2);
}

bool TDividendsModel::ResortDue() const { return portfolio_.Dividends.Sort.ResortNeeded; }

// Empty because Posting.FullForAdd tells the user itself when there is no room.
TEntryWarning TDividendsModel::FullWarning() const { return {}; }

bool TDividendsModel::FullForAdd() { return Posting.FullForAdd(); }

// Without a bound Dialog, or on Cancel, nothing is posted. Posting.Add may still refuse an entry
// after OK and return 0, so false does not always mean that the user cancelled.
bool TDividendsModel::AddRecordAt(int pos) {
  TDividendEntry blank;
  ClearDividendRecord(blank.Rec);
  const std::optional<TDividendEntry> added = Dialog ? Dialog(imAdd, blank) : std::nullopt;
  return added && Posting.Add(pos, *added) > 0;
}

// EntryOf is used instead of the bare record because a scrip dividend's new shares are kept only
// in its companion transaction. The Bank entries are remembered from the old record, before
// Posting.Edit overwrites it; remembered afterwards, they would describe the new amounts and the
// old entries could not be found.
bool TDividendsModel::EditRecordAt(int pos) {
  const TDividendEntry entry = Posting.EntryOf(pos);
  Posting.RememberBankEntries(entry.Rec);
  const std::optional<TDividendEntry> edited = Dialog ? Dialog(imEdit, entry) : std::nullopt;
  if (!edited) return false;
  Posting.Edit(pos, *edited);
  return true;
}

// Never refuses. It is here for its side effect: Posting.Delete removes the Bank entries
// remembered by this call, so it has to run before DeleteRecordAt.
bool TDividendsModel::MayDelete(int pos) {
  Posting.RememberBankEntries(portfolio_.Dividends.Rec(pos));
  return true;
}

// Only whether the dialog returned an entry counts; its contents are ignored. With no Dialog bound
// the answer is false.
bool TDividendsModel::ConfirmDeleteAt(int pos) {
  return Dialog && Dialog(imDelete, Posting.EntryOf(pos)).has_value();
}

void TDividendsModel::DeleteRecordAt(int pos) { Posting.Delete(pos); }

void TDividendsModel::ShowStatus() const {
  GenSwitch().ShowGridPosition(CurrentPos(), Count(), Capacity());
  const auto [name, code] = ActiveName();
  GenSwitch().SetCurrentSecurity(name, code, fkPortfolio);
}

// The blank row is tested first because it has no dividend record to look up.
std::pair<std::string, std::string> TDividendsModel::ActiveName() const {
  if (OnBlankRow()) return {};
  const int security = portfolio_.Dividends.Rec(CurrentPos()).Security;
  if (security < 1 || security > portfolio_.Securities.Count()) return {};
  const TSecurityRec& record = portfolio_.Securities.Rec(security);
  return {record.Name, record.Code};
}

std::string TDividendsModel::TotalHint() const {
  return "Edit value of total dividends received [currently " + portfolio_.Currencies.BaseSymbol() +
         FormatReal(0, 2, portfolio_.Dividends.OrdinaryTotal) + "]";
}

std::string TDividendsModel::ReportHint() const {
  return OnBlankRow() ? "Report of all dividends"
                      : "Report of all dividends for highlighted security";
}

// Sort mode is ended before the dialog opens, so it stays off even after Cancel. The value
// returned replaces the total and is not added to it. Unlike Dialog, `edit` is called without a
// test and must be bound.
bool TDividendsModel::EditTotalDividends(
    const std::function<std::optional<double>(const std::string& symbol, double total)>& edit) {
  SetSortMode(false);
  const std::optional<double> total =
      edit(portfolio_.Currencies.BaseSymbol(), portfolio_.Dividends.OrdinaryTotal);
  if (!total) return false;
  portfolio_.Dividends.OrdinaryTotal = *total;
  MarkChanged();
  Notify(Hooks.UpdateCommands);
  return true;
}

}  // namespace tw
