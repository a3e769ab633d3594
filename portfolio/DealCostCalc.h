#pragma once
// The dealing costs of one deal: commission from a broker's scale, VAT on
// the commission, stamp duty from the Portfolio's rates and the broker's
// flat fee. Pure functions of their inputs; every caller (the itemised
// costs, the transaction amounts, the broker comparison) passes its own
// broker, rates and sign, so none of them can disturb another.
#include "data/Currencies.h"
#include "settings/DealCosts.h"

namespace tw {

// The four items of a deal and their sum, in the Portfolio's currency.
struct TDealCostItems {
  double Commission = 0;
  double VAT = 0;
  double StampDuty = 0;
  double FlatFee = 0;
  double Total = 0;  // the four items; 0 for a deal of value 0
};

// Under basis 'P' the bands' percentages, each band rounded to the penny
// on its own, never less than the minimum commission; bands end at the
// first rate that is not positive or after the first band without an upper
// limit (so no money is charged twice). Under any other basis the fixed
// amount of the band the value reaches (a value on a changeover belongs to
// the upper band). Rounded to the penny.
double CalcCommission(const TDealCostRec& basis, double value);

// VAT on a commission at the rates' VAT percentage, to the penny.
double CalcVat(const TCurrencyRec& rates, double commission);

// Stamp duty at the purchase rate for sign +1, else the sales rate. With a
// step (in pence) the duty rises a whole step at a time, and a duty of an
// exact number of steps stays there.
double CalcStampDuty(const TCurrencyRec& rates, int sign, double value);

double CalcFlatFee(const TDealCostRec& basis);

// Every item in the order commission, VAT, stamp duty, flat fee. The total
// of a value of 0 is 0 although the items keep what they came to (a
// minimum commission, a flat fee).
TDealCostItems CalcDealCosts(const TDealCostRec& basis, const TCurrencyRec& rates, int sign,
                             double value);

}  // namespace tw
