#pragma once
// The user's types of security: up to 20 records numbered from 1 with one
// display-order table. A portfolio always has at least the default types.
#include <string>
#include <string_view>
#include <vector>

#include "data/PortfolioOrderTable.h"
#include "data/PortfolioSortState.h"

namespace tw {

struct TInstrumentRec {
  static constexpr int kNameChars = 16;

  std::string Name;
  int IncludeCosts = 1;     // 0/1: dealing costs are part of the cost
  int ShowNumber = 1;       // 0/1: the number bought is shown
  int BuyInPence = 1;       // 0/1
  int PriceUnit = 100;      // 100 when bought in pence, else 1; derived, never stored
  int DividendTaxRate = 1;  // which of the five dividend tax rates applies (1..5)
  int CGTScale = 1;         // 0 none, 1 non-business, 2 business
};

// Empty name and 1, 1, 1, 100, 1, 1.
void ClearTypeRecord(TInstrumentRec& type);

class TInstruments {
 public:
  static constexpr int kCapacity = 20;

  TInstruments();

  // No types, every record cleared, the table in record order, letter 'M'.
  // (TPortfolio::Clear installs the defaults afterwards.)
  void Clear();

  int Count() const { return Count_; }
  // Record n, 0..capacity; record 0 is a scratch record and stands in for
  // any number outside that range.
  TInstrumentRec& Rec(int n);
  const TInstrumentRec& Rec(int n) const;
  // Sets how many records are in use; the records beyond are cleared. The
  // file reader sets the count first and then fills the records.
  void SetCount(int count);

  TPortfolioOrderTable& Order() { return Order_; }
  const TPortfolioOrderTable& Order() const { return Order_; }
  TPortfolioSortState Sort;

  void InsertType(int pos);
  // Removes record n from the collection; the securities' type numbers are
  // the document's to fix.
  void DeleteType(int n);
  void ExchangeOrder(int& pos, int pos2);
  // By name when the letter is 'A'; pos follows its record.
  void SortTypes(int& pos);
  // Whether a type other than oldName is called newName (16 characters,
  // without regard to case).
  bool NameUsedElsewhere(std::string_view newName, std::string_view oldName) const;
  // "Share", "AIM Share", "Unit trust", "Gilt", "NISA"; count 5.
  void InstallDefaultTypes();

 private:
  std::vector<TInstrumentRec> Records_;
  TPortfolioOrderTable Order_;
  int Count_ = 0;
};

}  // namespace tw
