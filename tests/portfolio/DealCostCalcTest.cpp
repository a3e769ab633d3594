/*
 * Checks the cost calculation of a deal against tables of worked amounts. Small builders make a
 * commission scale and a set of currency rates, and each test loops over its cases and compares
 * money to the penny. The first test runs the whole calculation: commission, VAT on it, stamp duty
 * for the side dealt, flat fee and total. The second calls the commission step alone, for the
 * edges where one band or fixed amount gives way to the next. The cases share no state, so their
 * order does not matter.
 */
#include <gtest/gtest.h>

#include <string>

#include "portfolio/DealCostCalc.h"

namespace tw {
namespace {

// The house scale of the examples: 1.5 % to 5,000, 1 % to 10,000, 0.5 %
// above; minimum 10; VAT 17.5 %; stamp duty 0.5 % on purchases.
TDealCostRec Percentages() {
  TDealCostRec basis;
  basis.Name = "Percent";
  basis.Basis = 'P';
  // Rates and limits pair up by position. Limits are deal values counted from zero, not band
  // widths, so 12,000 splits into 5,000, 5,000 and 2,000. The 0 limit in third place leaves that
  // band open at the top.
  basis.Rate = {1.5, 1.0, 0.5, 0, 0};
  basis.Limit = {5000, 10000, 0, 0, 0};
  basis.MinComm = 10;
  return basis;
}

// Here the rates are amounts of money. A value equal to a limit already takes the next amount, so
// 2,500 against a first limit of 2,500 costs the second amount. Percentage bands differ: a value
// on the limit stays in the lower band.
TDealCostRec Fixed(std::array<double, 5> amounts, std::array<double, 5> limits) {
  TDealCostRec basis;
  basis.Basis = 'F';
  basis.Rate = amounts;
  basis.Limit = limits;
  basis.MinComm = 99;  // never applied to a fixed scale
  return basis;
}

TCurrencyRec Rates(double vat = 17.5, double buy = 0.5, double sell = 0, double step = 0) {
  TCurrencyRec rates;
  rates.VAT = vat;
  rates.StampDutyBuy = buy;
  rates.StampDutySell = sell;
  rates.StampDutyStep = step;
  return rates;
}

void ExpectMoney(double actual, double expected, const std::string& what) {
  // The tolerance is far below a penny, so the calculation must have rounded its results itself:
  // an unrounded VAT of 23.625 would fail against 23.63.
  EXPECT_NEAR(actual, expected, 1e-9) << what;
}

TEST(DealCostCalc, WorkedExamples) {
  struct Case {
    const char* what;
    TDealCostRec basis;
    TCurrencyRec rates;
    // 1 is a purchase and -1 a sale; the sign decides whether the buying or the selling duty rate
    // applies.
    int sign;
    double value;
    TDealCostItems expected;
  };
  // The flat fee is there for the case of a zero deal value, where the items are still filled in
  // (10.00, 1.75 and 7.50) but the total must be 0.
  const TDealCostRec flatOnly = [] {
    TDealCostRec b = Percentages();
    b.FlatFee = 7.5;
    return b;
  }();
  const TDealCostRec threeAmounts = Fixed({12.50, 20, 30, 0, 0}, {2500, 10000, 0, 0, 0});
  // In the first case 75 + 50 + 10 gives 135.00, and 17.5 % of that is 23.625, rounded to 23.63.
  // The duty step is in pence of duty, not in deal value: 1,000 at 0.5 % is 5.00, exactly one step
  // of 500, while 1,001 gives 5.005 and goes up to 10.00.
  const Case cases[] = {
      {"12000 over three bands",
       Percentages(),
       Rates(),
       1,
       12000,
       {135.00, 23.63, 60.00, 0, 218.63}},
      {"500 raised to the minimum", Percentages(), Rates(), 1, 500, {10.00, 1.75, 2.50, 0, 14.25}},
      {"a penny below the changeover",
       threeAmounts,
       Rates(0, 0),
       1,
       2499.99,
       {12.50, 0, 0, 0, 12.50}},
      {"on the first changeover", threeAmounts, Rates(0, 0), 1, 2500, {20.00, 0, 0, 0, 20.00}},
      {"on the second changeover", threeAmounts, Rates(0, 0), 1, 10000, {30.00, 0, 0, 0, 30.00}},
      {"duty of exactly one step",
       Fixed({0}, {0}),
       Rates(0, 0.5, 0, 500),
       1,
       1000,
       {0, 0, 5.00, 0, 5.00}},
      {"duty a penny into the next step",
       Fixed({0}, {0}),
       Rates(0, 0.5, 0, 500),
       1,
       1001,
       {0, 0, 10.00, 0, 10.00}},
      {"nothing dealt costs nothing", flatOnly, Rates(), 1, 0, {10.00, 1.75, 0, 7.5, 0}},
      {"a sale pays the sales duty (none)",
       Percentages(),
       Rates(),
       -1,
       12000,
       {135.00, 23.63, 0, 0, 158.63}},
      {"a sale at a sales duty",
       Percentages(),
       Rates(17.5, 0.5, 0.25),
       -1,
       12000,
       {135.00, 23.63, 30.00, 0, 188.63}},
  };
  for (const Case& c : cases) {
    const TDealCostItems got = CalcDealCosts(c.basis, c.rates, c.sign, c.value);
    ExpectMoney(got.Commission, c.expected.Commission, std::string(c.what) + ": commission");
    ExpectMoney(got.VAT, c.expected.VAT, std::string(c.what) + ": VAT");
    ExpectMoney(got.StampDuty, c.expected.StampDuty, std::string(c.what) + ": stamp duty");
    ExpectMoney(got.FlatFee, c.expected.FlatFee, std::string(c.what) + ": flat fee");
    ExpectMoney(got.Total, c.expected.Total, std::string(c.what) + ": total");
  }
}

TEST(DealCostCalc, CommissionBands) {
  struct Case {
    const char* what;
    TDealCostRec basis;
    double value;
    double commission;
  };
  // The basis letter is not set, so these cases also rely on a new record being a percentage
  // scale.
  const auto percent = [](std::array<double, 5> rates, std::array<double, 5> limits,
                          double minimum = 0) {
    TDealCostRec b;
    b.Rate = rates;
    b.Limit = limits;
    b.MinComm = minimum;
    return b;
  };
  // A penny past the changeover adds 2 % of 0.01, which rounds to nothing, so 10.00 stands. With
  // falling limits band 1 takes 1 % of 5,000; the second limit of 3,000 lies below that, and the
  // bands end at 50.00.
  const Case cases[] = {
      {"a zero rate ends the bands", percent({1, 0, 2, 0, 0}, {1000, 2000, 0, 0, 0}), 5000, 10.00},
      {"on a changeover all in the lower band", percent({1, 2, 0, 0, 0}, {1000, 0, 0, 0, 0}), 1000,
       10.00},
      {"a penny past it", percent({1, 2, 0, 0, 0}, {1000, 0, 0, 0, 0}), 1000.01, 10.00},
      // 3.335 + 3.335 each rounded up, where 6.67 would be the rounded sum.
      {"each band rounds on its own", percent({0.3335, 0.3335, 0, 0, 0}, {1000, 0, 0, 0, 0}), 2000,
       6.68},
      // Without a limit band 1 takes the whole value; band 2 must not
      // charge the same money again.
      {"no limit ends the bands", percent({1, 2, 0, 0, 0}, {0, 0, 0, 0, 0}), 5000, 50.00},
      {"falling limits charge nothing twice", percent({1, 2, 0, 0, 0}, {5000, 3000, 0, 0, 0}), 8000,
       50.00},
      {"the minimum", percent({1, 0, 0, 0, 0}, {0, 0, 0, 0, 0}, 12.5), 100, 12.50},
      {"all rates 0: the minimum", percent({0, 0, 0, 0, 0}, {0, 0, 0, 0, 0}, 9.95), 5000, 9.95},
      {"fixed: above all five limits the fifth amount",
       Fixed({1, 2, 3, 4, 5}, {100, 200, 300, 400, 500}), 600, 5},
      {"fixed: on the fifth limit", Fixed({1, 2, 3, 4, 5}, {100, 200, 300, 400, 500}), 500, 5},
      {"fixed: below the first", Fixed({1, 2, 3, 4, 5}, {100, 200, 300, 400, 500}), 99.99, 1},
  };
  for (const Case& c : cases) ExpectMoney(CalcCommission(c.basis, c.value), c.commission, c.what);
}

}  // namespace
}  // namespace tw
