/*
 * Carries one added, edited or deleted transaction through the stores that depend on it. Before an
 * edit or a delete the caller runs RememberBankEntry on the old record, so that Bank knows which
 * entry to replace or remove. An old record's dealing costs come off while it is still in place,
 * and the new record's go on once it is stored. The date order is rebuilt next, and holdings and
 * value totals are computed last, from the finished records.
 */
#include "portfolio/TransPosting.h"

#include "base/MessageBox.h"
#include "data/ShareTotals.h"
#include "portfolio/TransactionTypes.h"

namespace tw {

TBankTransactionRec TTransPosting::BankEntryOf(const TTransactionRec& record) const {
  TBankTransactionRec entry;
  entry.Category = BankCategoryOf(record.TransType);
  const int security = record.Security;
  // Record numbers start at 1; a number outside the list leaves the description empty instead of
  // reading past the securities.
  if (security >= 1 && security <= portfolio_.Securities.Count())
    entry.Description =
        portfolio_.Securities.Rec(security).Name.substr(0, TBankTransactionRec::kDescriptionChars);
  entry.Date = record.BankDateText;
  entry.DateSerial = record.BankDateSerial;
  // The sign turns round: a purchase with a total of 1,000 takes 1,000 out of the bank, so the
  // entry holds -1,000.
  entry.Amount = -record.Total;
  return entry;
}

void TTransPosting::CheckLaterTransfer(const TTransactionRec& record, std::string_view word) const {
  if (!portfolio_.Transactions.HasLaterOfType('T', record.Security, record.DateSerial)) return;
  TaskMsgDlg("Transaction Predates Transfer",
             "This transaction predates a transfer of shares to another file.\r\r"
             "If you " +
                 std::string(word) +
                 " this entry, it may affect the details of the transfer.\r\r"
                 "Please check the details of any transfers in this file and the "
                 "destination files after this operation.",
             false, MsgKind::Warning, mbOK);
}

void TTransPosting::RememberBankEntry(const TTransactionRec& record) {
  // Forgetting first means that a record without a bank entry leaves nothing remembered from an
  // earlier one.
  Bank.Forget();
  if (TransferredIn(record) || BankCategoryOf(record.TransType) == 0) return;
  Bank.Remember(record.LinkedFile, BankEntryOf(record));
}

void TTransPosting::Post(TTransactionRec& record) {
  // The record is changed in place, so the "-" set here is also what the caller stores. Add and
  // Edit must therefore call this before they copy the record into the list.
  if (BankCategoryOf(record.TransType) == 0) record.LinkedFile = "-";
  if (record.LinkedFile.empty()) record.LinkedFile = "-";
  Bank.Post(record.LinkedFile, BankEntryOf(record));
}

void TTransPosting::Recompute(int security) {
  TShareTotals totals(portfolio_);
  // An invalid number skips the holding, but the value totals are still computed.
  if (security >= 1 && security <= portfolio_.Securities.Count()) totals.ComputeSecurity(security);
  portfolio_.ComputeTotals();
}

void TTransPosting::RecomputeAll() {
  TShareTotals(portfolio_).ComputeAll(kNoDateLimit, 0);
  portfolio_.ComputeTotals();
}

int TTransPosting::Add(int pos, TTransactionRec record) {
  TTransactions& transactions = portfolio_.Transactions;
  if (transactions.Count() >= TTransactions::kCapacity) return 0;
  transactions.InsertTransaction(pos);
  // The new record takes the last record number whatever its display position; pos affects only
  // where it is shown.
  const int n = transactions.Count();
  transactions.Sort.ResortNeeded = true;
  Post(record);
  transactions.Rec(n) = record;
  portfolio_.AddDealingCosts(n);
  portfolio_.Securities.ResetAlertFlag1(record.Security);
  portfolio_.RebuildDateOrder();
  // The returns and yields of the whole Portfolio follow too.
  RecomputeAll();
  return n;
}

void TTransPosting::Edit(int n, TTransactionRec record) {
  TTransactions& transactions = portfolio_.Transactions;
  if (n < 1 || n > transactions.Count()) return;
  const int oldSecurity = transactions.Rec(n).Security;
  // This takes only the record number, so it must run while record n still holds the old costs.
  portfolio_.SubtractDealingCosts(n);
  transactions.Sort.ResortNeeded = true;
  Post(record);
  transactions.Rec(n) = record;
  portfolio_.AddDealingCosts(n);
  portfolio_.RebuildDateOrder();
  // When the edit moves the transaction to another security, the old one loses it and needs its
  // holding worked out again too.
  if (oldSecurity != record.Security) TShareTotals(portfolio_).ComputeSecurity(oldSecurity);
  Recompute(record.Security);
}

bool TTransPosting::Delete(int n) {
  TTransactions& transactions = portfolio_.Transactions;
  if (n < 1 || n > transactions.Count()) return false;
  // A copy, because the security, type and date are still needed after the record has been
  // deleted.
  const TTransactionRec record = transactions.Rec(n);
  portfolio_.SubtractDealingCosts(n);
  // With changes from A to B and later from B to C, deleting the first hands the old name A to the
  // second, and the security stays C. Only when no later change takes the name does the security
  // itself go back to A.
  if (record.TransType == 'X' &&
      !transactions.PassNameToLaterChange(record.Security, record.DateSerial, record.OtherName,
                                          record.OtherCode)) {
    TSecurityRec& security = portfolio_.Securities.Rec(record.Security);
    security.Name = record.OtherName;
    security.Code = record.OtherCode;
  }
  transactions.DeleteTransaction(n);
  if (record.TransType != 'T') Bank.RemoveRemembered();
  const int securities = portfolio_.Securities.Count();
  // Runs after the transaction is gone, as it would otherwise still count as a use of the
  // security; the drop in the count shows whether the security went.
  portfolio_.DeleteSecurityIfUnused(record.Security);
  const bool securityWent = portfolio_.Securities.Count() < securities;
  portfolio_.RebuildDateOrder();
  if (securityWent) {
    // The record numbers of the later securities moved down: every holding.
    RecomputeAll();
  } else {
    Recompute(record.Security);
  }
  return securityWent;
}

}  // namespace tw
