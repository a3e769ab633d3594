#pragma once
// The transactions of a Portfolio: up to 2,500 records numbered from 1
// with two order tables: table 1 the display order (the order of the file
// and of the user's moves), table 2 the date order that the holding totals
// and the reports walk (rebuilt by TPortfolio::RebuildDateOrder).
#include <algorithm>
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "data/PortfolioOrderTable.h"
#include "data/PortfolioSortState.h"

namespace tw {

// Type codes. The nine of the type table have names; the others are made
// by the program itself (exchanges, transfers, name changes ...).
//   B Buy, S Sell (number negative), C Scrip issue, R Rights issue,
//   L Rights sold, P Part payment, D Scrip dividend, N Consolidation (number
//   = the new holding), F Free issue, A capital repayment, T transfer out,
//   t transfer received, M accumulation dividend reinvested, Q equalisation,
//   X name change, E/e demerger, K/k takeover.
inline constexpr std::string_view kTypeCodes = "BSCRLPDNF";
inline constexpr std::array<std::string_view, 9> kTypeNames = {
    "Buy",          "Sell",           "Scrip  issue",  "Rights issue", "Rights sold",
    "Part payment", "Scrip dividend", "Consolidation", "Free issue"};

struct TTransactionRec {
  static constexpr int kReferenceChars = 16;
  static constexpr int kNameChars = 24;
  static constexpr int kCodeChars = 16;
  static constexpr int kFileChars = 16;

  // The fields that the date order and the holding totals walk lie side by
  // side, so that a walk over the records reads two cache lines of each.
  int Security = 0;  // 1..500; 0 when the security is missing
  char TransType = 0;
  int Time = 0;  // hours * 100 + minutes; orders the transactions of one day
  double DateSerial = 0;
  double Number = 0;  // units; negative for sales
  double Price = 0;   // in the security's price unit
  double Total = 0;   // net amount with dealing costs; proceeds are negative
  // Working fields of the holding totals.
  double Gain = 0;             // realised gain of a sale
  double RemainingNumber = 0;  // units of this lot still held
  double RemainingTotal = 0;   // cost of this lot still held
  // The units the transaction added to the holding (for a consolidation,
  // those no earlier lot turned into), in the units of the holding after
  // the later consolidations; the dividend yields weigh lots with it.
  double ScaledNumber = 0;
  int BankState = 0;         // bank-posting state
  std::string DateText;      // date made
  std::string BankDateText;  // date of the bank entry
  std::string Reference;
  std::string OtherName;  // for a name change: the name before it
  std::string OtherCode;  // for a name change: the code before it
  double BankDateSerial = 0;
  double SecondTotal = 0;
  // The purchase that an equalisation belongs to.
  std::string PurchaseDate;
  double PurchaseSerial = 0;
  int PurchaseTime = 0;
  // Exchanges (E, e, K, k): the other securities 1..4 at [0..3]; quantity
  // 0 of this security gives quantity i of other security i; amount 0 is the
  // cash; ratio 0 is the share of cost kept, ratio 1 the share passed on.
  std::array<int, 4> OtherSecurity{};
  std::array<double, 5> ExchangeQuantity{};
  std::array<double, 5> ExchangeAmount{};
  std::array<double, 6> ExchangeRatio{};
  std::string TransferDate;  // set on a transaction received by a transfer
  int TreatAsSale = 0;       // 0..2, for L and A
  std::string LinkedFile;    // Bank file posted to, or the other Portfolio of a transfer; "-" none
  std::string PostingMark;   // one character

  bool operator==(const TTransactionRec&) const = default;
};

// Every text empty, every number 0.
void ClearTransactionRecord(TTransactionRec& transaction);

// Equal security, type, date made, number, price, total and linked file.
bool SameTransaction(const TTransactionRec& a, const TTransactionRec& b);

// The record came into this Portfolio by a transfer from another one (type
// 't', or a transfer date set): it carries no bank entry of its own and is
// changed only in the Portfolio that gave it.
inline bool TransferredIn(const TTransactionRec& transaction) {
  return transaction.TransType == 't' || !transaction.TransferDate.empty();
}

class TTransactions {
 public:
  static constexpr int kCapacity = 2500;
  static constexpr int kTables = 2;

  TTransactions();

  // No transactions, every record cleared, both tables in record order,
  // sort letter 'D'.
  void Clear();
  // Clear for a reader that fills every field of records 1..count after
  // SetCount(count): the records keep what they hold until SetCount clears
  // those beyond the count, so that no record is written twice.
  void ClearForReader();

  int Count() const { return Count_; }
  // Record n, 0..capacity; record 0 is a scratch record and stands in for
  // any number outside that range.
  TTransactionRec& Rec(int n) { return Records_[n >= 0 && n <= kCapacity ? n : 0]; }
  const TTransactionRec& Rec(int n) const { return Records_[n >= 0 && n <= kCapacity ? n : 0]; }
  // Sets how many records are in use; the records beyond are cleared,
  // those left by ClearForReader too. The file reader sets the count first
  // and then fills the records.
  void SetCount(int count);

  TPortfolioOrderTable& Order(int t) { return Orders_[std::clamp(t, 1, kTables) - 1]; }
  const TPortfolioOrderTable& Order(int t) const { return Orders_[std::clamp(t, 1, kTables) - 1]; }
  // The record at position pos of the date order.
  const TTransactionRec& InDateOrder(int pos) const { return Rec(Order(2).At(pos)); }

  // Sort state of the display table.
  TPortfolioSortState Sort;

  // Nothing when full; else a cleared record is added and its number put at
  // pos of the display table.
  void InsertTransaction(int pos);
  // Nothing unless n is 1..count; later records move up, both tables forget n.
  void DeleteTransaction(int n);
  // Deletes every transaction of security n, then moves the security
  // numbers above n down one.
  void DeleteForSecurity(int n);
  int CountForSecurity(int n) const;
  void ExchangeOrder(int t, int& pos, int pos2);

  // c when it is a type code, else '?'.
  static char ValidType(char c);

  // Whether security n has a transaction of that code dated after serial.
  bool HasLaterOfType(char code, int n, double serial) const;
  // The first name change of security n in date order dated after serial
  // takes name and code as its previous ones; false when there is none.
  bool PassNameToLaterChange(int n, double serial, std::string_view name, std::string_view code);
  // The units of the record's security held before it, walking the date
  // order: transactions on the record's own day do not count, unless
  // byTime (the "Show transaction time" option) lets those made earlier
  // that day count.
  double NumberHeldBefore(const TTransactionRec& record, bool byTime) const;
  // The same for a record being edited, whose date may have moved: it is
  // left out of the walk by its stored form, `prepared`.
  double NumberHeldBefore(const TTransactionRec& prepared, const TTransactionRec& record,
                          bool byTime) const;

 private:
  std::vector<TTransactionRec> Records_;
  std::array<TPortfolioOrderTable, kTables> Orders_;
  int Count_ = 0;
  int Uncleared_ = 0;  // records 1..Uncleared_ may hold what ClearForReader left
};

}  // namespace tw
