#include <gtest/gtest.h>

#include <string>

#include "DownloadListTestSupport.h"
#include "PortfolioTestSupport.h"
#include "data/DownloadList.h"
#include "data/Portfolio.h"
#include "data/SelectedList.h"
#include "settings/OptDownload.h"

namespace tw {
namespace {

// A portfolio priced on 05Apr13 (previous prices of 04Apr13) and the
// current source's download list of 10Apr13:
//   Shell   held 100, listed by code under another name
//   BP      listed by name
//   Unilever  not listed
class PortfolioPriceUpdate : public test::DownloadListTestBase {
 protected:
  PortfolioPriceUpdate() : savedDownload_(MiscDown) {
    MiscDown.UpdateByCode = true;
    MasterFiles.CurrentSource = 1;
    shell_ = Security("Shell", "SHEL", 2000);
    p_.Securities.Rec(shell_).Holding = 100;
    bp_ = Security("BP", "", 450);
    unilever_ = Security("Unilever", "ULVR", 2400);
    p_.PriceDate = "05Apr13";
    p_.PreviousPriceDate = "04Apr13";
  }
  ~PortfolioPriceUpdate() override {
    lists_.Close();
    MiscDown = savedDownload_;
  }

  int Security(const std::string& name, const std::string& code, double price) {
    const int n = test::AddSecurity(p_, name, code, price);
    p_.Securities.Rec(n).PreviousPrice = price - 10;
    return n;
  }

  // Writes the list of the current source and loads its prices.
  void MakeList(const std::string& date, bool withEntries = true) {
    TDownloadList& list = lists_.Select(1);
    if (withEntries) {
      Append(list, "SHEL", "Shell Transport", 2100);
      Append(list, "BP.", "BP", 455.5);
      Append(list, "VOD", "Vodafone", 180);
    }
    list.SetListDate(date);
    lists_.Reload(1);
  }

  // The current source's day, as the passes after a load hand it in; a
  // day of no source carries the list selected before.
  bool Update() {
    const int source = MasterFiles.CurrentSource;
    lists_.Select(source);
    TListDay day = lists_.Day();
    day.Source = source;
    return p_.UpdatePricesFromDownloadList(day);
  }

  const TSecurityRec& Rec(int n) const { return p_.Securities.Rec(n); }

  TPortfolio p_;
  int shell_ = 0, bp_ = 0, unilever_ = 0;

 private:
  TOptMiscDown savedDownload_;
};

TEST_F(PortfolioPriceUpdate, TakesTheListsPricesAndKeepsThePreviousOnes) {
  MakeList("10Apr13");
  EXPECT_TRUE(Update());
  EXPECT_EQ(p_.PriceDate, "10Apr13");
  EXPECT_EQ(p_.PreviousPriceDate, "04Apr13");
  EXPECT_DOUBLE_EQ(Rec(shell_).Price, 2100);
  EXPECT_DOUBLE_EQ(Rec(bp_).Price, 455.5);
  EXPECT_DOUBLE_EQ(Rec(unilever_).Price, 2400) << "not listed";
  EXPECT_DOUBLE_EQ(Rec(shell_).PreviousPrice, 1990);
  EXPECT_DOUBLE_EQ(Rec(bp_).PreviousPrice, 440);
  EXPECT_DOUBLE_EQ(p_.TotalValue, 2100);
  EXPECT_TRUE(Current(fkPortfolio).Saved) << "marking the file modified is the caller's";

  // The same list again changes nothing more.
  EXPECT_FALSE(Update());
}

TEST_F(PortfolioPriceUpdate, AListOfTheSameDayIsTaken) {
  MakeList("05Apr13");
  EXPECT_TRUE(Update());
  EXPECT_DOUBLE_EQ(Rec(shell_).Price, 2100);
}

TEST_F(PortfolioPriceUpdate, NewPricesRaiseTheMaximumOfAStopBelowIt) {
  struct Stop {
    int kind;
    double maximum;
    double after;
  };
  const Stop stops[] = {{2, 1900, 2100}, {2, 2500, 2500}, {1, 1900, 1900}, {0, 0, 0}};
  for (const Stop& stop : stops) {
    SCOPED_TRACE(stop.kind);
    p_.PriceDate = "05Apr13";
    p_.Securities.Rec(shell_).Price = 2000;
    p_.Securities.Rec(shell_).StopKind = stop.kind;
    p_.Securities.Rec(shell_).MaximumPrice = stop.maximum;
    MakeList("10Apr13");
    Update();
    EXPECT_DOUBLE_EQ(Rec(shell_).MaximumPrice, stop.after);
  }
}

TEST_F(PortfolioPriceUpdate, ByNameWhenCodesAreNotMatched) {
  MiscDown.UpdateByCode = false;
  MakeList("10Apr13");
  EXPECT_TRUE(Update());
  EXPECT_DOUBLE_EQ(Rec(shell_).Price, 2000) << "the list calls it Shell Transport";
  EXPECT_DOUBLE_EQ(Rec(bp_).Price, 455.5);
}

// A list that prices none of the securities leaves the Portfolio's date:
// over prices of its own date it would stand for another day.
TEST_F(PortfolioPriceUpdate, AListPricingNoSecurityLeavesThePriceDate) {
  TDownloadList& list = lists_.Select(1);
  Append(list, "VOD", "Vodafone", 180);
  list.SetListDate("10Apr13");
  lists_.Reload(1);
  EXPECT_FALSE(Update());
  EXPECT_EQ(p_.PriceDate, "05Apr13");
  EXPECT_DOUBLE_EQ(Rec(shell_).Price, 2000);
}

struct NoUpdate {
  const char* name;
  const char* listDate;
  bool entries;
  int source;
};

class PortfolioPriceNoUpdate : public PortfolioPriceUpdate,
                               public testing::WithParamInterface<NoUpdate> {};

TEST_P(PortfolioPriceNoUpdate, ChangesNothing) {
  const NoUpdate& c = GetParam();
  MakeList(c.listDate, c.entries);
  MasterFiles.CurrentSource = c.source;
  EXPECT_FALSE(Update());
  EXPECT_EQ(p_.PriceDate, "05Apr13");
  EXPECT_DOUBLE_EQ(Rec(shell_).Price, 2000);
  EXPECT_DOUBLE_EQ(Rec(bp_).Price, 450);
  EXPECT_DOUBLE_EQ(p_.TotalValue, 0) << "the totals are not worked out";
}

INSTANTIATE_TEST_SUITE_P(Cases, PortfolioPriceNoUpdate,
                         testing::Values(NoUpdate{"ListOlderThanThePrices", "04Apr13", true, 1},
                                         NoUpdate{"ListNeverDated", "???????", true, 1},
                                         NoUpdate{"ListDateUnreadable", "31Feb13", true, 1},
                                         NoUpdate{"ListEmpty", "10Apr13", false, 1},
                                         // The list selected earlier is another source's.
                                         NoUpdate{"NoSourceChosen", "10Apr13", true, 0}),
                         [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace tw
