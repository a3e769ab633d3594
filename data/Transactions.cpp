/*
 * Keeps the transaction records of a Portfolio in one block of fixed size, with order tables
 * beside it that hold record numbers, so that a reordering moves numbers and not records. A
 * record's number is its place in the block, so a deletion renumbers the later ones and the tables
 * must follow. A reader calls ClearForReader, then SetCount, then fills the records. The holding
 * total and the passing on of a name walk table 2 and stop early, so they need it in date order
 * beforehand.
 */
#include "data/Transactions.h"

#include <algorithm>
#include <array>

namespace tw {

namespace {

constexpr std::string_view kAllTypeCodes = "BSCRLPDNFATtMQXEeKk";
// Every transaction of a file has its type checked as it is read.
constexpr auto kIsTypeCode = [] {
  std::array<bool, 256> codes{};
  for (char c : kAllTypeCodes) codes[static_cast<unsigned char>(c)] = true;
  return codes;
}();

// Codes that leave the number held as it is.
bool KeepsNumberHeld(char code) {
  return std::string_view("ADELPQ").find(code) != std::string_view::npos;
}

}  // namespace

void ClearTransactionRecord(TTransactionRec& transaction) { transaction = TTransactionRec{}; }

bool SameTransaction(const TTransactionRec& a, const TTransactionRec& b) {
  return a.Security == b.Security && a.TransType == b.TransType && a.DateText == b.DateText &&
         a.Number == b.Number && a.Price == b.Price && a.Total == b.Total &&
         a.LinkedFile == b.LinkedFile;
}

TTransactions::TTransactions()
    : Records_(kCapacity + 1),
      Orders_{TPortfolioOrderTable(kCapacity), TPortfolioOrderTable(kCapacity)} {
  Clear();
}

void TTransactions::Clear() {
  SetCount(0);
  ClearForReader();
}

void TTransactions::ClearForReader() {
  // Takes the larger mark, so a second call before SetCount, when Count_ is already 0, does not
  // forget records still filled. With 100 records held, a later SetCount(40) clears 41 to 100
  // only.
  Uncleared_ = std::max(Uncleared_, Count_);
  Count_ = 0;
  ClearTransactionRecord(Records_[0]);
  for (TPortfolioOrderTable& order : Orders_) order.Reset();
  Sort = TPortfolioSortState{};
  Sort.Letter = 'D';
}

void TTransactions::SetCount(int count) {
  count = std::clamp(count, 0, kCapacity);
  const int used = std::max(Count_, Uncleared_);
  for (int n = count + 1; n <= used; ++n) ClearTransactionRecord(Records_[n]);
  Count_ = count;
  Uncleared_ = 0;
}

void TTransactions::InsertTransaction(int pos) {
  if (Count_ >= kCapacity) return;
  ++Count_;
  // After ClearForReader this place can still hold an old record.
  ClearTransactionRecord(Records_[Count_]);
  Orders_[0].InsertAt(pos, Count_, Count_);
}

void TTransactions::DeleteTransaction(int n) {
  if (n < 1 || n > Count_) return;
  for (int i = n; i < Count_; ++i) Records_[i] = Records_[i + 1];
  ClearTransactionRecord(Records_[Count_]);
  for (TPortfolioOrderTable& order : Orders_) order.RemoveRecord(n, Count_);
  --Count_;
}

void TTransactions::DeleteForSecurity(int n) {
  // Runs from the end: a deletion shifts only records already checked, so none is skipped.
  for (int i = Count_; i >= 1; --i) {
    if (Records_[i].Security == n) DeleteTransaction(i);
  }
  for (int i = 1; i <= Count_; ++i) {
    if (Records_[i].Security > n) --Records_[i].Security;
  }
}

int TTransactions::CountForSecurity(int n) const {
  return static_cast<int>(std::count_if(Records_.begin() + 1, Records_.begin() + 1 + Count_,
                                        [n](const TTransactionRec& t) { return t.Security == n; }));
}

void TTransactions::ExchangeOrder(int t, int& pos, int pos2) {
  // Order() clamps its argument, so without this test a wrong t would reorder table 1 or 2.
  if (t < 1 || t > kTables) return;
  Order(t).Exchange(pos, pos2, Count_);
}

char TTransactions::ValidType(char c) {
  // The cast matters where char is signed: a code above 127 would give a negative index.
  return kIsTypeCode[static_cast<unsigned char>(c)] ? c : '?';
}

bool TTransactions::HasLaterOfType(char code, int n, double serial) const {
  for (int i = 1; i <= Count_; ++i) {
    const TTransactionRec& t = Records_[i];
    if (t.Security == n && t.TransType == code && t.DateSerial > serial) return true;
  }
  return false;
}

bool TTransactions::PassNameToLaterChange(int n, double serial, std::string_view name,
                                          std::string_view code) {
  for (int pos = 1; pos <= Count_; ++pos) {
    TTransactionRec& t = Rec(Order(2).At(pos));
    if (t.Security != n || t.TransType != 'X' || t.DateSerial <= serial) continue;
    t.OtherName = std::string(name.substr(0, TTransactionRec::kNameChars));
    t.OtherCode = std::string(code.substr(0, TTransactionRec::kCodeChars));
    return true;
  }
  return false;
}

double TTransactions::NumberHeldBefore(const TTransactionRec& record, bool byTime) const {
  return NumberHeldBefore(record, record, byTime);
}

// A consolidation replaces the running total and other counted types add to it: buy 100, sell -30,
// consolidation 35, free issue 5 gives 100, 70, 35, 40. If an edit moves a purchase to a later
// date, its stored form would be met on the old date and counted, hence the skip by `prepared`.
double TTransactions::NumberHeldBefore(const TTransactionRec& prepared,
                                       const TTransactionRec& record, bool byTime) const {
  double held = 0;
  for (int pos = 1; pos <= Count_; ++pos) {
    const TTransactionRec& t = InDateOrder(pos);
    if (t.Security != record.Security || SameTransaction(t, prepared)) continue;
    const bool sameDay = t.DateSerial == record.DateSerial;
    // With byTime and a record at 1030, one made at 0915 that day counts and another at 1030 does
    // not.
    if (t.DateSerial > record.DateSerial || (sameDay && (!byTime || t.Time >= record.Time))) break;
    if (t.TransType == 'N') {
      held = t.Number;
    } else if (!KeepsNumberHeld(t.TransType)) {
      held += t.Number;
    }
  }
  return held;
}

}  // namespace tw
