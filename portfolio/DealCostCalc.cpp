#include "portfolio/DealCostCalc.h"

#include <algorithm>
#include <cmath>

#include "base/Numbers.h"

namespace tw {

namespace {

double PercentageCommission(const TDealCostRec& basis, double value) {
  double sum = 0;
  for (int i = 0; i < TDealCostRec::kBands && basis.Rate[i] > 0; ++i) {
    const double limit = basis.Limit[i];
    const double upper = limit > 0 && value > limit ? limit : value;
    const double lower = i == 0 ? 0 : basis.Limit[i - 1];
    const double part = std::max(upper - lower, 0.0);
    sum += RoundMoney(part * basis.Rate[i] / 100);
    if (limit <= 0) break;
  }
  return std::max(sum, basis.MinComm);
}

double FixedCommission(const TDealCostRec& basis, double value) {
  int band = 0;
  while (band < TDealCostRec::kBands && basis.Limit[band] > 0 && value >= basis.Limit[band]) ++band;
  return basis.Rate[std::min(band, TDealCostRec::kBands - 1)];
}

}  // namespace

double CalcCommission(const TDealCostRec& basis, double value) {
  return RoundMoney(basis.Basis == 'P' ? PercentageCommission(basis, value)
                                       : FixedCommission(basis, value));
}

double CalcVat(const TCurrencyRec& rates, double commission) {
  return RoundMoney(commission * rates.VAT / 100);
}

double CalcStampDuty(const TCurrencyRec& rates, int sign, double value) {
  const double rate = sign == 1 ? rates.StampDutyBuy : rates.StampDutySell;
  const double step = rates.StampDutyStep;
  if (rate == 0) return 0;
  if (step == 0) return RoundMoney(rate * value / 100);
  // 0.01 below the value, so that a duty of whole steps does not take one
  // more.
  return (std::trunc((value - 0.01) * rate / step) + 1) * step / 100;
}

double CalcFlatFee(const TDealCostRec& basis) { return basis.FlatFee; }

TDealCostItems CalcDealCosts(const TDealCostRec& basis, const TCurrencyRec& rates, int sign,
                             double value) {
  TDealCostItems items;
  items.Commission = CalcCommission(basis, value);
  items.VAT = CalcVat(rates, items.Commission);
  items.StampDuty = CalcStampDuty(rates, sign, value);
  items.FlatFee = CalcFlatFee(basis);
  if (value != 0) items.Total = items.Commission + items.VAT + items.StampDuty + items.FlatFee;
  return items;
}

}  // namespace tw
