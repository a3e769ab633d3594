#pragma once
// Adding, editing and deleting one transaction of a Portfolio, and keeping
// every store that depends on it in step: the Bank file the transaction
// debits or credits (TTransPostingBank), the running total of dealing
// costs, the date order, the holding totals of the securities involved and
// the Portfolio's value totals. The windows decide what to change; this
// does the change. Marking the file modified is the caller's.
#include <string_view>

#include "data/Portfolio.h"
#include "portfolio/TransPostingBank.h"

namespace tw {

class TTransPosting {
 public:
  TTransPosting(TPortfolio& portfolio, TBankAccount& account, TBankPostingJournal& journal)
      : Bank(account, journal), portfolio_(portfolio) {}

  TTransPostingBank Bank;

  // The bank entry record makes (category by its type, the security's
  // name, its bank date, the total as paid out or in).
  TBankTransactionRec BankEntryOf(const TTransactionRec& record) const;

  // Warns, without stopping anything, when a transfer out ('T') of the
  // record's security is dated after it; word says what the user does
  // ("add", "edit" or "delete").
  void CheckLaterTransfer(const TTransactionRec& record, std::string_view word) const;

  // Before an edit or a delete: the bank entry the record made, so that the
  // change replaces or removes it. A transfer, out or in, keeps a Portfolio
  // file in LinkedFile and made no bank entry; nor did a type that posts
  // nothing (a capital repayment's LinkedFile names its dividend's Bank
  // file, whose entry is the dividend's).
  void RememberBankEntry(const TTransactionRec& record);

  // Inserts record at display position pos and posts it; returns its record
  // number (0, changing nothing, when the Portfolio is full). Any entry
  // remembered before is left where it is.
  int Add(int pos, TTransactionRec record);
  // Replaces record n (remembered before) and posts the change.
  void Edit(int n, TTransactionRec record);
  // Deletes record n (remembered before) with its bank entry. A name change
  // gives the security back its old name and code, or passes them to a
  // later name change. A security left with no transaction and no dividend
  // goes. Returns whether a security went.
  bool Delete(int n);

 private:
  // LinkedFile "-" for a type that posts nothing; the Bank file on.
  void Post(TTransactionRec& record);
  void Recompute(int security);
  // Every security's holding, returns and yields, then the value totals.
  void RecomputeAll();

  TPortfolio& portfolio_;
};

}  // namespace tw
