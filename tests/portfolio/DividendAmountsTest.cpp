/*
 * Checks how gross, tax and net of a dividend are kept in agreement when one of them is typed, and
 * how the cash value of a scrip dividend and the label of a tax rate are worked out. The amounts
 * object holds state: what a typed amount does depends on the rate and on the amounts already
 * there. The tests therefore set the rate first and then enter amounts in a chosen order.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "portfolio/DividendAmounts.h"

namespace tw {
namespace {

TEST(DividendAmounts, EachAmountFromTheOthers) {
  enum Field { Gross, Tax, Net };
  // The amount typed, then all three amounts expected after it. The steps of a case act on one
  // object, so each starts from what the last one left.
  struct Step {
    Field field;
    double amount;
    double gross, tax, net;
  };
  struct Case {
    const char* what;
    double rate;
    std::vector<Step> steps;
  };
  // Net 90 at 10 % grosses up to 90 / 0.9 = 100. Once a tax is held, a new net is added to it
  // instead: 95 + 10 = 105, not 95 / 0.9. Tax 25 at 20 % with no gross gives 25 / 0.2 = 125.
  const Case cases[] = {
      {"net grossed up, then a tax typed over",
       10,
       {{Net, 90, 100, 10, 90}, {Tax, 12, 100, 12, 88}}},
      {"tax with no gross and no rate", 0, {{Tax, 5, 0, 5, -5}}},
      {"tax with no gross grosses up", 20, {{Tax, 25, 125, 25, 100}}},
      {"gross", 20, {{Gross, 333.33, 333.33, 66.67, 266.66}}},
      {"net added to a tax held", 10, {{Tax, 10, 100, 10, 90}, {Net, 95, 105, 10, 95}}},
      {"a rate of 100 % does not gross up", 100, {{Net, 90, 90, 0, 90}}},
      {"nor does one above it", 150, {{Net, 90, 90, 0, 90}}},
  };
  for (const Case& c : cases) {
    TDividendAmounts d;
    d.Rate = c.rate;
    for (const Step& s : c.steps) {
      switch (s.field) {
        case Gross:
          EXPECT_TRUE(d.GrossTyped(s.amount)) << c.what;
          break;
        case Tax:
          EXPECT_TRUE(d.TaxTyped(s.amount)) << c.what;
          break;
        case Net:
          EXPECT_TRUE(d.NetTyped(s.amount)) << c.what;
          break;
      }
      EXPECT_NEAR(d.Gross, s.gross, 1e-9) << c.what;
      EXPECT_NEAR(d.Tax, s.tax, 1e-9) << c.what;
      EXPECT_NEAR(d.Net, s.net, 1e-9) << c.what;
      // At a rate of 100 % the divisor for grossing up would be zero, so the results must also be
      // finite.
      EXPECT_TRUE(std::isfinite(d.Gross) && std::isfinite(d.Tax)) << c.what;
    }
  }
}

TEST(DividendAmounts, AnUnchangedAmountChangesNothing) {
  TDividendAmounts d;
  d.Rate = 10;
  d.NetTyped(90);
  d.Gross = 123;  // as if typed over without the net being left
  // The same net again returns false and recalculates nothing. Otherwise the gross would go back
  // from 123 to 100.
  EXPECT_FALSE(d.NetTyped(90));
  EXPECT_EQ(d.Gross, 123);
}

TEST(DividendAmounts, ScripCashEquivalent) {
  struct Case {
    double number, price;
    int unit;
    double rate, cash, tax, gross;
  };
  // Number times price is divided by the unit, so 200 at 150 with unit 100 is 300.00. The last
  // case rounds 0.99999 to 1.00 before the tax is worked out.
  const Case cases[] = {
      {200, 150, 100, 10, 300.00, 33.33, 333.33},
      {200, 150, 0, 10, 300.00, 33.33, 333.33},  // unit 0 counts as pence
      {200, 1.5, 1, 0, 300.00, 0, 300.00},
      {3, 33.333, 100, 20, 1.00, 0.25, 1.25},
  };
  for (const Case& c : cases) {
    const double cash = ScripCashEquivalent(c.number, c.price, c.unit);
    EXPECT_NEAR(cash, c.cash, 1e-9) << c.number << " @ " << c.price;
    TDividendAmounts d;
    d.Rate = c.rate;
    // If this tax were kept, the net would be added to it and the first case would give a gross of
    // 399.00 instead of 333.33.
    d.Tax = 99;  // a scrip dividend starts again from its cash
    d.ScripCashTaken(cash);
    EXPECT_NEAR(d.Net, c.cash, 1e-9);
    EXPECT_NEAR(d.Tax, c.tax, 1e-9);
    EXPECT_NEAR(d.Gross, c.gross, 1e-9);
  }
}

TEST(DividendAmounts, RateTexts) {
  EXPECT_EQ(DividendRateText(1, 20), "A: 20");
  EXPECT_EQ(DividendRateText(2, 12.5), "B: 12.5");
  EXPECT_EQ(DividendRateText(3, 33.3333), "C: 33.333");
  EXPECT_EQ(DividendRateText(4, 0), "D: 0");
  // The whole text would have 13 characters. The last digit is dropped, not rounded, or it would
  // end in .79.
  EXPECT_EQ(DividendRateText(5, 123456.789), "E: 123456.78") << "cut to 12 characters";
}

}  // namespace
}  // namespace tw
