#pragma once
// What the itemised dealing costs need of the transaction they belong to:
// its figures to start from, and a way to hand back costs that the user
// typed over. The Transaction dialog implements it.

namespace tw {

class TDealCostsOwner {
 public:
  virtual ~TDealCostsOwner() = default;

  // The net amount (price each x number), positive.
  virtual double NetAmount() const = 0;
  // The dealing costs the transaction carries now.
  virtual double DealingCosts() const = 0;
  // +1 for purchases, -1 for the types whose total is proceeds.
  virtual int TransactionSign() const = 0;
  // The user set the costs to use: the transaction takes them as its
  // dealing costs and forms its total from them.
  virtual void TakeDealingCosts(double costs) = 0;
};

}  // namespace tw
