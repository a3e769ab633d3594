/*
 * Checks a broker list of fixed capacity whose entries are numbered from 1 and stay without gaps
 * through insertion, deletion, exchange and sorting. Entry 0 lies outside the count and stays
 * blank. Exchange and sort take the caller's current position by reference and update it, so that
 * it still points at the same broker afterwards. Requests outside the valid range are dropped
 * without an error.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "settings/DealCosts.h"

namespace tw {
namespace {

// The rate is there so a test can tell that a record moved whole and not just its name.
TDealCostRec Named(const std::string& name) {
  TDealCostRec broker;
  broker.Name = name;
  broker.Rate[0] = 1.5;
  return broker;
}

std::vector<std::string> Names(const TDealCosts& costs) {
  std::vector<std::string> names;
  for (int n = 1; n <= costs.Count(); ++n) names.push_back(costs.Broker(n).Name);
  return names;
}

TDealCosts ListOf(const std::vector<std::string>& names) {
  TDealCosts costs;
  for (const std::string& name : names) costs.AddBroker(Named(name));
  return costs;
}

TEST(DealCosts, InsertDeleteAndExchangeKeepEntriesContiguous) {
  TDealCosts costs = ListOf({"Alpha", "Beta", "Gamma"});

  costs.InsertBroker(2);
  EXPECT_EQ(Names(costs), (std::vector<std::string>{"Alpha", "", "Beta", "Gamma"}));
  EXPECT_EQ(costs.Broker(2), TDealCostRec{});

  costs.DeleteBroker(1);
  EXPECT_EQ(Names(costs), (std::vector<std::string>{"", "Beta", "Gamma"}));
  // The slot that fell free past the end must not keep the moved entry.
  EXPECT_EQ(costs.Broker(4), TDealCostRec{});

  int pos = 2;
  // The entry at pos goes to 3, so pos does too; the refused exchange below must leave it alone.
  costs.ExchangeBrokers(pos, 3);
  EXPECT_EQ(pos, 3);
  EXPECT_EQ(Names(costs), (std::vector<std::string>{"", "Gamma", "Beta"}));

  pos = 1;
  costs.ExchangeBrokers(pos, 4);  // 4 is beyond the count: refused
  EXPECT_EQ(pos, 1);
}

TEST(DealCosts, SortingIsByNameIgnoringCaseAndFollowsTheCurrentEntry) {
  TDealCosts costs = ListOf({"beta", "Alpha", "alpha", "Gamma"});
  int pos = 1;
  costs.SortBrokers(pos);  // the user's order: nothing moves
  EXPECT_EQ(Names(costs), (std::vector<std::string>{"beta", "Alpha", "alpha", "Gamma"}));
  EXPECT_EQ(pos, 1);

  costs.SortOrder = 'A';
  costs.SortBrokers(pos);
  // Alpha and alpha compare equal, so they keep the order they had, 2 before 3.
  EXPECT_EQ(Names(costs), (std::vector<std::string>{"Alpha", "alpha", "beta", "Gamma"}));
  EXPECT_EQ(pos, 3);  // beta moved from 1 to 3
  EXPECT_EQ(costs.Broker(3).Rate[0], 1.5);

  pos = 2;
  costs.SortBrokers(pos);  // sorting again keeps the order
  EXPECT_EQ(Names(costs), (std::vector<std::string>{"Alpha", "alpha", "beta", "Gamma"}));
  EXPECT_EQ(pos, 2);
}

TEST(DealCosts, OutOfRangeOperationsChangeNothing) {
  TDealCosts costs = ListOf({"Alpha", "Beta"});
  const TDealCosts before = costs;
  costs.DeleteBroker(0);
  costs.DeleteBroker(3);
  costs.InsertBroker(0);
  costs.InsertBroker(4);
  // With two entries, 3 is just past the end; setting it must not append.
  costs.SetBroker(3, Named("Late"));
  EXPECT_EQ(Names(costs), Names(before));
}

TEST(DealCosts, FullListRefusesMoreAndEntryZeroStaysCleared) {
  TDealCosts costs;
  for (int n = 1; n <= TDealCosts::kCapacity; ++n)
    EXPECT_TRUE(costs.AddBroker(Named("B" + std::to_string(n))));
  EXPECT_FALSE(costs.AddBroker(Named("One too many")));
  // An insertion into a full list is refused too, so B1 is still first.
  costs.InsertBroker(1);
  EXPECT_EQ(costs.Count(), TDealCosts::kCapacity);
  EXPECT_EQ(costs.Broker(1).Name, "B1");

  // "- None -" in the transaction dialog copies entry 0.
  EXPECT_EQ(costs.Broker(0), TDealCostRec{});
  costs.SetBroker(0, Named("Sneaky"));
  EXPECT_EQ(costs.Broker(0), TDealCostRec{});
}

TEST(DealCosts, TextsAreCutToTheirCapacity) {
  // Without the blank the cut leaves at the end, which the settings file
  // would not keep.
  TDealCosts costs;
  TDealCostRec broker = Named("A broker with a long name");
  broker.Currency = "Pounds sterling (GBP)";
  costs.AddBroker(broker);
  // Both texts have a blank as their 16th character, and the 15 before it are what is kept.
  EXPECT_EQ(costs.Broker(1).Name, "A broker with a");
  EXPECT_EQ(costs.Broker(1).Currency, "Pounds sterling");
}

}  // namespace
}  // namespace tw
