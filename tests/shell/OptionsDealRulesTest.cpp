// The broker list as the Dealing Costs page edits it: where an added entry
// goes by the sort letter, which record is current after each change, the
// refused moves and the enabled states.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "OptionsFakes.h"
#include "shell/OptionsDealRules.h"

namespace tw {
namespace {

using Names = std::vector<std::string>;

TDealCostRec Named(const std::string& name) {
  TDealCostRec broker;
  broker.Name = name;
  return broker;
}

// The members build in the order declared: the host takes the services, and the rules take the
// host and the broker list. The rules work on this very list, not on a copy, so a test can change
// it through the rules and read it back here.
struct DealPage {
  test::FakeOptionsServices services;
  TCostOptionsHost host{services};
  TDealCosts brokers;
  TOptionsDealRules rules{host, brokers};

  DealPage(const Names& names, char order = 'M') {
    for (const auto& name : names) brokers.AddBroker(Named(name));
    brokers.SortOrder = order;
    // Called once the entries and the sort letter are in place, so the rules start from a filled
    // list. Tests then pick their record with SetCurrent.
    rules.Shown();
  }
  Names List() const {
    Names names;
    // Brokers count from 1, unlike the vector the names go into.
    for (int n = 1; n <= brokers.Count(); ++n) names.push_back(brokers.Broker(n).Name);
    return names;
  }
};

// Three entries make row 4 the blank row. Adding there under 'M' puts New in row 4 and moves on to
// 5, the new blank row, while adding at row 2 pushes B and C down and stays on 2. Under 'A' the
// current row has no say: from row 1 the entry still lands in row 4 and the current record becomes
// 5.
TEST(OptionsDealRules, AnAddedEntryGoesByTheSortLetter) {
  struct Case {
    char order;
    int current;
    Names list;
    int currentAfter;
  } cases[] = {
      {'M', 2, {"A", "New", "B", "C"}, 2},  // in at the current row, which it keeps
      {'M', 4, {"A", "B", "C", "New"}, 5},  // on the blank row: the blank row again
      {'A', 1, {"A", "B", "C", "New"}, 5},  // after the last entry, unsorted until a sort
  };
  for (const auto& c : cases) {
    DealPage page({"A", "B", "C"}, c.order);
    page.rules.SetCurrent(c.current);
    EXPECT_TRUE(page.rules.Add(Named("New")));
    EXPECT_EQ(page.List(), c.list) << c.order << c.current;
    EXPECT_EQ(page.rules.Current(), c.currentAfter) << c.order << c.current;
    EXPECT_TRUE(page.host.Flags.Brokers);
  }
}

TEST(OptionsDealRules, TwentyBrokersFillTheListAndTheBlankRowStays) {
  DealPage page({});
  for (int n = 1; n <= 20; ++n) {
    // The record count is one above the number of brokers, so this picks the blank row and each
    // new entry lands at the end of the list.
    page.rules.SetCurrent(page.rules.RecordCount());
    ASSERT_TRUE(page.rules.Add(Named("B" + std::to_string(n))));
  }
  // Earlier adds moved from row n to n + 1; the twentieth stays on its own row. Row 21 still
  // counts as a record and can be chosen, but there is nothing in it to edit.
  EXPECT_EQ(page.rules.Current(), 20) << "no blank row to move to once full";
  EXPECT_EQ(page.rules.RecordCount(), 21);
  EXPECT_FALSE(page.rules.CanAdd());
  EXPECT_FALSE(page.rules.Add(Named("Extra")));
  EXPECT_EQ(page.brokers.Count(), 20);
  page.rules.SetCurrent(21);
  EXPECT_FALSE(page.rules.CanEdit());
  EXPECT_EQ(page.rules.CountText(), "21:20[20]");
  EXPECT_EQ(page.rules.CountHint(),
            "Highlighted row is 21; number of entries is 20; max entries is 20");
}

TEST(OptionsDealRules, DeleteAndEditActOnTheCurrentEntryOnly) {
  DealPage page({"A", "B", "C"});
  // Row 4 is the blank row. A refused delete or edit must also leave the Brokers flag down, or OK
  // would take the list as changed.
  page.rules.SetCurrent(4);
  EXPECT_FALSE(page.rules.Delete());
  EXPECT_FALSE(page.rules.Edit(Named("X")));
  EXPECT_FALSE(page.host.Flags.Brokers);

  page.rules.SetCurrent(3);
  EXPECT_TRUE(page.rules.Delete());
  EXPECT_EQ(page.List(), (Names{"A", "B"}));
  // The row number stays at 3 while the list shrinks to two, so the same number now means the
  // blank row, which reads as a default record.
  EXPECT_EQ(page.rules.Current(), 3) << "the blank row now";
  EXPECT_EQ(page.brokers.Broker(3), TDealCostRec{});

  page.rules.SetCurrent(1);
  EXPECT_TRUE(page.rules.Edit(Named("Z")));
  // Z goes first, B slides up into row 1, and the second delete takes B. The third call finds just
  // the blank row and is refused.
  EXPECT_TRUE(page.rules.Delete());
  EXPECT_TRUE(page.rules.Delete());
  EXPECT_EQ(page.List(), Names{});
  EXPECT_EQ(page.rules.Current(), 1);
  EXPECT_FALSE(page.rules.Delete());
}

// The page starts under 'A', so finding 'M' afterwards shows that the move itself set it. The
// Brokers flag follows the result instead: a refused move changes the letter but does not raise
// the flag. A move that succeeds takes the current record along, as C does from row 3 to row 2.
TEST(OptionsDealRules, MovesSetTheUsersOrderEvenWhenRefused) {
  struct Case {
    const char* move;
    int current;
    bool done;
    Names list;
    int currentAfter;
  } cases[] = {
      {"up", 1, false, {"A", "B", "C"}, 1},   {"up", 3, true, {"A", "C", "B"}, 2},
      {"up", 4, false, {"A", "B", "C"}, 4},   {"down", 3, false, {"A", "B", "C"}, 3},
      {"down", 4, false, {"A", "B", "C"}, 4}, {"down", 1, true, {"B", "A", "C"}, 2},
  };
  for (const auto& c : cases) {
    DealPage page({"A", "B", "C"}, 'A');
    page.rules.SetCurrent(c.current);
    const bool up = std::string(c.move) == "up";
    EXPECT_EQ(up ? page.rules.Raise() : page.rules.Lower(), c.done) << c.move << c.current;
    EXPECT_EQ(page.brokers.SortOrder, 'M');
    EXPECT_EQ(page.List(), c.list) << c.move << c.current;
    EXPECT_EQ(page.rules.Current(), c.currentAfter) << c.move << c.current;
    EXPECT_EQ(page.host.Flags.Brokers, c.done);
  }
}

TEST(OptionsDealRules, SortingByNameKeepsTheCurrentEntryCurrent) {
  // The page opens under 'M', so the 'A' checked below has to come from SortByName.
  DealPage page({"delta", "Alpha", "charlie", "Bravo"});
  page.rules.SetCurrent(3);
  page.rules.SortByName();
  EXPECT_EQ(page.List(), (Names{"Alpha", "Bravo", "charlie", "delta"}));
  EXPECT_EQ(page.brokers.SortOrder, 'A');
  EXPECT_EQ(page.rules.Current(), 3);
  EXPECT_EQ(page.brokers.Broker(page.rules.Current()).Name, "charlie");
  page.rules.SetCurrent(5);
  page.rules.SortByName();
  EXPECT_EQ(page.rules.Current(), 5) << "the blank row stays current";
}

// Sorting needs two entries, and a move needs a neighbour on that side. With A and B, row 1 can
// only go down, row 2 can only go up, and blank row 3 can do neither, though sorting stays enabled
// there.
TEST(OptionsDealRules, EnabledStatesFollowTheCurrentRecord) {
  struct Case {
    Names list;
    int current;
    bool add, edit, sort, raise, lower;
  } cases[] = {
      {{}, 1, true, false, false, false, false},
      {{"A"}, 1, true, true, false, false, false},
      {{"A", "B"}, 1, true, true, true, false, true},
      {{"A", "B"}, 2, true, true, true, true, false},
      {{"A", "B"}, 3, true, false, true, false, false},
  };
  for (const auto& c : cases) {
    DealPage page(c.list);
    page.rules.SetCurrent(c.current);
    const auto& r = page.rules;
    // Delete has no column of its own, as it must match edit in each case. The extra parentheses
    // keep the commas inside the braces from splitting the macro's arguments.
    EXPECT_EQ((std::vector<bool>{r.CanAdd(), r.CanEdit(), r.CanDelete(), r.CanSort(), r.CanRaise(),
                                 r.CanLower()}),
              (std::vector<bool>{c.add, c.edit, c.edit, c.sort, c.raise, c.lower}))
        << c.list.size() << " brokers, record " << c.current;
  }
}

TEST(OptionsDealRules, RowsShowTheUnitAndADashForTheMinimumOfAFixedScale) {
  DealPage page({});
  TDealCostRec percent = Named("Pct");
  percent.MinComm = 12.5;
  // The first two rates and the first limit should come out as Rate1, Rate2 and Change1 of the
  // row.
  percent.Rate = {1.25, 0.5, 0, 0, 0};
  percent.Limit[0] = 5000;
  TDealCostRec fixed = Named("Fix");
  fixed.Basis = 'F';
  fixed.MinComm = 9;
  fixed.FlatFee = 2;
  page.brokers.AddBroker(percent);
  page.brokers.AddBroker(fixed);

  const TDealCostRow p = page.rules.Row(1, "");
  EXPECT_EQ(p.Unit, "  %");
  EXPECT_EQ(p.MinComm, 12.5);
  EXPECT_EQ(p.Rate1, 1.25);
  EXPECT_EQ(p.Change1, 5000);
  EXPECT_EQ(p.Rate2, 0.5);
  EXPECT_EQ(page.rules.Row(2, "").Unit, "  \xA3") << "no Portfolio loaded";
  EXPECT_EQ(page.rules.Row(2, "$").Unit, "  $");
  // The record holds a minimum of 9, yet the row carries a negative number: below zero means there
  // is no minimum to show for basis 'F'.
  EXPECT_LT(page.rules.Row(2, "").MinComm, 0);
  EXPECT_EQ(page.rules.Row(3, "").Name, "") << "the blank row";
}

}  // namespace
}  // namespace tw
