#pragma once
// The figures of the itemised dealing costs: the four items worked out for
// one transaction's net amount, which the user may type over item by item,
// and the costs the transaction is to carry. Every change the user makes
// is handed back to the owner at once, and only to the owner it was given.
#include "data/Currencies.h"
#include "portfolio/DealCostCalc.h"
#include "portfolio/DealCostsOwner.h"
#include "settings/DealCosts.h"

namespace tw {

class TShowDealCosts {
 public:
  // The broker's whole cost basis and the Portfolio's rates; the caller
  // copies them in before asking for figures.
  TDealCostRec CostBasis;
  TCurrencyRec Rates;

  // The transaction the figures belong to; none when null. Not owned.
  TDealCostsOwner* Owner = nullptr;

  double Value() const { return value_; }
  const TDealCostItems& Items() const { return items_; }
  double CostsToUse() const { return costsToUse_; }

  // Works the items out afresh for a value, replacing any typed over, and
  // returns their total. The sign is the owner's, +1 without one.
  double CalcTotal(double value);

  // The owner's figures: the items for its net amount, and its present
  // dealing costs as the costs to use. Nothing without an owner.
  void LoadFromOwner();

  // The owner's own dealing costs changed; false when they were the costs
  // to use already.
  bool SetCostsToUse(double amount);

  // The user typed over one figure. Each returns false, and changes
  // nothing, when the amount is the one held. A new commission brings its
  // VAT with it; every item makes the total and the costs to use their
  // sum; the owner takes the new costs to use.
  bool CommissionTyped(double amount);
  bool VatTyped(double amount);
  bool StampDutyTyped(double amount);
  bool FlatFeeTyped(double amount);
  bool CostsToUseTyped(double amount);

 private:
  int Sign() const;
  void ItemsChanged();
  void UpdateOwner();

  double value_ = 0;
  TDealCostItems items_;
  double costsToUse_ = 0;
};

}  // namespace tw
