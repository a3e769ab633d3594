/*
 * Prices the net amount on one broker's scale afresh at each call, from the current rates and
 * sign.
 */
#include "portfolio/CompareCosts.h"

#include "portfolio/DealCostCalc.h"

namespace tw {

std::optional<TCompareRow> TCompareCosts::Row(int broker) const {
  if (broker < 1 || broker > BrokerCount()) return std::nullopt;
  const TDealCostRec& basis = Brokers->Broker(broker);
  return TCompareRow{basis.Name, CalcDealCosts(basis, Rates, Sign, NetValue).Total};
}

}  // namespace tw
