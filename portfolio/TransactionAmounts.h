#pragma once
// The amounts of the transaction being entered: price each, number, net
// amount, dealing costs and total, worked out from one another as the user
// types any of them. All of them are positive while the transaction is
// being entered; the sign of a sale goes on when the record is stored.
// The Transaction dialog shows these figures and nothing else decides them.
#include "data/Currencies.h"
#include "data/Transactions.h"
#include "portfolio/TransactionTypes.h"
#include "settings/DealCosts.h"

namespace tw {

// Below this a price is "no price" (typed 0 is kept as 1e-6).
inline constexpr double kNoPrice = 1e-6;
inline constexpr double kLowestPrice = 2e-6;

class TTransactionAmounts {
 public:
  // What the figures are worked out under; the dialog sets these whenever
  // it lays itself out for a type, a security or a broker.
  char TransType = 'B';
  int PriceUnit = 100;           // 1 prices in pounds, 100 in pence; below 1 counts as 100
  bool ShowNumber = true;        // whole numbers of shares
  bool CostBasisChosen = false;  // a broker's basis rather than "- None -"
  TDealCostRec CostBasis;
  TCurrencyRec Rates;  // the Portfolio's base currency: VAT and stamp duty
  // The security's holding and its cost, for a transfer out ('T').
  double Holding = 0;
  double HoldingCost = 0;

  double Price = 0;
  double Number = 0;
  // The number is the dialog's own proposal (nothing typed, nothing worked
  // out from a typed amount), which another proposal may replace. A number
  // the user gave is kept.
  bool NumberProposed = true;
  double Net = 0;
  double DealingCosts = 0;
  double Total = 0;

  int Sign() const { return TransactionSign(TransType); }
  int Unit() const { return PriceUnit >= 1 ? PriceUnit : 100; }
  TTransactionFields Fields(bool includeCosts) const {
    return TransactionFieldsOf(TransType, includeCosts);
  }

  // Takes price, number and total from a stored record: the net amount
  // from price and number, the dealing costs as what the total adds to it
  // (a sale's total is net less costs), then number, net and total without
  // their signs. A stored number of 0 is open to proposals.
  void Prepare(const TTransactionRec& record);
  // The number the dialog proposes, taken only while the number is a
  // proposal; whether the number changed (the caller recalculates).
  bool Propose(double number);

  // Net amount from price and number, dealing costs from the chosen basis,
  // total from both. A transfer out takes its share of the holding's cost
  // instead; an accumulation ('M') keeps the total it was prepared with.
  void CalcAmounts();
  // The itemised costs have something to show.
  bool ItemisedAvailable() const { return CostBasisChosen && Total != 0; }

  // The user left a field with a new amount. Each returns whether the
  // amount differed from the one held (nothing is done when not).
  // A price of 0 is kept as "no price".
  bool PriceTyped(double amount);
  bool NumberTyped(double amount);
  // With no number yet and a price, the number follows from the net
  // amount (whole shares when the type counts them).
  bool NetTyped(double amount);
  // Also how the itemised costs hand back costs typed there.
  bool DealingCostsTyped(double amount);

  enum class TTotalResult { Unchanged, Taken, NumberWorkedOut };
  // With no number yet and a price, works out the number the total buys
  // (or sells) and recalculates; else, with a number, the difference to
  // the net amount becomes the dealing costs. Without a price the typed
  // total and number stay as they are.
  TTotalResult TotalTyped(double amount);

  // The largest whole number of shares whose total does not exceed the
  // total held; false, leaving the number alone, when there is no price,
  // no positive total, or the answer would not fit the number field.
  // Always ends, whatever the broker's scale.
  bool SolveNumber();

  // The figures as OK stores them: number and total signed by the type,
  // each hidden amount 0.
  void StoreInto(TTransactionRec& record, const TTransactionFields& shown) const;

  // The total a number of shares comes to under the chosen basis.
  double TotalOf(double number) const;
  double NetOf(double number) const;

 private:
  double preparedTotal_ = 0;
};

}  // namespace tw
