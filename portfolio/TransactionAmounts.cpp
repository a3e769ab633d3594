/*
 * Works price, number, net, costs and total out from one another. Prepare loads a stored record
 * and drops the signs, the typed-field methods change one figure and mostly let CalcAmounts derive
 * the rest, and StoreInto puts the signs back. TransType, the price unit and the cost basis must
 * be set first, since every step depends on them.
 */
#include "portfolio/TransactionAmounts.h"

#include <cmath>
#include <limits>

#include "base/Numbers.h"
#include "portfolio/DealCostCalc.h"

namespace tw {

namespace {

// Division leaves 30 shares a hair below 30; four units in the last place
// are noise, anything more is a real fraction of a share.
double WholeShares(double x) {
  const double nearest = std::nearbyint(x);
  const double noise = 4 * std::abs(x) * std::numeric_limits<double>::epsilon();
  return std::abs(nearest - x) <= noise ? nearest : std::trunc(x);
}

}  // namespace

double TTransactionAmounts::NetOf(double number) const {
  // At 250 pence, 30 shares come to 250 * 30 / 100 = 75.00.
  return RoundMoney(Price * number / Unit());
}

double TTransactionAmounts::TotalOf(double number) const {
  const double net = NetOf(number);
  const double costs = CostBasisChosen ? CalcDealCosts(CostBasis, Rates, Sign(), net).Total : 0;
  // Costs add to a purchase and reduce a sale: a net 100 with costs of 5 gives 105 or 95.
  return Sign() * costs + net;
}

void TTransactionAmounts::Prepare(const TTransactionRec& record) {
  Price = record.Price;
  Number = record.Number;
  Total = record.Total;
  Net = NetOf(Number);
  // Must come before the signs are dropped: a sale stored as -95 with a net of -100 gives costs of
  // 5, whereas 95 - 100 would give -5.
  DealingCosts = Total - Net;
  Number = std::abs(Number);
  Net = std::abs(Net);
  Total = std::abs(Total);
  preparedTotal_ = Total;
  NumberProposed = Number == 0;
}

bool TTransactionAmounts::Propose(double number) {
  if (!NumberProposed || Number == number) return false;
  // NumberProposed stays true, so a later proposal can still replace this one.
  Number = number;
  return true;
}

void TTransactionAmounts::CalcAmounts() {
  Net = NetOf(Number);
  DealingCosts = CostBasisChosen ? CalcDealCosts(CostBasis, Rates, Sign(), Net).Total : 0;
  Total = Sign() * DealingCosts + Net;
  // Moving 25 of 100 shares that cost 600 carries 600 * 25 / 100 = 150; the test on Holding also
  // avoids dividing by zero.
  if (TransType == 'T' && Holding > 0) Total = HoldingCost * Number / Holding;
  if (TransType == 'M') Total = preparedTotal_;
}

bool TTransactionAmounts::PriceTyped(double amount) {
  // Replaced before the comparison, so typing 0 again counts as no change.
  if (amount == 0) amount = kNoPrice;
  if (amount == Price) return false;
  Price = amount;
  CalcAmounts();
  return true;
}

bool TTransactionAmounts::NumberTyped(double amount) {
  if (amount == Number) return false;
  Number = amount;
  NumberProposed = false;
  CalcAmounts();
  return true;
}

bool TTransactionAmounts::NetTyped(double amount) {
  if (amount == Net) return false;
  Net = amount;
  if (Number == 0 && Price >= kLowestPrice) {
    Number = std::abs(Net / Price * Unit());
    // A net of 100 at 300 pence buys 33.33 shares, cut to 33; CalcAmounts then brings the net down
    // to 99.
    if (ShowNumber) Number = WholeShares(Number);
    NumberProposed = false;
  }
  CalcAmounts();
  return true;
}

bool TTransactionAmounts::DealingCostsTyped(double amount) {
  if (amount == DealingCosts) return false;
  DealingCosts = amount;
  Total = Sign() * DealingCosts + Net;
  return true;
}

TTransactionAmounts::TTotalResult TTransactionAmounts::TotalTyped(double amount) {
  if (amount == Total) return TTotalResult::Unchanged;
  Total = amount;
  if (TransType == 'Q' || TransType == 'M') return TTotalResult::Taken;
  // The type shows no price but one is held, so the number follows the total, even if a number was
  // there already.
  if (!Fields(true).Price && Price >= kLowestPrice) {
    Number = RoundMoney(Total / Price * Unit());
    NumberProposed = false;
  } else if (Number != 0) {
    // The sign keeps costs positive for a sale: (95 - 100) * -1 = 5.
    DealingCosts = (Total - Net) * Sign();
  } else if (SolveNumber()) {
    NumberProposed = false;
    // Recalculates from the number found, so the total may end below the one typed.
    CalcAmounts();
    return TTotalResult::NumberWorkedOut;
  }
  return TTotalResult::Taken;
}

void TTransactionAmounts::StoreInto(TTransactionRec& record,
                                    const TTransactionFields& shown) const {
  record.Price = shown.Price ? Price : 0;
  record.Number = shown.Number ? Sign() * Number : 0;
  record.Total = shown.Total ? Sign() * Total : 0;
}

}  // namespace tw
