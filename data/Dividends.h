#pragma once
// The dividends of a Portfolio: up to 2,500 records numbered from 1, with
// room for one more so that an insert into a full list can be followed by
// dropping the oldest. There is no order table: sorting moves the records.
#include <string>
#include <vector>

#include "data/PortfolioSortState.h"

namespace tw {

struct TDividendRec {
  static constexpr int kReferenceChars = 16;
  static constexpr int kFileChars = 16;

  int Security = 0;
  char Kind = 'O';       // 'O' ordinary, 'C' scrip ('A' accumulation in the dividends window)
  std::string DateText;  // date paid
  std::string Reference;
  double DateSerial = 0;
  double NumberHeld = 0;
  double ForeignTax = 0;  // notional tax on a foreign income dividend
  double ForeignNet = 0;  // foreign income dividend, net
  double TaxCredit = 0;
  double NetDividend = 0;
  double Equalisation = 0;
  // The holding that the equalisation belongs to.
  std::string PurchaseDate;
  double PurchaseSerial = 0;
  int PurchaseTime = 0;
  std::string BankFile;  // "-" none

  // Gross amount: the tax and net parts together (not stored).
  double Gross() const { return ForeignTax + ForeignNet + TaxCredit + NetDividend; }

  bool operator==(const TDividendRec&) const = default;
};

// Kind 'O', every other field empty or 0.
void ClearDividendRecord(TDividendRec& dividend);

// Equal security, kind, date, number held, the four amounts, equalisation,
// reference and bank file.
bool SameDividend(const TDividendRec& a, const TDividendRec& b);

class TDividends {
 public:
  static constexpr int kCapacity = 2500;
  static constexpr int kRoom = kCapacity + 1;

  TDividends();

  // No dividends, sort letter 'A', delete-before date as given, totals 0.
  void Clear(const std::string& deleteBeforeDate);
  // Clear for a reader that fills every field of records 1..count after
  // SetCount(count): the records keep what they hold until SetCount clears
  // those beyond the count, so that no record is written twice.
  void ClearForReader(const std::string& deleteBeforeDate);

  int Count() const { return Count_; }
  // Record n, 0..kRoom; record 0 is a scratch record and stands in for any
  // number outside that range.
  TDividendRec& Rec(int n) { return Records_[n >= 0 && n <= kRoom ? n : 0]; }
  const TDividendRec& Rec(int n) const { return Records_[n >= 0 && n <= kRoom ? n : 0]; }
  // Sets how many records are in use; the records beyond are cleared,
  // those left by ClearForReader too. The file reader sets the count first
  // and then fills the records.
  void SetCount(int count);

  TPortfolioSortState Sort;
  // Dividends dated before this date may be deleted (deletion-dates option).
  std::string DeleteBeforeDate;
  double DeleteBeforeSerial = 0;
  int CountBeforeDelete = 0;
  double OrdinaryTotal = 0;

  // Nothing when kRoom records are held; else records from pos move down
  // and a cleared record takes pos (kept within 1..count + 1).
  void InsertDividend(int pos);
  void DeleteDividend(int n);
  void DeleteForSecurity(int n);
  int CountForSecurity(int n) const;
  void ExchangeDividends(int& pos, int pos2);
  // Kind 'O' only: net dividend + foreign net.
  void AddToOrdinaryTotal(int n);
  void SubtractFromOrdinaryTotal(int n);
  // Dividends dated (serial above 0) before the delete-before date.
  int CountBeforeDeleteDate() const;
  // A dividend CountBeforeDeleteDate counts for the date of serial
  // deleteBefore.
  static bool DatedBefore(const TDividendRec& dividend, double deleteBefore) {
    return dividend.DateSerial > 0 && dividend.DateSerial < deleteBefore;
  }
  // The dividend with the smallest day serial, the first of equals; 0 when none.
  int OldestDividend() const;
  // While more than the capacity are held, the oldest goes; then the count
  // before the delete-before date is taken again.
  void TrimToCapacity();

 private:
  std::vector<TDividendRec> Records_;
  int Count_ = 0;
  int Uncleared_ = 0;  // records 1..Uncleared_ may hold what ClearForReader left
};

}  // namespace tw
