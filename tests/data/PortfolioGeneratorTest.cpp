// The generated portfolios that the benchmarks and the holding tests rely
// on must keep the mix of a user's: were they to drift into nothing but
// purchases, or onto a few securities, the figures measured on them would
// mean nothing.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <stdexcept>
#include <string>

#include "data/Portfolio.h"
#include "support/PortfolioGenerator.h"

namespace tw {
namespace {

struct Mix {
  std::map<char, int> codes;
  std::set<int> traded;
  bool everNegative = false;
  int dividendsOnHoldings = 0;
  int dividendsWhileNothingHeld = 0;
};

// Walks the transactions and dividends in date order, as the holding
// totals do, keeping each security's holding.
Mix MixOf(const TPortfolio& p) {
  Mix mix;
  std::map<int, double> holding;
  int held = 0;  // securities with a holding
  std::multimap<double, const TDividendRec*> dividends;
  for (int d = 1; d <= p.Dividends.Count(); ++d)
    dividends.emplace(p.Dividends.Rec(d).DateSerial, &p.Dividends.Rec(d));
  auto nextDividend = dividends.begin();
  const auto payUntil = [&](double date) {
    for (; nextDividend != dividends.end() && nextDividend->first < date; ++nextDividend) {
      mix.dividendsOnHoldings += holding[nextDividend->second->Security] > 0;
      mix.dividendsWhileNothingHeld += held == 0;
    }
  };
  for (int pos = 1; pos <= p.Transactions.Count(); ++pos) {
    const TTransactionRec& t = p.Transactions.InDateOrder(pos);
    payUntil(t.DateSerial);
    ++mix.codes[t.TransType];
    mix.traded.insert(t.Security);
    double& units = holding[t.Security];
    held -= units > 0;
    units = t.TransType == 'N' ? t.Number : units + t.Number;
    held += units > 0;
    mix.everNegative |= units < 0;
  }
  payUntil(1e9);
  return mix;
}

struct ShapeCase {
  int transactions;
  int traded;
  int expectedTraded;  // at least
};

TEST(PortfolioGenerator, GivesTheMixOfAUsersPortfolioInEveryShape) {
  for (const ShapeCase& c :
       {ShapeCase{250, 500, 100}, ShapeCase{2500, 500, 400}, ShapeCase{250, 1, 1},
        ShapeCase{2500, 1, 1}, ShapeCase{2500, 10, 10}, ShapeCase{2500, 50, 50}}) {
    SCOPED_TRACE(std::to_string(c.transactions) + " over " + std::to_string(c.traded));
    TPortfolio p;
    test::GeneratePortfolio(p, {.Transactions = c.transactions,
                                .Dividends = c.transactions,
                                .Traded = c.traded,
                                .Seed = 7});
    ASSERT_EQ(p.Transactions.Count(), c.transactions);
    ASSERT_EQ(p.Dividends.Count(), c.transactions);
    ASSERT_EQ(p.Securities.Count(), 500);
    Mix mix = MixOf(p);
    const double n = c.transactions;
    EXPECT_GT(mix.codes['S'] / n, 0.15) << "sales";
    EXPECT_LT(mix.codes['S'] / n, 0.35) << "sales";
    EXPECT_GT(mix.codes['B'] / n, 0.4) << "purchases";
    EXPECT_GT(mix.codes['R'], 0) << "rights issues";
    EXPECT_GT(mix.codes['C'], 0) << "scrip issues";
    for (const auto& [code, count] : mix.codes)
      EXPECT_NE(std::string("BSRCN").find(code), std::string::npos) << code;
    EXPECT_GE(static_cast<int>(mix.traded.size()), c.expectedTraded);
    EXPECT_LE(static_cast<int>(mix.traded.size()), c.traded);
    EXPECT_FALSE(mix.everNegative);
    // While nothing is held, the security just sold pays.
    EXPECT_EQ(mix.dividendsOnHoldings + mix.dividendsWhileNothingHeld, c.transactions);
    EXPECT_LT(mix.dividendsWhileNothingHeld / n, 0.15);
  }
}

TEST(PortfolioGenerator, TheSameSeedGivesTheSamePortfolioAndAnotherSeedAnother) {
  TPortfolio a, b, c;
  test::GeneratePortfolio(a, {.Transactions = 300, .Seed = 11});
  test::GeneratePortfolio(b, {.Transactions = 300, .Seed = 11});
  test::GeneratePortfolio(c, {.Transactions = 300, .Seed = 12});
  int same = 0, differ = 0;
  for (int t = 1; t <= 300; ++t) {
    same += SameTransaction(a.Transactions.Rec(t), b.Transactions.Rec(t));
    differ += !SameTransaction(a.Transactions.Rec(t), c.Transactions.Rec(t));
  }
  EXPECT_EQ(same, 300);
  EXPECT_GT(differ, 250);
}

// A portfolio smaller than the one asked for would make every figure
// measured on it a lie, so a shape beyond a Portfolio's capacity is refused.
TEST(PortfolioGenerator, RefusesAShapeAPortfolioCannotHoldAndLeavesThePortfolioAlone) {
  const test::TPortfolioShape refused[] = {
      {.Transactions = 2501}, {.Dividends = 2501}, {.Securities = 501},
      {.Transactions = -1},   {.Securities = 0},   {.Traded = 0},
  };
  TPortfolio p;
  test::GeneratePortfolio(p, {.Transactions = 3, .Dividends = 2, .Securities = 4});
  for (const test::TPortfolioShape& shape : refused) {
    EXPECT_THROW(test::GeneratePortfolio(p, shape), std::invalid_argument);
    EXPECT_EQ(p.Transactions.Count(), 3);
    EXPECT_EQ(p.Securities.Count(), 4);
  }
  test::GeneratePortfolio(p, {.Transactions = 2500, .Dividends = 2500, .Securities = 500});
  EXPECT_EQ(p.Transactions.Count(), 2500);
}

}  // namespace
}  // namespace tw
