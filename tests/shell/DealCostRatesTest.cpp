// The "Dealing Cost Rates" rules: OK's tests with their messages and the
// field that takes the focus, the basis refresh and where Enter moves.
#include <gtest/gtest.h>

#include <array>

#include "shell/DealCostRates.h"

namespace tw {
namespace {

// The name is filled in so that Check() gets past its name test and reaches the scale. Limit[i]
// belongs to the field dfChange1 + i, which the messages call Changeover [i+1 - i+2], so Limit[0]
// is [1-2].
TDealCostRates WithChangeovers(std::array<double, 4> limits) {
  TDealCostRates rates;
  rates.Broker.Name = "Broker";
  for (int i = 0; i < 4; ++i) rates.Broker.Limit[i] = limits[i];
  return rates;
}

TEST(DealCostRates, OkRefusesAScaleThatDoesNotRiseOrGoesOnAfterItsEnd) {
  // Equal neighbours pass and a trailing 0 ends the scale. In {1000, 500, 0, 0} the second limit
  // is below the first, and the focus goes to the later field of the pair, dfChange1 + 1. In
  // {1000, 0, 500, 0} the value after the 0 takes the focus, not the 0 itself.
  struct Case {
    std::array<double, 4> limits;
    int field;
    const char* heading;
    const char* text;
  } cases[] = {
      {{1000, 1000, 0, 0}, dfNone, "", ""},
      {{0, 0, 0, 0}, dfNone, "", ""},
      {{1000, 2000, 3000, 4000}, dfNone, "", ""},
      {{1000, 500, 0, 0},
       dfChange1 + 1,
       "Changeover Point Too High",
       "Changeover [1-2] is bigger than Changeover [2-3]"},
      {{1000, 2000, 1500, 0},
       dfChange1 + 2,
       "Changeover Point Too High",
       "Changeover [2-3] is bigger than Changeover [3-4]"},
      {{1000, 2000, 3000, 2999.99},
       dfChange4,
       "Changeover Point Too High",
       "Changeover [3-4] is bigger than Changeover [4-5]"},
      {{1000, 0, 500, 0},
       dfChange1 + 2,
       "Changeover After End of Scale",
       "Changeover [3-4] is set, but Changeover [2-3] is 0, which ends the scale"},
      {{0, 500, 0, 0},
       dfChange1 + 1,
       "Changeover After End of Scale",
       "Changeover [2-3] is set, but Changeover [1-2] is 0, which ends the scale"},
  };
  for (const auto& c : cases) {
    const TItemCheck check = WithChangeovers(c.limits).Check();
    EXPECT_EQ(check.Field, c.field) << c.text;
    EXPECT_EQ(check.Heading, c.heading);
    EXPECT_EQ(check.Text, c.text);
  }
}

TEST(DealCostRates, AnEmptyNameIsIncompleteBeforeAnyChangeoverIsTested) {
  // The limits are wrong as well, so the result shows that the name test comes first.
  TDealCostRates rates = WithChangeovers({1000, 500, 0, 0});
  rates.Broker.Name.clear();
  EXPECT_FALSE(rates.SetName("")) << "an emptied name is not taken";
  const TItemCheck check = rates.Check();
  EXPECT_EQ(check.Field, dfName);
  EXPECT_EQ(check.StandardWarning, kIncompleteInformation);
  EXPECT_TRUE(rates.SetName("A very long broker name"));
  // The name is cut to 16 characters, the space included.
  EXPECT_EQ(rates.Broker.Name, "A very long brok");
}

TEST(DealCostRates, TheBasisShapesTheRatesAndAFixedScaleLosesItsMinimumOnOk) {
  TDealCostRates rates = WithChangeovers({0, 0, 0, 0});
  rates.Broker.MinComm = 12;
  EXPECT_EQ(rates.RateUnit("$"), "[%]");
  EXPECT_EQ(rates.RateDecimals(), 3);
  EXPECT_TRUE(rates.MinCommOffered());
  EXPECT_EQ(rates.NextOnEnter(dfFlatFee), dfMinComm);

  rates.SetBasis(1);
  EXPECT_EQ(rates.Broker.Basis, 'F');
  EXPECT_EQ(rates.RateUnit(""), "[\xA3]");
  // With a three-character currency the unit stays at four characters and has no closing bracket.
  EXPECT_EQ(rates.RateUnit("US$"), "[US$");
  EXPECT_EQ(rates.RateDecimals(), 2);
  EXPECT_FALSE(rates.MinCommOffered());
  EXPECT_EQ(rates.NextOnEnter(dfFlatFee), dfRate1);
  // On basis 'F' accepting the dialog sets the minimum to 0; back on basis 0, further down, the
  // same call leaves the 12 alone.
  rates.Accept();
  EXPECT_EQ(rates.Broker.MinComm, 0);

  rates.SetBasis(0);
  rates.Broker.MinComm = 12;
  rates.Accept();
  EXPECT_EQ(rates.Broker.MinComm, 12);
}

TEST(DealCostRates, EnterStopsAtOkWhereTheScaleEnds) {
  TDealCostRates rates = WithChangeovers({1000, 0, 0, 0});
  // The second rate is set and the third is 0, so Enter can pass dfRate1 + 1 but goes to OK from
  // dfRate1 + 2.
  rates.Broker.Rate = {1, 0.5, 0, 0, 0};
  EXPECT_EQ(rates.NextOnEnter(dfName), dfBasis);
  EXPECT_EQ(rates.NextOnEnter(dfBasis), dfFlatFee);
  EXPECT_EQ(rates.NextOnEnter(dfRate1), dfChange1);
  EXPECT_EQ(rates.NextOnEnter(dfChange1), dfRate1 + 1);
  EXPECT_EQ(rates.NextOnEnter(dfRate1 + 1), dfChange1 + 1);
  EXPECT_EQ(rates.NextOnEnter(dfChange1 + 1), dfOk) << "changeover 0";
  EXPECT_EQ(rates.NextOnEnter(dfRate1 + 2), dfOk) << "rate 0";
  EXPECT_EQ(rates.NextOnEnter(dfRate5), dfOk);
}

}  // namespace
}  // namespace tw
