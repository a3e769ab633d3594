#include "portfolio/DividendPosting.h"

#include "base/MenuPaths.h"
#include "base/MessageBox.h"
#include "data/ShareTotals.h"

namespace tw {
namespace {

void Warn(const std::string& heading, const std::string& text) {
  TaskMsgDlg(heading, text, false, MsgKind::Warning, mbOK);
}

}  // namespace

std::string TDividendPosting::SecurityName(int security) const {
  if (security < 1 || security > portfolio_.Securities.Count()) return {};
  return portfolio_.Securities.Rec(security).Name;
}

TBankTransactionRec TDividendPosting::DividendEntryOf(const TDividendRec& record) const {
  TBankTransactionRec entry;
  entry.Category = kDividendCategory;
  entry.Description =
      SecurityName(record.Security).substr(0, TBankTransactionRec::kDescriptionChars);
  entry.Date = record.DateText;
  entry.DateSerial = record.DateSerial;
  entry.Amount = record.NetDividend + record.ForeignNet;
  return entry;
}

TBankTransactionRec TDividendPosting::RepaymentEntryOf(const TDividendRec& record) const {
  TBankTransactionRec entry = DividendEntryOf(record);
  entry.Category = kRepaymentCategory;
  entry.Amount = record.Equalisation;
  return entry;
}

bool TDividendPosting::HasRepayment(const TDividendRec& record) {
  return record.Equalisation > 0 && !record.PurchaseDate.empty();
}

// A scrip dividend credits no Bank file; a dividend without a repayment
// made no repayment entry, so there is none to replace or remove.
void TDividendPosting::RememberBankEntries(const TDividendRec& record) {
  const std::string file = record.Kind == 'C' ? "-" : record.BankFile;
  Bank.Remember(file, DividendEntryOf(record));
  RepaymentBank.Remember(HasRepayment(record) ? file : "-", RepaymentEntryOf(record));
}

void TDividendPosting::PostToBank(const TDividendRec& record) {
  const std::string file = record.Kind == 'C' || record.BankFile.empty() ? "-" : record.BankFile;
  Bank.Post(file, DividendEntryOf(record));
  RepaymentBank.Post(HasRepayment(record) ? file : "-", RepaymentEntryOf(record));
}

TDividendCompanions TDividendPosting::FindCompanions(const TDividendRec& record) const {
  TDividendCompanions found;
  const TTransactions& transactions = portfolio_.Transactions;
  for (int n = 1; n <= transactions.Count(); ++n) {
    const TTransactionRec& t = transactions.Rec(n);
    if (t.Security != record.Security) continue;
    if (found.Scrip == 0 && t.TransType == 'D' && t.DateText == record.DateText &&
        t.Total == record.NetDividend)
      found.Scrip = n;
    if (found.Repayment == 0 && record.Equalisation > 0 && t.TransType == 'Q' &&
        t.PurchaseDate == record.PurchaseDate && t.PurchaseTime == record.PurchaseTime &&
        t.Total == -record.Equalisation)
      found.Repayment = n;
  }
  return found;
}

TDividendEntry TDividendPosting::EntryOf(int n) const {
  TDividendEntry entry{portfolio_.Dividends.Rec(n)};
  if (entry.Rec.Kind != 'C') return entry;
  if (const int scrip = FindCompanions(entry.Rec).Scrip) {
    entry.NumberReceived = portfolio_.Transactions.Rec(scrip).Number;
    entry.PriceEach = portfolio_.Transactions.Rec(scrip).Price;
  }
  return entry;
}

TTransactionRec TDividendPosting::ScripCompanion(const TDividendEntry& entry) const {
  TTransactionRec t;
  ClearTransactionRecord(t);
  t.Security = entry.Rec.Security;
  t.TransType = 'D';
  t.DateText = entry.Rec.DateText;
  t.DateSerial = entry.Rec.DateSerial;
  t.Number = entry.NumberReceived;
  t.Price = entry.PriceEach;
  t.Total = entry.Rec.NetDividend;
  return t;
}

TTransactionRec TDividendPosting::RepaymentCompanion(const TDividendRec& record) const {
  TTransactionRec t;
  ClearTransactionRecord(t);
  t.Security = record.Security;
  t.TransType = 'Q';
  t.DateText = record.DateText;
  t.DateSerial = record.DateSerial;
  t.Total = -record.Equalisation;
  t.PurchaseDate = record.PurchaseDate;
  t.PurchaseSerial = record.PurchaseSerial;
  t.PurchaseTime = record.PurchaseTime;
  t.LinkedFile = record.BankFile.empty() ? "-" : record.BankFile;
  return t;
}

void TDividendPosting::TransactionsChanged(int security) {
  portfolio_.Transactions.Sort.ResortNeeded = true;
  portfolio_.RebuildDateOrder();
  if (security >= 1 && security <= portfolio_.Securities.Count())
    TShareTotals(portfolio_).ComputeSecurity(security);
  portfolio_.ComputeTotals();
}

void TDividendPosting::CreateCompanion(const TTransactionRec& companion) {
  TTransactions& transactions = portfolio_.Transactions;
  if (transactions.Count() >= TTransactions::kCapacity) {
    const bool scrip = companion.TransType == 'D';
    Warn("Transaction Not Added",
         std::string(scrip ? "The scrip shares of " : "The capital repayment of ") +
             SecurityName(companion.Security) + " on " + companion.DateText +
             (scrip ? " were" : " was") +
             " not added to the transactions: the Portfolio holds 2,500 transactions.\r\r"
             "The dividend itself has been recorded.");
    return;
  }
  transactions.InsertTransaction(transactions.Count() + 1);
  transactions.Rec(transactions.Count()) = companion;
  TransactionsChanged(companion.Security);
}

void TDividendPosting::UpdateCompanion(int n, const TTransactionRec& companion) {
  TTransactionRec& t = portfolio_.Transactions.Rec(n);
  const int oldSecurity = t.Security;
  t.Security = companion.Security;
  t.DateText = companion.DateText;
  t.DateSerial = companion.DateSerial;
  t.Number = companion.Number;
  t.Price = companion.Price;
  t.Total = companion.Total;
  t.PurchaseDate = companion.PurchaseDate;
  t.PurchaseSerial = companion.PurchaseSerial;
  t.PurchaseTime = companion.PurchaseTime;
  if (companion.TransType == 'Q') t.LinkedFile = companion.LinkedFile;
  if (oldSecurity != companion.Security) TShareTotals(portfolio_).ComputeSecurity(oldSecurity);
  TransactionsChanged(companion.Security);
}

void TDividendPosting::DeleteCompanion(int n) {
  const int security = portfolio_.Transactions.Rec(n).Security;
  portfolio_.Transactions.DeleteTransaction(n);
  TransactionsChanged(security);
}

bool TDividendPosting::FullForAdd() const {
  const TDividends& dividends = portfolio_.Dividends;
  if (dividends.Count() < TDividends::kCapacity + dividends.CountBeforeDeleteDate()) return false;
  Warn("Portfolio File Full",
       "There is no room to enter more dividends in this file.\r\rThe maximum number is 2500."
       "\r\rYou can either delete some old dividends manually or do it automatically.\r\r"
       "To do it automatically, go to " +
           MenuPath(TMenuPlace::DeletionDates) +
           " and set 'OK to delete dividends entered before' to a date later than your earliest "
           "dividends.\r\rThat date is currently set to " +
           dividends.DeleteBeforeDate + ".");
  return true;
}

int TDividendPosting::Add(int pos, const TDividendEntry& entry) {
  TDividends& dividends = portfolio_.Dividends;
  if (dividends.Count() >= TDividends::kRoom) return 0;
  pos = std::clamp(pos, 1, dividends.Count() + 1);
  dividends.InsertDividend(pos);
  dividends.Rec(pos) = entry.Rec;
  if (dividends.Count() > TDividends::kCapacity && dividends.OldestDividend() == pos) {
    Warn("Portfolio File Full",
         "This new dividend was dated " + entry.Rec.DateText +
             ".\r\rThe file is full and this dividend predated all existing dividends and could "
             "not be entered.\r\rDelete an existing dividend first to enter it.");
    dividends.DeleteDividend(pos);
    return 0;
  }
  dividends.Sort.ResortNeeded = true;
  Bank.Forget();
  RepaymentBank.Forget();
  PostToBank(entry.Rec);
  dividends.AddToOrdinaryTotal(pos);
  if (entry.Rec.Kind == 'C') CreateCompanion(ScripCompanion(entry));
  if (entry.Rec.Kind == 'O' && HasRepayment(entry.Rec))
    CreateCompanion(RepaymentCompanion(entry.Rec));
  if (dividends.Count() > TDividends::kCapacity && dividends.OldestDividend() < pos) --pos;
  dividends.TrimToCapacity();
  return pos;
}

void TDividendPosting::Edit(int n, const TDividendEntry& entry) {
  TDividends& dividends = portfolio_.Dividends;
  if (n < 1 || n > dividends.Count()) return;
  const TDividendRec old = dividends.Rec(n);
  TDividendCompanions found = FindCompanions(old);
  dividends.SubtractFromOrdinaryTotal(n);
  dividends.Rec(n) = entry.Rec;
  dividends.Sort.ResortNeeded = true;
  PostToBank(entry.Rec);
  dividends.AddToOrdinaryTotal(n);
  const TDividendRec& now = entry.Rec;
  if (found.Scrip == 0) {
    if (now.Kind == 'C') CreateCompanion(ScripCompanion(entry));
  } else if (now.Kind == 'C') {
    UpdateCompanion(found.Scrip, ScripCompanion(entry));
  } else {
    DeleteCompanion(found.Scrip);
    if (found.Repayment > found.Scrip) --found.Repayment;
  }
  const bool repayment = now.Kind == 'O' && HasRepayment(now);
  if (found.Repayment == 0) {
    if (repayment) CreateCompanion(RepaymentCompanion(now));
  } else if (repayment) {
    UpdateCompanion(found.Repayment, RepaymentCompanion(now));
  } else {
    DeleteCompanion(found.Repayment);
  }
  dividends.CountBeforeDelete = dividends.CountBeforeDeleteDate();
}

bool TDividendPosting::Delete(int n) {
  TDividends& dividends = portfolio_.Dividends;
  if (n < 1 || n > dividends.Count()) return false;
  const TDividendRec record = dividends.Rec(n);
  dividends.SubtractFromOrdinaryTotal(n);
  dividends.DeleteDividend(n);
  Bank.RemoveRemembered();
  RepaymentBank.RemoveRemembered();
  if (const int scrip = FindCompanions(record).Scrip) DeleteCompanion(scrip);
  // The transaction numbers moved: the repayment is looked for again.
  if (const int repayment = FindCompanions(record).Repayment) DeleteCompanion(repayment);
  const int securities = portfolio_.Securities.Count();
  portfolio_.DeleteSecurityIfUnused(record.Security);
  const bool securityWent = portfolio_.Securities.Count() < securities;
  if (securityWent) {
    portfolio_.RebuildDateOrder();
    TShareTotals(portfolio_).ComputeAll(kNoDateLimit, 0);
    portfolio_.ComputeTotals();
  }
  dividends.CountBeforeDelete = dividends.CountBeforeDeleteDate();
  return securityWent;
}

}  // namespace tw
