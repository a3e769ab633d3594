/*
 * Checks how the costs of a deal are itemised, overridden and handed back to the transaction they
 * belong to. LoadFromOwner takes the net amount, costs and sign from the fake owner and works out
 * the items. Each typed change then sets a new amount of costs and passes it on through
 * TakeDealingCosts, which the fake logs in order. The fixture's bands and rates are the basis of
 * every expected figure.
 */
#include <gtest/gtest.h>

#include <vector>

#include "portfolio/ShowDealCosts.h"

namespace tw {
namespace {

// A transaction that records what the itemised costs hand back.
class FakeOwner : public TDealCostsOwner {
 public:
  double net = 12000;
  double costs = 0;
  int sign = 1;
  std::vector<double> taken;

  double NetAmount() const override { return net; }
  double DealingCosts() const override { return costs; }
  int TransactionSign() const override { return sign; }
  void TakeDealingCosts(double c) override {
    costs = c;
    taken.push_back(c);
  }
};

class ShowDealCostsTest : public testing::Test {
 protected:
  void SetUp() override {
    costs.CostBasis.Basis = 'P';
    // For the net of 12000 this gives 75 on the first 5000, 50 on the next 5000 and 10 on the last
    // 2000, together 135. With 23.63 VAT and 60 stamp duty that makes 218.63.
    costs.CostBasis.Rate = {1.5, 1.0, 0.5, 0, 0};
    costs.CostBasis.Limit = {5000, 10000, 0, 0, 0};
    costs.CostBasis.MinComm = 10;
    costs.Rates.VAT = 17.5;
    costs.Rates.StampDutyBuy = 0.5;
    owner.costs = 218.63;
    costs.Owner = &owner;
  }
  FakeOwner owner;
  TShowDealCosts costs;
};

TEST_F(ShowDealCostsTest, LoadsTheOwnersFiguresAndItsSign) {
  costs.LoadFromOwner();
  EXPECT_NEAR(costs.Items().Total, 218.63, 1e-9);
  EXPECT_EQ(costs.CostsToUse(), 218.63);
  EXPECT_TRUE(owner.taken.empty()) << "loading hands nothing back";

  owner.sign = -1;  // a sale: no stamp duty at the preset sales rate
  costs.LoadFromOwner();
  EXPECT_EQ(costs.Items().StampDuty, 0);
}

TEST_F(ShowDealCostsTest, OverridesHandTheNewCostsBack) {
  costs.LoadFromOwner();
  ASSERT_TRUE(costs.VatTyped(20.00));
  EXPECT_NEAR(costs.CostsToUse(), 135 + 20 + 60, 1e-9);
  EXPECT_NEAR(owner.costs, 215.00, 1e-9);

  // A new commission brings its own VAT; the VAT typed before is lost.
  ASSERT_TRUE(costs.CommissionTyped(100.00));
  EXPECT_NEAR(costs.Items().VAT, 17.50, 1e-9);
  EXPECT_NEAR(costs.Items().Total, 177.50, 1e-9);
  EXPECT_NEAR(owner.costs, 177.50, 1e-9);

  ASSERT_TRUE(costs.StampDutyTyped(0));
  ASSERT_TRUE(costs.FlatFeeTyped(2.5));
  // Made up of 100 commission, 17.50 VAT, no stamp duty and 2.50 flat fee; the fee brings no VAT.
  EXPECT_NEAR(owner.costs, 120.00, 1e-9);

  ASSERT_TRUE(costs.CostsToUseTyped(99.99));
  EXPECT_EQ(owner.costs, 99.99);
  EXPECT_NEAR(costs.Items().Total, 120.00, 1e-9) << "the items stay as they were";

  EXPECT_FALSE(costs.CostsToUseTyped(99.99)) << "an unchanged amount does nothing";
  // One each for VAT, commission, stamp duty, fee and the typed costs; the repeated 99.99 is not
  // handed over.
  EXPECT_EQ(owner.taken.size(), 5u);

  costs.CalcTotal(owner.net);
  EXPECT_NEAR(costs.Items().VAT, 23.63, 1e-9) << "a new calculation forgets the overrides";
}

TEST_F(ShowDealCostsTest, WithoutAnOwnerNothingIsWrittenAnywhere) {
  costs.Owner = nullptr;
  costs.LoadFromOwner();
  EXPECT_EQ(costs.Items().Total, 0);
  costs.CalcTotal(500);
  ASSERT_TRUE(costs.CommissionTyped(20));
  // The typed 20 brings 3.50 VAT, and 500 at 0.5 % gives 2.50 stamp duty.
  EXPECT_NEAR(costs.CostsToUse(), 20 + 3.5 + 2.5, 1e-9);
  EXPECT_TRUE(owner.taken.empty());
}

TEST_F(ShowDealCostsTest, SetCostsToUseTellsWhetherItChanged) {
  // Unlike CostsToUseTyped, this call does not pass the amount on.
  EXPECT_TRUE(costs.SetCostsToUse(12.34));
  EXPECT_FALSE(costs.SetCostsToUse(12.34));
  EXPECT_TRUE(owner.taken.empty()) << "the owner's own figure is not handed back to it";
}

}  // namespace
}  // namespace tw
