/*
 * Works out what one deal of 5,000 costs with a flat-fee broker and a percentage broker, buying
 * and selling, and checks the rows outside the broker list and a deal of nothing.
 */
#include <gtest/gtest.h>

#include "portfolio/CompareCosts.h"

namespace tw {
namespace {

TEST(CompareCosts, EveryBrokerOnItsOwnScaleAndBlankRowsPastTheLast) {
  TDealCosts brokers;
  TDealCostRec cheap;
  cheap.Name = "Cheap";
  cheap.Basis = 'F';
  cheap.Rate = {9.95, 0, 0, 0, 0};
  TDealCostRec percent;
  percent.Name = "Percent";
  percent.Rate = {1, 0, 0, 0, 0};
  brokers.AddBroker(cheap);
  brokers.AddBroker(percent);

  TCompareCosts compare;
  compare.Brokers = &brokers;
  compare.Rates.StampDutyBuy = 0.5;
  compare.Rates.StampDutySell = 0.25;
  ASSERT_EQ(compare.NetValue, 5000);

  struct Case {
    int sign, broker;
    double total;
  };
  // Buying adds 0.5% of 5,000: 9.95 + 25 = 34.95 and 50 + 25 = 75. Selling adds 0.25%: 9.95 +
  // 12.50 = 22.45 and 50 + 12.50 = 62.50.
  const Case cases[] = {{1, 1, 34.95}, {1, 2, 75}, {-1, 1, 22.45}, {-1, 2, 62.5}};
  for (const Case& c : cases) {
    compare.Sign = c.sign;
    const auto row = compare.Row(c.broker);
    ASSERT_TRUE(row);
    EXPECT_EQ(row->Name, brokers.Broker(c.broker).Name);
    EXPECT_NEAR(row->Total, c.total, 1e-9) << c.sign << " " << c.broker;
  }
  EXPECT_FALSE(compare.Row(0));
  EXPECT_FALSE(compare.Row(3)) << "past the last broker";

  compare.NetValue = 0;
  // Even the flat fee is dropped when the deal is worth nothing.
  EXPECT_EQ(compare.Row(1)->Total, 0);
}

}  // namespace
}  // namespace tw
