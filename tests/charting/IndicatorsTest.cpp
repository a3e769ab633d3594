/*
 * Pins the chart indicators to worked numbers. One loop takes short price series from a table,
 * builds a series from each, runs the indicator and compares the result point by point.
 * Volatility, stop loss and the comparison line are tested apart, as they need more points, dates
 * or a second series. A last sweep runs indicators and bands with extreme periods and lengths and
 * checks ranges instead of exact values. Points count from 1, and a price of 0 stands for a
 * missing one.
 */
#include <gmock/gmock.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "SeriesFixture.h"
#include "charting/Bands.h"
#include "charting/Indicators.h"
#include "charting/PriceLines.h"

namespace tw {
namespace {

using test::First;
using test::Near;
using test::SeriesOf;

struct IndicatorCase {
  std::string name;
  std::vector<double> prices;
  // Takes the series alone: each lambda binds its own period and settings, so indicators with
  // different parameters fit one table.
  std::function<TSeriesValues(const TCurrentData&)> compute;
  // One value for each price, the first for point 1. Points without a value are written 0, while a
  // ROC or Williams %R that works out at zero is written 0.00001.
  std::vector<double> expected;
};

// The changes up to point 15 hold gains of 26 and losses of 9, so ROC 14 there is 100 * 26 / 35 =
// 74.285714. At point 20 the window holds 26 and 8, which gives 76.470588.
const std::vector<double> kTwenty{100, 103, 101, 104, 108, 107, 105, 110, 112, 111,
                                  115, 113, 116, 118, 117, 120, 119, 122, 121, 125};

TEST(Indicators, WorkedSeries) {
  // Lambdas in the table capture these two settings by reference, so they must live as long as the
  // table is used.
  const TAverageSettings lagging2{2, true, TAverageKind::Simple, false};
  const TAverageSettings lagging3{3, true, TAverageKind::Simple, false};
  // RSI 3 starts from the sums at points 2 and 3, gains 3 and losses 0, not from their averages.
  // Point 4 falls by 1: gains (3 * 2 + 0) / 3 = 2, losses (0 * 2 + 1) / 3 = 1/3, so 2 / (2 + 1/3)
  // = 85.714286 %. Slow stochastic needs a %K on both sides: point 5 is (100 + 33.33 + 50) / 3 =
  // 61.11, and the last point has no right neighbour, hence 0.
  const std::vector<IndicatorCase> cases{
      {"ROC 14: 0 to 14, point 15 from changes 2-15, point 20 from changes 7-20",
       kTwenty,
       [](const TCurrentData& s) { return RateOfChange(s, 14); },
       {0, 0, 0, 0, 0,         0,         0,         0,         0,         0,
        0, 0, 0, 0, 74.285714, 74.285714, 76.470588, 76.470588, 70.967742, 76.470588}},
      {"ROC of a missing price repeats the one before",
       {10, 12, 0, 11},
       [](const TCurrentData& s) { return RateOfChange(s, 2); },
       {0, 0, 100, 0.00001}},
      {"RSI 3 smooths from the sums of the first gains and losses",
       {10, 11, 13, 12, 14, 13},
       [](const TCurrentData& s) { return RelativeStrength(s, 3); },
       {0, 0, 0, 85.714286, 90, 73.469388}},
      {"only rises: ROC 100",
       {1, 2, 3, 4, 5},
       [](const TCurrentData& s) { return RateOfChange(s, 2); },
       {0, 0, 100, 100, 100}},
      {"only rises: RSI 100",
       {1, 2, 3, 4, 5},
       [](const TCurrentData& s) { return RelativeStrength(s, 2); },
       {0, 0, 100, 100, 100}},
      {"momentum of growth 2 on a lagging 2-average; 0 where the earlier average is 0",
       {10, 20, 30, 40, 50},
       [&](const TCurrentData& s) { return Momentum(s, lagging2, 2); },
       {0, 0, 0, 133.333333, 80}},
      {"MACD is the first average minus the second: slow minus fast for (3, 2)",
       {10, 20, 30, 40, 50},
       [&](const TCurrentData& s) { return Macd(s, lagging3, 2); },
       {0, 0, -5, -5, -5}},
      {"MACD of exponential averages",
       {2, 4, 6, 2, 8},
       [](const TCurrentData& s) {
         // The exponential 3-average starts at point 3 with the plain mean 4, then moves half way
         // to each price: 3, then 5.5.
         return Macd(s, {3, true, TAverageKind::Exponential, false}, 2);
       },
       // exponential 2: 3, 5, 3, 6.333 from point 2
       {0, 0, 4 - 5, 3 - 3, 5.5 - 6.333333}},
      {"MACD with both averages off is 0.00001",
       {2, 4, 6},
       [](const TCurrentData& s) {
         // The last setting turns the averages off; the result is then 0.00001 from point 1, with
         // no empty points at the start.
         return Macd(s, {3, true, TAverageKind::Simple, true}, 2);
       },
       {0.00001, 0.00001, 0.00001}},
      {"Meisels: ups minus downs against the period before",
       {10, 12, 11, 11, 13},
       [](const TCurrentData& s) { return Meisels(s, 2); },
       {0, 0, 0, -1, 2}},
      {"Williams %R: at the high 0.00001, then -100 .. 0",
       {10, 12, 11, 14, 12},
       [](const TCurrentData& s) { return WilliamsR(s, 3); },
       {0, 0, 0, 0.00001, -66.666667}},
      {"Williams %R and %K have no value at a missing price",
       {10, 12, 11, 0, 12},
       [](const TCurrentData& s) { return WilliamsR(s, 2); },
       {0, 0, -100, 0, 0}},
      {"Williams %R of a flat window is 0",
       {5, 5, 5, 5},
       [](const TCurrentData& s) { return WilliamsR(s, 2); },
       {0, 0, 0, 0}},
      {"fast stochastic is %K",
       {10, 12, 11, 14, 12, 13, 15},
       [](const TCurrentData& s) { return Stochastic(s, 3, 1); },
       {0, 0, 0, 100, 33.333333, 50, 100}},
      {"slow stochastic is the centred 3-average of %K",
       {10, 12, 11, 14, 12, 13, 15},
       [](const TCurrentData& s) { return Stochastic(s, 3, 3); },
       {0, 0, 0, 0, 61.111111, 61.111111, 0}},
      {"highest of the window",
       {10, 14, 12, 0, 11},
       [](const TCurrentData& s) { return HighLow(s, 3, false); },
       {0, 0, 14, 14, 12}},
      {"lowest of the window; a missing price makes it 0",
       {10, 14, 12, 0, 11},
       [](const TCurrentData& s) { return HighLow(s, 3, true); },
       {0, 0, 10, 0, 0}},
  };
  for (const IndicatorCase& c : cases) {
    const TCurrentData series = SeriesOf(c.prices);
    EXPECT_THAT(First(c.compute(series), series.Count), Near(c.expected)) << c.name;
  }
}

// 31 prices whose daily log returns alternate +0.01 and -0.01 (29 returns
// end at point 30): the annualised deviation worked out by hand.
std::vector<double> Alternating(int count) {
  std::vector<double> prices{100};
  // Odd steps rise, so the return ending at point 2 is +0.01 and the one ending at point 3 is
  // -0.01.
  for (int i = 1; i < count; ++i) prices.push_back(prices.back() * std::exp(i % 2 ? 0.01 : -0.01));
  return prices;
}

TEST(Indicators, VolatilityOfThirtyPrices) {
  const TCurrentData series = SeriesOf(Alternating(31));
  const TSeriesValues v = Volatility(series);
  for (int i = 1; i <= 29; ++i) EXPECT_EQ(v[i], 0) << i;
  // The 29 returns are 15 rises and 14 falls. With divisor 28 their deviation is 0.01 * sqrt(30 /
  // 29) = 0.0101710; times sqrt(365) and 100 that is 19.431578.
  EXPECT_NEAR(v[30], 19.431578, 1e-5);
  EXPECT_NEAR(v[31], 19.431578, 1e-5);  // the same returns, the sign turned

  // Point 30 has its 29 returns here too, but a series must have more than 30 prices before any
  // point gets a volatility.
  const TSeriesValues thirty = Volatility(SeriesOf(Alternating(30)));
  EXPECT_THAT(First(thirty, 30), testing::Each(0.0)) << "30 prices give no volatility";
}

TEST(Indicators, VolatilityDividesAReturnOverAGapByTheRootOfTheGap) {
  // The 3-day gap's return is ln(1.03^sqrt3) / sqrt3, the others 0: the
  // one return that moves is ln 1.03 whatever the gap.
  std::vector<double> dates, prices;
  for (int i = 0; i < 31; ++i) {
    // From the eleventh price on, the dates are two days later, which makes one step of 3 days
    // between points 10 and 11.
    dates.push_back(test::kFirstDay + i + (i >= 10 ? 2 : 0));
    prices.push_back(i >= 10 ? 100 * std::pow(1.03, std::sqrt(3.0)) : 100);
  }
  const TSeriesValues gap = Volatility(SeriesOf(prices, dates));
  std::vector<double> plainPrices(31, 100);
  for (int i = 10; i < 31; ++i) plainPrices[std::size_t(i)] = 103;
  const TSeriesValues plain = Volatility(SeriesOf(plainPrices));
  EXPECT_NEAR(gap[30], plain[30], 1e-9);
  // Without this, two volatilities of 0 would pass the comparison above.
  EXPECT_GT(plain[30], 0);
}

TEST(Indicators, StopLossOnlyRisesAndStartsAtTheLeftDate) {
  const TCurrentData series = SeriesOf({100, 120, 110, 130});
  // Each point takes the higher of 80 % of its price and the stop before it: 110 would give 88, so
  // the stop stays at 96 until 130 lifts it to 104.
  EXPECT_THAT(First(StopLoss(series, series.Dates[1], 20, 100), 4), Near({80, 96, 96, 104}));
  // From the third date: the start is 80 % of the price there.
  EXPECT_THAT(First(StopLoss(series, series.Dates[3], 20, 110), 4), Near({0, 0, 88, 104}));
}

TEST(Indicators, ComparisonFollowsTheRatioToTheComparedName) {
  const TCurrentData series = SeriesOf({100, 110, 120, 130});
  TCurrentData compared = SeriesOf({50, 50, 60});
  compared.ValueAt(0);
  // Each point is the price ratio times the last argument: 120 / 60 * 50 = 100. The compared
  // series has no fourth price, so that point is 0.
  EXPECT_THAT(First(ComparisonLine(series, compared, 50), 4), Near({100, 110, 100, 0}));
}

// Every computation over series of 0, 1, 2 and 780 points with periods
// that are 0, negative, 1 or longer than the series: no value is NaN or
// infinite and each stays within what its indicator allows.
TEST(Indicators, DegeneratePeriodsAndLengthsStayInRange) {
  struct Bound {
    std::string name;
    std::function<TSeriesValues(const TCurrentData&, int)> compute;
    double low, high;
  };
  // Wide enough to act as no limit for indicators without a natural one; the check for finite
  // values still applies.
  const double any = 1e12;
  const std::vector<Bound> bounds{
      {"ROC", [](const TCurrentData& s, int p) { return RateOfChange(s, p); }, 0, 100},
      {"RSI", [](const TCurrentData& s, int p) { return RelativeStrength(s, p); }, 0, 100},
      {"momentum",
       [](const TCurrentData& s, int p) {
         return Momentum(s, {p, true, TAverageKind::Simple, false}, p);
       },
       -any, any},
      {"MACD",
       [](const TCurrentData& s, int p) {
         // The second period is p + 3, so a p of -1 or 0 pairs a degenerate first average with a
         // usable second one of 2 or 3.
         return Macd(s, {p, false, TAverageKind::Weighted, false}, p + 3);
       },
       -any, any},
      {"Meisels", [](const TCurrentData& s, int p) { return Meisels(s, p); }, -780, 780},
      {"Williams", [](const TCurrentData& s, int p) { return WilliamsR(s, p); }, -100, 0.00001},
      {"stochastic", [](const TCurrentData& s, int p) { return Stochastic(s, p, p); }, 0, 100},
      {"volatility", [](const TCurrentData& s, int) { return Volatility(s); }, 0, any},
      {"highest", [](const TCurrentData& s, int p) { return HighLow(s, p, false); }, 0, any},
      {"Bollinger",
       [](const TCurrentData& s, int p) {
         return BollingerBand(s, {p, true, TAverageKind::Triangular, false}, -1, 2);
       },
       0, any},
      {"envelope",
       [](const TCurrentData& s, int p) {
         return EnvelopeBand(s, {p, false, TAverageKind::Exponential, false}, 1, 3);
       },
       0, any},
  };
  std::vector<double> long_;
  // Fills the series to its capacity and leaves every seventh price missing, so windows meet gaps
  // at many places.
  for (int i = 0; i < TCurrentData::kMaxPoints; ++i)
    long_.push_back(i % 7 == 3 ? 0 : 100 + (i * 37) % 50);
  // An empty series has no points to check; it shows that the computations return at all.
  for (const std::vector<double>& prices : {std::vector<double>{}, {5}, {5, 0}, long_}) {
    const TCurrentData series = SeriesOf(prices);
    for (int period : {-1, 0, 1, 2, 14, 779, 780, 900}) {
      for (const Bound& b : bounds) {
        const TSeriesValues v = b.compute(series, period);
        for (int i = 1; i <= series.Count; ++i) {
          // ASSERT ends the test at the first bad value, which keeps one fault from printing
          // thousands of messages.
          ASSERT_TRUE(std::isfinite(v[i])) << b.name << " period " << period << " at " << i;
          ASSERT_GE(v[i], b.low - 1e-9) << b.name << " period " << period << " at " << i;
          // A value may also reach the price of its own point when that is above the bound: with a
          // price of 149, a ROC of up to 149 passes.
          ASSERT_LE(v[i], std::max(b.high, prices[std::size_t(i - 1)]) + 1e-9)
              << b.name << " period " << period << " at " << i;
        }
      }
    }
  }
}

}  // namespace
}  // namespace tw
