#pragma once
// The securities of a Portfolio: up to 500 records numbered from 1 with
// three order tables. Table 1 is always by name (the name lists of the
// dialogs); tables 2 and 3 follow their own sort letters (the price update
// window and the securities window).
#include <algorithm>
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "data/PortfolioOrderTable.h"
#include "data/PortfolioSortState.h"

namespace tw {

struct TSecurityRec {
  static constexpr int kCodeChars = 16;
  static constexpr int kNameChars = 24;

  std::string Code;      // empty when none is given
  std::string Name;      // unique in the portfolio without regard to case
  int SecurityType = 1;  // record number of its type of security
  int BusinessSector = 0;
  int GeographicSector = 0;
  int Currency = 0;     // 0 the portfolio's base currency
  int PriceUnit = 100;  // 100 priced in pence, 1 in pounds: amount = number * price / PriceUnit
  int StopKind = 0;     // 0 none, 1 fixed stop price, 2 percent below the maximum price
  int StopMark = 0;     // stop alerts raised by the price update
  int TargetMark = 0;
  int TransactionCount = 0;
  std::string HoldingFirstBought;  // earliest lot still held; seven blanks when none
  double HoldingFirstSerial = 0;
  double Holding = 0;  // units held
  double AveragePrice = 0;
  double BookCost = 0;  // cost of the units held, in the security's currency
  double Price = 0;
  double PreviousPrice = 0;
  double UpperPriceLevel = 0;
  double LowerPriceLevel = 0;
  double PERatio = 0;
  double Yield = 0;
  bool PriceUpdated = false;
  double HeldDividends = 0;  // gross dividends of the units held
  double SoldDividends = 0;  // gross dividends of the units sold
  double HeldDividendYield = 0;
  double SimpleReturn = 0;  // percent a year
  double CompoundReturn = 0;
  double SoldDividendYield = 0;
  double StopPrice = 0;
  double StopPercent = 0;
  double MaximumPrice = 0;  // reached since the stop was set; raised by new prices
  double HighestPrice = 0;
  std::string SoldFirstBought;  // earliest lot sold from the from-date on
  std::string LastSold;         // latest disposal from the from-date on
  double SoldFirstBoughtSerial = 0;
  double LastSoldSerial = 0;
  double SoldNumber = 0;  // units disposed
  double SoldBuyPrice = 0;
  double SoldSellPrice = 0;
  double SoldCost = 0;
  double SoldProceeds = 0;
  double DemergedValue = 0;
  double TakeOverUnits = 0;
  double TakeOverPrice = 0;
  double TakeOverValue = 0;
  double TransferUnits = 0;
  double TransferPrice = 0;
  double TransferValue = 0;
  bool RecentLots = false;  // no lot held for MinDays yet
};

// Empty code and name, type 1, price unit 100, price and previous price
// 0.000001 (never a zero divisor), everything else 0.
void ClearSecurityRecord(TSecurityRec& security);

class TSecurities {
 public:
  static constexpr int kCapacity = 500;
  static constexpr int kTables = 3;

  TSecurities();

  // No securities, every record cleared, tables in record order, sort
  // letters 'M', portfolio stop-loss none.
  void Clear();

  int Count() const { return Count_; }
  // Record n, 0..capacity; record 0 is a scratch record and also stands in
  // for any number outside that range.
  TSecurityRec& Rec(int n) { return Records_[n >= 0 && n <= kCapacity ? n : 0]; }
  const TSecurityRec& Rec(int n) const { return Records_[n >= 0 && n <= kCapacity ? n : 0]; }
  // Sets how many records are in use; the records beyond are cleared. The
  // file reader sets the count first and then fills the records.
  void SetCount(int count);

  // Order table t (1..3).
  TPortfolioOrderTable& Order(int t) { return Orders_[std::clamp(t, 1, kTables) - 1]; }
  const TPortfolioOrderTable& Order(int t) const { return Orders_[std::clamp(t, 1, kTables) - 1]; }
  // Sort state of table 2 or 3 (table 1 is always by name).
  TPortfolioSortState& SortState(int t);
  const TPortfolioSortState& SortState(int t) const;

  // Nothing when full; else a cleared record is added and its number put at
  // pos of every table.
  void InsertSecurity(int pos);
  // Nothing unless n is 1..count; later records move up and every table
  // forgets n. References from transactions and dividends are the
  // document's to fix.
  void DeleteSecurity(int n);
  void ExchangeOrder(int t, int& pos, int pos2);
  // Sorts table t by its letter (table 1 always by name; 'A' name, 'C'
  // code, any other letter leaves the table); pos returns the new position
  // of the record that was at pos.
  void SortOrder(int t, int& pos);

  // First security whose name (code) equals the given one and differs from
  // except, both without regard to case; 0 when none.
  int FindByName(std::string_view name, std::string_view except) const;
  int FindByCode(std::string_view code, std::string_view except) const;
  // Whether a security other than oldName is called newName (names cut to
  // their capacity); the same on codes.
  bool NameUsedElsewhere(std::string_view newName, std::string_view oldName) const;
  bool CodeUsedElsewhere(std::string_view newCode, std::string_view oldCode) const;
  // Two securities may share a name only when their types differ: true when
  // a security has this name and type and is not the one being edited (its
  // old name and own type).
  bool NameUsedWithType(std::string_view name, int type, int ownType,
                        std::string_view oldName) const;

  void ResetAlertFlag1(int n);
  void ResetAlertFlag2(int n);

  // The portfolio's stop-loss method (0 none, 1 fixed, 2 percent below the
  // maximum) and percent.
  int StopMethod = 0;
  double StopPercent = 0;

  // Portfolio-wide results of the holding totals, in percent.
  double SimpleReturn = 0;
  double CompoundReturn = 0;
  double HeldDividendYield = 0;
  double SoldDividendYield = 0;

 private:
  std::vector<TSecurityRec> Records_;
  std::array<TPortfolioOrderTable, kTables> Orders_;
  std::array<TPortfolioSortState, kTables> SortStates_;  // entry 0 unused: table 1 is by name
  int Count_ = 0;
};

}  // namespace tw
