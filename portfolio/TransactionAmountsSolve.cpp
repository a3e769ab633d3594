// Working out the number of shares from a typed total. The total of n
// shares is not always rising in n: rounding to the penny makes runs of
// equal totals and one-penny dips, a sale's costs can jump past the money
// its extra shares bring, and a fixed scale may charge less above a
// changeover. So the search runs over the pennies of the net amount, and
// rests on one bound: however the broker's scale goes, between two net
// amounts v < w the costs change by at most slope * (w - v) + jump. With a
// slope below 1 the total can then never fall by more than the jump,
// which tells how far past the first crossing of the typed total a larger
// answer may still lie.
#include <algorithm>
#include <cmath>

#include "base/Numbers.h"
#include "portfolio/TransactionAmounts.h"

namespace tw {

namespace {

// Totals up to a trillion keep their pennies exact in a double.
constexpr double kLargestTotal = 1e12;
// The most net amounts the search past the first crossing may visit.
constexpr double kMostSteps = 1e7;

struct TCostBound {
  double slope = 0;
  double jump = 0.01;  // what floating-point sums may add
};

TCostBound BoundOf(const TTransactionAmounts& a) {
  TCostBound bound;
  if (!a.CostBasisChosen) return bound;
  const TDealCostRec& basis = a.CostBasis;
  const double withVat = 1 + std::abs(a.Rates.VAT) / 100;
  const double dutyRate = a.Sign() == 1 ? a.Rates.StampDutyBuy : a.Rates.StampDutySell;
  double commissionSlope = 0;
  double commissionJump = 0;
  if (basis.Basis == 'P') {
    // Bands may overlap when their limits do not rise, so all can grow at
    // once; each rounds by up to a penny.
    for (double rate : basis.Rate) commissionSlope += std::abs(rate) / 100;
    commissionJump = 0.01 * TDealCostRec::kBands;
  } else {
    const auto [low, high] = std::minmax_element(basis.Rate.begin(), basis.Rate.end());
    commissionJump = *high - *low;
  }
  bound.slope = commissionSlope * withVat + std::abs(dutyRate) / 100;
  const double dutyJump = dutyRate == 0 ? 0 : std::max(std::abs(a.Rates.StampDutyStep) / 100, 0.01);
  bound.jump += commissionJump * withVat + 0.01 + dutyJump;
  return bound;
}

class TNumberSearch {
 public:
  explicit TNumberSearch(const TTransactionAmounts& amounts)
      : a_(amounts), perShare_(amounts.Price / amounts.Unit()) {}

  // The most shares whose net amount is at most `pennies`.
  double SharesUpTo(double pennies) const {
    double n = std::floor((pennies / 100 + 0.005) / perShare_);
    for (int i = 0; i < 4 && n > 0 && Pennies(n) > pennies; ++i) n -= 1;
    for (int i = 0; i < 4 && Pennies(n + 1) <= pennies; ++i) n += 1;
    return std::max(n, 0.0);
  }
  // The net amount of n shares in pennies.
  double Pennies(double n) const { return std::round(a_.NetOf(n) * 100); }
  double TotalUpTo(double pennies) const { return a_.TotalOf(SharesUpTo(pennies)); }

 private:
  const TTransactionAmounts& a_;
  double perShare_;
};

}  // namespace

bool TTransactionAmounts::SolveNumber() {
  const double target = Total;
  if (Price < kLowestPrice || !(target > 0) || target > kLargestTotal) return false;
  const TCostBound bound = BoundOf(*this);
  if (!(bound.slope < 1) || bound.jump / (1 - bound.slope) * 200 > kMostSteps) return false;
  if (target / (1 - bound.slope) / (Price / Unit()) > kLargestFileNumber) return false;

  const TNumberSearch search(*this);
  // Below lo the total is at most the target, at hi above it; pennies.
  double lo = 0;
  double hi = std::max(1.0, std::round(target * 100));
  while (search.TotalUpTo(hi) <= target) {
    lo = hi;
    hi *= 2;
    if (hi > 4 * kLargestTotal * 100) return false;
  }
  while (hi - lo > 1) {
    const double mid = std::floor((lo + hi) / 2);
    (search.TotalUpTo(mid) <= target ? lo : hi) = mid;
  }
  // Past hi a total may dip below the target again, but never once it has
  // risen above it by more than the jump. Each step moves to the next
  // net amount that some number of shares gives.
  double best = lo;
  double pennies = hi;
  for (double steps = 0; steps < kMostSteps; ++steps) {
    const double shares = search.SharesUpTo(pennies);
    const double total = TotalOf(shares);
    if (total <= target) {
      best = pennies;
    } else if (total > target + bound.jump) {
      break;
    }
    pennies = std::max(pennies + 1, search.Pennies(shares + 1));
  }
  Number = search.SharesUpTo(best);
  return true;
}

}  // namespace tw
