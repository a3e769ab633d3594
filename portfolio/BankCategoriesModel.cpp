/*
 * Shows a bank account's categories in an entry window. A row position leads through the sort
 * order to a record number, and transactions store that number, so sorting leaves them alone while
 * deleting must renumber them. Built-in categories can be neither edited nor deleted. MayDelete
 * has to pass before DeleteRecordAt, which does not look for transactions still using the
 * category.
 */
#include "portfolio/BankCategoriesModel.h"

#include <array>

#include "base/FileKinds.h"
#include "base/MessageBox.h"
#include "data/BankAccount.h"

namespace tw {

namespace {

constexpr int kReservedNameWarning = 7;
constexpr std::array<std::string_view, TBankCategories::kBuiltIn> kReservedCodes = {
    "Buy", "Sell", "Rgts", "PPay", "Divi", "Cap", "Wdwl", "Dep", "Int", "Trnf"};

}  // namespace

// Numbers below 1 count as reserved, which covers the 0 that RecordAt gives for a row without a
// record. The code must match exactly, letter case included.
bool IsReservedCategory(int number, std::string_view code) {
  if (number < 1) return true;
  for (std::string_view reserved : kReservedCodes)
    if (code == reserved) return true;
  return false;
}

TBankCategoriesModel::TBankCategoriesModel(TBankAccount& account)
    : TEntryWindowModel(fkBank), account_(account) {}

int TBankCategoriesModel::Count() const { return account_.Categories.Count(); }
int TBankCategoriesModel::Capacity() const { return TBankCategories::kCapacity; }

std::vector<TEntryColumn> TBankCategoriesModel::Columns() const {
  return {{"Name", 7, 'L', 'A', ""}, {"Description", 24, 'L', 0, ""}};
}

// Positions run from 1 to Count; outside that range the answer is 0, meaning no record.
int TBankCategoriesModel::RecordAt(int pos) const {
  return pos >= 1 && pos <= Count() ? account_.Categories.OrderAt(pos) : 0;
}

TEntryCells TBankCategoriesModel::RowCells(int pos) const {
  const TBankCategoryRec& category = account_.Categories.Rec(RecordAt(pos));
  return {category.Code, category.Name};
}

char TBankCategoriesModel::SortLetter() const { return account_.Categories.Sort.SortLetter; }

void TBankCategoriesModel::SetSortLetter(char letter) {
  account_.Categories.Sort.SortLetter = letter;
}

void TBankCategoriesModel::SortKeeping(int& pos) {
  account_.Categories.SortCategories(pos);
  account_.Categories.Sort.SortPending = false;
}

void TBankCategoriesModel::Exchange(int& pos, int pos2) {
  account_.Categories.ExchangeCategoryOrder(pos, pos2);
}

bool TBankCategoriesModel::ResortDue() const { return account_.Categories.Sort.SortPending; }

TEntryWarning TBankCategoriesModel::FullWarning() const {
  return {"Bank File Full",
          "There is no room to enter more categories in this file.\r\r"
          "The maximum number is 50."};
}

bool TBankCategoriesModel::AddRecordAt(int pos) {
  const std::optional<TBankCategoryRec> added = Dialog ? Dialog(imAdd, {}) : std::nullopt;
  if (!added) return false;
  TBankCategories& categories = account_.Categories;
  categories.InsertCategory(pos);
  // The new record goes to the highest number, whatever its row. Added at row 3 of 12 categories
  // it becomes number 13, so the numbers held by transactions stay valid.
  categories.Rec(categories.Count()) = *added;
  categories.Sort.SortPending = true;
  return true;
}

bool TBankCategoriesModel::RefuseReserved(int pos) const {
  const int number = RecordAt(pos);
  if (!IsReservedCategory(number, account_.Categories.Rec(number).Code)) return false;
  ShowStandardWarning(kReservedNameWarning);
  return true;
}

bool TBankCategoriesModel::EditRecordAt(int pos) {
  if (RefuseReserved(pos)) return false;
  TBankCategoryRec& category = account_.Categories.Rec(RecordAt(pos));
  const std::optional<TBankCategoryRec> edited = Dialog ? Dialog(imEdit, category) : std::nullopt;
  if (!edited) return false;
  category = *edited;
  account_.Categories.Sort.SortPending = true;
  return true;
}

bool TBankCategoriesModel::MayDelete(int pos) {
  if (RefuseReserved(pos)) return false;
  const int number = RecordAt(pos);
  const TBankTransactions& entries = account_.Transactions;
  // One transaction is enough to refuse. Deleting its category would leave it with a number that
  // then belongs to the next record.
  for (int n = 1; n <= entries.Count(); ++n) {
    if (entries.Rec(n).Category != number) continue;
    TaskMsgDlg("Transactions Entered",
               "There are transactions entered for this category.\r\r"
               "Cannot delete category until all transactions for this category are deleted.",
               false, MsgKind::Warning, mbOK);
    return false;
  }
  return true;
}

bool TBankCategoriesModel::ConfirmDeleteAt(int pos) {
  return Dialog && Dialog(imDelete, account_.Categories.Rec(RecordAt(pos))).has_value();
}

// The records above the category move down one number, so every entry
// carrying one of them follows it and keeps its category.
void TBankCategoriesModel::DeleteRecordAt(int pos) {
  // Fetched before the deletion, because afterwards pos no longer leads to this record.
  const int number = RecordAt(pos);
  account_.Categories.DeleteCategory(number);
  TBankTransactions& entries = account_.Transactions;
  // After number 12 is deleted, a transaction with 14 gets 13 and one with 11 keeps it.
  for (int n = 1; n <= entries.Count(); ++n)
    if (entries.Rec(n).Category > number) --entries.Rec(n).Category;
  // Called after the renumbering, with the number the category had, so the listener finds the
  // transactions already adjusted.
  if (CategoryDeleted) CategoryDeleted(number);
}

void TBankCategoriesModel::Deactivate() {
  // Leaving the window switches the confirmation flag back on, whatever it was set to during the
  // stay.
  ConfirmDelete = true;
  TEntryWindowModel::Deactivate();
}

}  // namespace tw
