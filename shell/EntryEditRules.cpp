/*
 * Decides which rows of an entry window's Edit menu are enabled and ticked. EntryEditFacts first
 * takes a snapshot of the model, to which the window may add its own calls and switches. The row
 * functions then turn a command id into an entry call through the command table and judge it by
 * those facts alone. The facts must be taken anew when the highlighted row or the sort order
 * changes.
 */
#include "shell/EntryEditRules.h"

#include <algorithm>
#include <variant>

#include "shell/CommandTable.h"

namespace tw {

namespace {

bool Holds(const std::vector<TEntryCall>& calls, TEntryCall call) {
  return std::find(calls.begin(), calls.end(), call) != calls.end();
}

std::string SortColumns(const TEntryWindowModel& model) {
  std::string letters;
  for (const TEntryColumn& column : model.Columns())
    if (column.SortLetter) letters += column.SortLetter;
  return letters;
}

}  // namespace

TEntryEditFacts EntryEditFacts(const TEntryWindowModel& model, TEditMenu menu) {
  TEntryEditFacts facts;
  facts.States = model.States();
  facts.Edits = model.Edits();
  facts.SortLetter = model.SortLetter();
  facts.ConfirmDelete = model.ConfirmDelete;
  switch (menu) {
    case TEditMenu::Transactions:
      // Also while the window is too narrow for the Reference column.
      facts.Sorts = "ADR";
      facts.Own = {TEntryCall::TotalCosts};
      break;
    case TEditMenu::CompNames:
      facts.Sorts = "AC";
      // Only this menu ties its submenu to the window's state; the others keep the default,
      // enabled.
      facts.SortSubmenu = facts.States.Sort;
      facts.Own = {TEntryCall::AddCodeNames};
      break;
    case TEditMenu::CompPrices:
      facts.Sorts = "AC";
      break;
    case TEditMenu::Standard:
    case TEditMenu::BankTransactions:
      facts.Sorts = SortColumns(model);
      break;
  }
  return facts;
}

char SortLetterOf(TEntryCall call) {
  switch (call) {
    case TEntryCall::SortByName:
      return 'A';
    case TEntryCall::SortByDate:
      return 'D';
    case TEntryCall::SortByReference:
      return 'R';
    case TEntryCall::SortByCode:
      return 'C';
    case TEntryCall::SortManually:
      return 'M';
    default:
      return 0;
  }
}

bool EntryEditEnabled(TEntryCall call, const TEntryEditFacts& facts) {
  switch (call) {
    case TEntryCall::Add:
    case TEntryCall::ConfirmDelete:
    case TEntryCall::SortManually:
      return true;
    case TEntryCall::Edit:
      // Edit needs both a window that edits records and a row that allows it. Delete asks only for
      // the row, so it can run where Edit cannot.
      return facts.Edits && facts.States.Edit;
    case TEntryCall::Delete:
      return facts.States.Edit;
    case TEntryCall::SortByName:
    case TEntryCall::SortByDate:
    case TEntryCall::SortByReference:
    case TEntryCall::SortByCode:
      return facts.Sorts.find(SortLetterOf(call)) != std::string::npos;
    case TEntryCall::RaiseEntry:
      return facts.States.Up;
    case TEntryCall::LowerEntry:
      return facts.States.Down;
    case TEntryCall::EditByItem:
      return false;  // rows change only through the item dialog
    default:
      // A call without a rule of its own stays disabled until the window lists it in Own, as the
      // Transactions facts do with TotalCosts.
      return Holds(facts.Own, call);
  }
}

bool EntryEditTicked(TEntryCall call, const TEntryEditFacts& facts) {
  if (call == TEntryCall::ConfirmDelete) return facts.ConfirmDelete;
  // With the sort letter 'D' only SortByDate is ticked. A letter of 0 means the call sorts
  // nothing, and the test falls through to the switches in On.
  if (const char letter = SortLetterOf(call)) return letter == facts.SortLetter;
  return Holds(facts.On, call);
}

std::optional<TEntryCall> EntryCallOf(TCommandId id) {
  // The pointer is null when the row's call is of another type, which is how a submenu row ends up
  // with no entry call.
  const auto* call = std::get_if<TEntryCall>(&CommandRow(id).Call);
  return call ? std::optional<TEntryCall>(*call) : std::nullopt;
}

bool EditRowEnabled(TCommandId id, const TEntryEditFacts& facts) {
  if (const std::optional<TEntryCall> call = EntryCallOf(id)) return EntryEditEnabled(*call, facts);
  // Only rows without an entry call get here, and of these just the sort submenu can be disabled.
  return id != TCommandId::EditSort || facts.SortSubmenu;
}

bool EditRowTicked(TCommandId id, const TEntryEditFacts& facts) {
  const std::optional<TEntryCall> call = EntryCallOf(id);
  return call && EntryEditTicked(*call, facts);
}

const char* DeleteCaption(bool confirm) { return confirm ? "&Delete..." : "&Delete"; }

}  // namespace tw
