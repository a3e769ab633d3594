// Working out the number of shares from a typed total, checked against a
// search of every number on brokers of every shape: percentage bands with
// minimums and fees, fixed scales (some charging less above a changeover),
// stepped stamp duty, purchases and sales.
#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <sstream>

#include "base/Numbers.h"
#include "portfolio/TransactionAmounts.h"

namespace tw {
namespace {

double Pick(std::mt19937& rng, std::initializer_list<double> values) {
  std::uniform_int_distribution<std::size_t> index(0, values.size() - 1);
  return *(values.begin() + index(rng));
}

// The changeovers lie near the total, where a dip past them matters.
TTransactionAmounts RandomDeal(std::mt19937& rng) {
  std::uniform_real_distribution<double> unit(0, 1);
  TTransactionAmounts a;
  a.TransType = unit(rng) < 0.5 ? 'B' : 'S';
  a.PriceUnit = unit(rng) < 0.7 ? 100 : 1;
  a.Price = a.PriceUnit == 100 ? Pick(rng, {0.5, 0.75, 1, 2.5, 37.25, 99.9, 250, 1234})
                               : Pick(rng, {0.01, 0.333, 1.23, 17.5, 48});
  a.ShowNumber = true;
  a.Total = RoundMoney(std::uniform_real_distribution<double>(0.01, 300)(rng));
  a.Rates.VAT = Pick(rng, {0, 17.5, 20});
  a.Rates.StampDutyBuy = Pick(rng, {0, 0.5});
  a.Rates.StampDutySell = Pick(rng, {0, 0.5});
  a.Rates.StampDutyStep = Pick(rng, {0, 0, 100, 500});
  const double kind = unit(rng);
  a.CostBasisChosen = kind > 0.2;
  a.CostBasis.Basis = kind > 0.6 ? 'P' : 'F';
  double limit = 0;
  for (int i = 0; i < 3; ++i) {
    a.CostBasis.Rate[i] = a.CostBasis.Basis == 'P' ? Pick(rng, {0.1, 0.5, 1, 1.5, 2})
                                                   : Pick(rng, {0, 5, 9.99, 15, 30});
    limit += RoundMoney(a.Total * Pick(rng, {0.3, 0.6, 0.9}));
    a.CostBasis.Limit[i] = i < 2 ? limit : 0;
  }
  a.CostBasis.MinComm = Pick(rng, {0, 5, 12.5});
  a.CostBasis.FlatFee = Pick(rng, {0, 0, 1.5, 10});
  return a;
}

// The largest number whose total is within the target, by trying them
// all: the costs of these brokers never pass 3 % and 60.00, so no total
// beyond the limit below can be within the target.
double Slowly(const TTransactionAmounts& a) {
  double best = 0;
  for (double n = 0; a.NetOf(n) <= (a.Total + 60) / 0.97 + 1; ++n)
    if (a.TotalOf(n) <= a.Total) best = n;
  return best;
}

std::string Describe(const TTransactionAmounts& a) {
  std::ostringstream text;
  text << a.TransType << " total " << a.Total << " price " << a.Price << "/" << a.PriceUnit
       << " broker " << (a.CostBasisChosen ? a.CostBasis.Basis : '-') << " rates "
       << a.CostBasis.Rate[0] << "," << a.CostBasis.Rate[1] << "," << a.CostBasis.Rate[2]
       << " limits " << a.CostBasis.Limit[0] << "," << a.CostBasis.Limit[1] << " min "
       << a.CostBasis.MinComm << " fee " << a.CostBasis.FlatFee << " VAT " << a.Rates.VAT
       << " duty " << a.Rates.StampDutyBuy << "/" << a.Rates.StampDutySell << " step "
       << a.Rates.StampDutyStep;
  return text.str();
}

TEST(SolveNumber, FindsTheLargestNumberWithinTheTotal) {
  std::mt19937 rng(20240611);
  for (int i = 0; i < 300; ++i) {
    TTransactionAmounts a = RandomDeal(rng);
    const double expected = Slowly(a);
    ASSERT_TRUE(a.SolveNumber()) << Describe(a);
    EXPECT_EQ(a.Number, expected) << Describe(a);
  }
}

TEST(SolveNumber, FindsTheLargestOnLargeDeals) {
  // Too many numbers to try them all: the answer is within the total and
  // one share more is not, nor are a few more past a dip.
  std::mt19937 rng(7);
  for (int i = 0; i < 100; ++i) {
    TTransactionAmounts a = RandomDeal(rng);
    a.Total = RoundMoney(a.Total * 1000);
    ASSERT_TRUE(a.SolveNumber()) << Describe(a);
    const double n = a.Number;
    EXPECT_LE(a.TotalOf(n), a.Total) << Describe(a);
    for (double more = 1; more <= 50; ++more)
      EXPECT_GT(a.TotalOf(n + more), a.Total) << Describe(a) << " +" << more;
  }
}

TEST(SolveNumber, ATypedNetGivesWholeSharesWithinIt) {
  std::mt19937 rng(99);
  for (int i = 0; i < 300; ++i) {
    TTransactionAmounts a = RandomDeal(rng);
    const double net = a.Total;
    a.Number = 0;
    a.Net = 0;
    ASSERT_TRUE(a.NetTyped(net));
    EXPECT_EQ(a.Number, std::trunc(a.Number)) << Describe(a) << " net " << net;
    EXPECT_LE(a.NetOf(a.Number), net) << Describe(a);
    EXPECT_GT(a.Price * (a.Number + 1) / a.PriceUnit, net) << Describe(a) << " one share more";
  }
}

TEST(SolveNumber, RefusesWhatHasNoAnswerAndAlwaysEnds) {
  struct Case {
    const char* what;
    double price, total;
    double rate;  // commission percent; 0 no broker
  };
  const Case cases[] = {
      {"no price", kNoPrice, 100, 0},
      {"nothing to spend", 250, 0, 0},
      {"a negative total", 250, -10, 0},
      {"more shares than a number can hold", 2e-6, 1e11, 0},
      {"a total beyond any account", 250, 1e300, 0},
      {"costs above the value of a sale", 250, 100, 150},
  };
  for (const Case& c : cases) {
    TTransactionAmounts a;
    a.TransType = 'S';
    a.Price = c.price;
    a.Total = c.total;
    a.Number = 7;
    if (c.rate > 0) {
      a.CostBasisChosen = true;
      a.CostBasis.Rate[0] = c.rate;
    }
    EXPECT_FALSE(a.SolveNumber()) << c.what;
    EXPECT_EQ(a.Number, 7) << c.what;
  }
}

}  // namespace
}  // namespace tw
