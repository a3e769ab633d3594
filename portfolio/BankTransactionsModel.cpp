/*
 * Serves the bank transactions window: it supplies rows and balances from the account and applies
 * the answers of the entry dialog to it. Balance is the stored figure, adjusted with each change,
 * and earlier balances and the opening balance are worked back from it. Adding a transfer does not
 * post the other side at once; AddRecordAt leaves the posting in transfer_ and AfterChange runs
 * it.
 */
#include "portfolio/BankTransactionsModel.h"

#include <cmath>

#include "base/CurrentFile.h"
#include "base/DateSerial.h"
#include "base/MessageBox.h"
#include "base/NumberFormat.h"
#include "base/Numbers.h"
#include "base/TextCompare.h"
#include "data/BankAccount.h"
#include "data/BankPosting.h"
#include "data/NamedFiles.h"
#include "services/GenSwitch.h"

namespace tw {

namespace {

std::string Money(double x) { return FormatReal(1, 2, x); }

std::string PostFailureReason(const TBankPostOutcome& outcome) {
  // PostTransfer sets this result itself without trying to post, so there is no status to quote.
  if (outcome.Result == TBankPostResult::OpenFile)
    return "It is the Bank file open here; a transfer needs another Bank file.";
  return outcome.Status.Sentence();
}

}  // namespace

bool NamesOpenBankFile(std::string_view name) {
  const TCurrentFile& open = Current(fkBank);
  // With no Bank file loaded no name matches. Otherwise either the name without regard to case or
  // IsOpenFile is enough.
  return open.Loaded && (SameText(name, open.Name) || IsOpenFile(fkBank, name));
}

std::string BalanceAfterText(const TBankTransactions& transactions, int pos) {
  // Works back from the final balance by taking off the entries after pos. With a balance of 100
  // and later amounts of 30 and -10 the result is 80. A pos of 0 or less gives the balance before
  // the first entry.
  double balance = transactions.Balance;
  for (int n = std::max(pos, 0) + 1; n <= transactions.Count(); ++n)
    balance -= transactions.Rec(n).Amount;
  // The minus goes in front of the currency symbol, so the amount itself is formatted without a
  // sign.
  return (balance < 0 ? "-" : "") + transactions.CurrencySymbol + Money(std::fabs(balance));
}

TAccountBalances AccountBalances(const TBankTransactions& transactions) {
  TAccountBalances b;
  for (int n = 1; n <= transactions.Count(); ++n) {
    const double amount = transactions.Rec(n).Amount;
    if (amount > 0)
      b.Receipts += amount;
    else
      b.Payments -= amount;
  }
  // Sums of many amounts carry float dust that would show as "0.00-".
  b.Receipts = RoundMoney(b.Receipts);
  b.Payments = RoundMoney(b.Payments);
  b.Current = transactions.Balance;
  // Rearranged from opening + receipts - payments = current: payments 120, current 500 and
  // receipts 300 give an opening balance of 320.
  b.Opening = RoundMoney(b.Payments + b.Current - b.Receipts) + 0.0;  // no "-0.00"
  return b;
}

TBankTransactionsModel::TBankTransactionsModel(TBankAccount& account)
    : TEntryWindowModel(fkBank), account_(account) {}

int TBankTransactionsModel::Count() const { return account_.Transactions.Count(); }
int TBankTransactionsModel::Capacity() const { return TBankTransactions::kCapacity; }

std::vector<TEntryColumn> TBankTransactionsModel::Columns() const {
  return {{"Category", 7, 'L', 0, ""},  {"Description", 24, 'L', 'A', ""},
          {"Date", 9, 'L', 'D', ""},    {"Debit  ", 13, 'R', 0, ""},
          {"Credit  ", 13, 'R', 0, ""}, {"Reference", 16, 'L', 'R', ""}};
}

// The sign decides the column: -12.5 shows as 12.50 under Debit, while 0 shows as 0.00 under
// Credit.
TEntryCells TBankTransactionsModel::RowCells(int pos) const {
  const TBankTransactionRec& entry = account_.Transactions.Rec(pos);
  const std::string code = account_.Categories.Rec(entry.Category).Code.substr(0, 4);
  return {code,
          entry.Description,
          entry.Date,
          entry.Amount < 0 ? Money(-entry.Amount) : std::string(),
          entry.Amount >= 0 ? Money(entry.Amount) : std::string(),
          entry.Reference};
}

char TBankTransactionsModel::SortLetter() const { return account_.Transactions.Sort.SortLetter; }

void TBankTransactionsModel::SetSortLetter(char letter) {
  account_.Transactions.Sort.SortLetter = letter;
}

void TBankTransactionsModel::SortKeeping(int& pos) {
  account_.Transactions.SortTransactions(pos);
  // Cleared here so that ResortDue does not ask for the same sort again.
  account_.Transactions.Sort.SortPending = false;
}

void TBankTransactionsModel::Exchange(int& pos, int pos2) {
  account_.Transactions.ExchangeTransactions(pos, pos2);
}

bool TBankTransactionsModel::ResortDue() const { return account_.Transactions.Sort.SortPending; }

bool TBankTransactionsModel::FullForAdd() { return account_.Transactions.IsFull(); }

bool TBankTransactionsModel::AddRecordAt(int pos) {
  TBankTransactionRec blank;
  ClearBankTransactionRecord(blank);
  // With no Dialog set the add counts as cancelled, and nothing has been inserted yet.
  const std::optional<TBankDialogAnswer> answer = Dialog ? Dialog(imAdd, blank) : std::nullopt;
  if (!answer) return false;
  TBankTransactions& entries = account_.Transactions;
  TBankTransactionRec entry = answer->Entry;
  entry.DateSerial = DateTextToSerial(entry.Date);
  // Inserted before the capacity test, so the list may briefly hold one entry too many. That lets
  // OldestIndex tell whether the new entry itself would be the one to go.
  entries.InsertTransaction(pos);
  entries.Rec(pos) = entry;
  if (entries.Count() > TBankTransactions::kCapacity && entries.OldestIndex() == pos) {
    TaskMsgDlg("Bank File Full",
               "This new transaction was dated " + entry.Date +
                   ".\r\rThe file is full and this transaction predated all existing "
                   "transactions and could not be entered.\r\r"
                   "Delete an existing transaction first to enter it.",
               false, MsgKind::Warning, mbOK);
    entries.Balance += entry.Amount;  // the deletion takes it off again
    entries.DeleteTransaction(pos);
    return false;
  }
  entries.Sort.SortPending = true;
  entries.Balance += entry.Amount;
  // Reached only if there was room or the new entry is not the oldest, so the user's new entry is
  // not the one refused.
  entries.TrimToLimit();
  if (account_.Categories.Rec(entry.Category).Code == kTransferCode)
    transfer_ = [this, entry, file = answer->TransferFile] { PostTransfer(entry, file); };
  return true;
}

bool TBankTransactionsModel::EditRecordAt(int pos) {
  TBankTransactions& entries = account_.Transactions;
  const std::optional<TBankDialogAnswer> answer =
      Dialog ? Dialog(imEdit, entries.Rec(pos)) : std::nullopt;
  if (!answer) return false;
  TBankTransactionRec entry = answer->Entry;
  entry.DateSerial = DateTextToSerial(entry.Date);
  // Must come before the record is overwritten, since it reads the old amount from it. Changing
  // -20 to -50 moves the balance by -30.
  entries.Balance += entry.Amount - entries.Rec(pos).Amount;
  entries.Rec(pos) = entry;
  entries.Sort.SortPending = true;
  // An edit may have changed the date, so the count is taken again.
  entries.CountBeforeDeleteDate();
  return true;
}

bool TBankTransactionsModel::ConfirmDeleteAt(int pos) {
  // Only the presence of an answer matters; its contents are ignored. Without a Dialog nothing is
  // confirmed.
  return Dialog && Dialog(imDelete, account_.Transactions.Rec(pos)).has_value();
}

void TBankTransactionsModel::DeleteRecordAt(int pos) {
  // Balance is not adjusted here, because the deletion takes the amount off itself.
  account_.Transactions.DeleteTransaction(pos);
  account_.Transactions.CountBeforeDeleteDate();
}

void TBankTransactionsModel::AfterChange() {
  if (!transfer_) return;
  // Taken out and cleared before it runs, so a further AfterChange during the posting, which may
  // show a message, cannot post the transfer twice.
  const auto post = std::move(transfer_);
  transfer_ = nullptr;
  post();
}

// The other account moved too: the contra entry goes into the other Bank
// file on disc. The entry here stays whatever happens there, since the
// user's own account did move; a failure names what to enter by hand.
void TBankTransactionsModel::PostTransfer(const TBankTransactionRec& entry,
                                          const std::string& file) {
  // The mirror image of the entry: -75 here becomes 75 there, described as "From: " and this
  // file's name. The reference is not passed on.
  TBankTransactionRec contra;
  contra.Category = entry.Category;
  contra.Amount = -entry.Amount;
  const std::string here = Current(fkBank).Name;
  contra.Description = ((contra.Amount > 0 ? "From: " : "To: ") + here)
                           .substr(0, TBankTransactionRec::kDescriptionChars);
  contra.Date = entry.Date;
  contra.DateSerial = entry.DateSerial;
  // Tested again at posting time; an open file is turned into a result and never posted to.
  const TBankPostOutcome posted = NamesOpenBankFile(file)
                                      ? TBankPostOutcome{TBankPostResult::OpenFile, {}}
                                      : PostToBankFile(bpAdd, file, contra, TBankTransactionRec{});
  if (posted.Result == TBankPostResult::Posted || posted.Result == TBankPostResult::FileFull)
    return;
  TaskMsgDlg("Transfer Not Entered",
             "The other side of this transfer could not be entered in the Bank file " + file +
                 ": " + (entry.Date.empty() ? std::string("no date") : entry.Date) + ", " +
                 Money(contra.Amount) + ".\r\r" + PostFailureReason(posted) +
                 "\r\rThe entry stays in this file; enter the other side in " + file + " yourself.",
             false, MsgKind::Warning, mbOK);
}

void TBankTransactionsModel::ShowStatus() const {
  GenSwitch().ShowGridPosition(CurrentPos(), Count(), Capacity());
  // Shows the balance as it stood after the current row, not the final one.
  GenSwitch().ShowBalanceText(BalanceAfterText(account_.Transactions, CurrentPos()));
}

void TBankTransactionsModel::Deactivate() {
  // Whatever it was set to, confirmation is on again once the window has been left.
  ConfirmDelete = true;
  TEntryWindowModel::Deactivate();
}

void TBankTransactionsModel::Balances() {
  if (!BalanceDialog) return;
  const std::optional<double> current = BalanceDialog(AccountBalances(account_.Transactions));
  if (current) {
    // Only the stored balance changes, not the entries, so the difference appears in the opening
    // balance: raising 500 to 520 lifts an opening balance of 320 to 340.
    account_.Transactions.Balance = *current;
    MarkChanged();
  }
  // Both notices go out even when the dialog was cancelled.
  Notify(Hooks.UpdateCommands);
  Notify(Hooks.ShowStatus);
}

}  // namespace tw
