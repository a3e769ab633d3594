#pragma once
// The transactions of a Bank account: up to 2,500 records numbered from 1
// (record 0 is a read buffer; record 2,501 gives room for one entry above
// the limit until the oldest is trimmed), with the account balance. There
// is no order table: sorting moves the records themselves, and the file
// keeps them in that order.
#include <array>
#include <string>
#include <string_view>

#include "data/BankSortState.h"

namespace tw {

struct TBankTransactionRec {
  static constexpr std::size_t kDescriptionChars = 24;
  static constexpr std::size_t kReferenceChars = 16;
  static constexpr std::size_t kDateChars = 7;

  int Category = 0;  // 0 (unclassified) to the category count; a byte in files
  std::string Description;
  std::string Reference;  // cheque or other reference
  std::string Date;       // date text
  double DateSerial = 0;  // 0 when there is no date
  double Amount = 0;      // positive paid in, negative paid out
};

// Everything empty or zero.
void ClearBankTransactionRecord(TBankTransactionRec& record);

// Same category, description, date text and amount; the reference does not
// count. Texts compare exactly; amounts as the money they are (to the
// penny), since a file keeps no more.
bool RecordsEqual(const TBankTransactionRec& a, const TBankTransactionRec& b);

class TBankTransactions {
 public:
  static constexpr int kCapacity = 2500;
  static constexpr std::size_t kCurrencyNameChars = 16;
  static constexpr std::size_t kCurrencySymbolChars = 2;

  TBankTransactions();

  // Copies of the account's currency, kept for its reports.
  std::string CurrencyName;
  std::string CurrencySymbol;
  double Balance = 0;
  TBankSortState Sort;

  int Count() const { return count_; }
  // Transactions dated before the delete-before date.
  int DeletableCount() const { return deletableCount_; }
  const std::string& DeleteBeforeDate() const { return deleteBeforeDate_; }
  double DeleteBeforeSerial() const { return deleteBeforeSerial_; }
  // The "OK to delete transactions entered before" date of this file.
  void SetDeleteBeforeDate(std::string_view date);

  // Record n, 0..2,501; record 0 stands in for any number outside that range.
  TBankTransactionRec& Rec(int n);
  const TBankTransactionRec& Rec(int n) const;

  // No transactions, every record cleared.
  void Clear();

  // True, after telling the user, when no transaction can be added:
  // Count >= 2,500 + DeletableCount.
  bool IsFull() const;
  // Nothing when full; else appends the transaction (Balance follows) and
  // trims to the limit.
  void AddTransaction(int category, std::string_view description, double amount,
                      std::string_view date);
  // For 1 <= n <= 2,501: sets category, description, date and amount, and
  // moves Balance by the change of amount. The reference is kept.
  void SetTransaction(int n, int category, double amount, std::string_view date,
                      std::string_view description);
  // For 1 <= n <= Count + 1, nothing while 2,501 are held: records n
  // onwards move up and record n is cleared.
  void InsertTransaction(int n);
  // For 1 <= n <= Count: Balance loses its amount; later records move down.
  void DeleteTransaction(int n);
  // While more than 2,500 are held, deletes the oldest with the balance
  // kept; then recounts the deletable ones.
  void TrimToLimit();
  // The first transaction of the earliest date serial; 1 when there is none.
  int OldestIndex() const;
  void CountBeforeDeleteDate();

  // 0 unless fileName names the open Bank file (IsOpenFile); else the
  // first transaction equal to record, or 0.
  int IndexOfEqual(std::string_view fileName, const TBankTransactionRec& record) const;

  // Sorts by Sort.SortLetter ('A' description, 'R' reference, both without
  // regard to case, 'D' date), ties by the previous letter, always
  // ascending; 'M' leaves the order. position follows its record.
  void SortTransactions(int& position);
  // Swaps records i and j (both 1..Count); i := j.
  void ExchangeTransactions(int& i, int j);
  // Moves every transaction whose category is n + 100 to the front, keeping
  // their order; count := how many.
  void GatherAccount(int n, int& count);

 private:
  std::array<TBankTransactionRec, kCapacity + 2> records_;
  int count_ = 0;
  int deletableCount_ = 0;
  std::string deleteBeforeDate_;
  double deleteBeforeSerial_ = 0;
};

}  // namespace tw
