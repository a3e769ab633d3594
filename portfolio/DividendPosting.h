#pragma once
// Adding, editing and deleting one dividend of a Portfolio, and keeping
// every store that depends on it in step: the Bank file credited with the
// dividend and, apart, with its capital repayment (each through its own
// TTransPostingBank), the running total of ordinary dividends, and the
// companion transactions: a scrip dividend's new shares ('D') and a
// capital repayment ('Q'). A companion is a real transaction: it joins the
// display and date orders and its security's holding follows at once.
//
// The windows decide what to change; this does the change and tells the
// user what could not be recorded. Marking the file modified is the
// caller's.
#include <optional>
#include <string>

#include "data/Portfolio.h"
#include "portfolio/TransPostingBank.h"

namespace tw {

// A dividend as the Dividend dialog leaves it: the record, and for a scrip
// dividend the new shares and their price each (in the security's price
// unit), which only its companion transaction keeps.
struct TDividendEntry {
  TDividendRec Rec;
  double NumberReceived = 0;
  double PriceEach = 0;
};

// The companion transactions of a dividend; 0 where there is none.
struct TDividendCompanions {
  int Scrip = 0;
  int Repayment = 0;
};

class TDividendPosting {
 public:
  static constexpr int kDividendCategory = 5;
  static constexpr int kRepaymentCategory = 6;

  TDividendPosting(TPortfolio& portfolio, TBankAccount& account, TBankPostingJournal& journal)
      : Bank(account, journal), RepaymentBank(account, journal), portfolio_(portfolio) {}

  TTransPostingBank Bank;           // the dividend's own entry
  TTransPostingBank RepaymentBank;  // the entry of its capital repayment

  // The entries the record makes: the dividend paid in (net and foreign
  // net), and its capital repayment.
  TBankTransactionRec DividendEntryOf(const TDividendRec& record) const;
  TBankTransactionRec RepaymentEntryOf(const TDividendRec& record) const;
  // A capital repayment is only posted and recorded with an amount above 0
  // and the date of the purchase it belongs to.
  static bool HasRepayment(const TDividendRec& record);

  // Before an edit or a delete: both entries the record made, so that the
  // change replaces or removes them.
  void RememberBankEntries(const TDividendRec& record);

  // The record's companions as they stand in the transactions: the first
  // 'D' of its security on its date for its cash equivalent, and the first
  // 'Q' of its security for its purchase and repayment (looked for only
  // when there is a repayment, so that no unrelated 'Q' is taken).
  TDividendCompanions FindCompanions(const TDividendRec& record) const;
  // The dividend with its new shares read back from its scrip companion.
  TDividendEntry EntryOf(int n) const;

  // Add is refused before the dialog opens while the file holds as many
  // dividends as it may keep plus those old enough to be dropped; the user
  // is told.
  bool FullForAdd() const;
  // Inserts the entry at position pos and posts it. In a file that is then
  // over capacity the oldest dividend is dropped, leaving its Bank entries,
  // companions and the ordinary total as they are; a new dividend older
  // than every other is refused instead, with the user told, and nothing
  // changes. Returns the record number, or 0 when refused.
  int Add(int pos, const TDividendEntry& entry);
  // Replaces record n (its entries remembered before) and brings its Bank
  // entries and companions in step.
  void Edit(int n, const TDividendEntry& entry);
  // Deletes record n (remembered before) with its Bank entries and
  // companions; a security left with no transaction and no dividend goes.
  // Returns whether a security went.
  bool Delete(int n);

 private:
  void PostToBank(const TDividendRec& record);
  // Companion transactions: filled, created, rewritten, removed.
  TTransactionRec ScripCompanion(const TDividendEntry& entry) const;
  TTransactionRec RepaymentCompanion(const TDividendRec& record) const;
  // With the transactions full the user is told what was not recorded.
  void CreateCompanion(const TTransactionRec& companion);
  void UpdateCompanion(int n, const TTransactionRec& companion);
  void DeleteCompanion(int n);
  // After any change of the transactions: the date order and the holding.
  void TransactionsChanged(int security);
  std::string SecurityName(int security) const;

  TPortfolio& portfolio_;
};

}  // namespace tw
