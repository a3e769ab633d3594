/*
 * Checks the four kinds of moving average against series worked out by hand. Points count from 1,
 * and a 0 in a result means that there is no average at that point. A lagging average stands at
 * the last point of its window; a centred one is the same series moved left by CentredShift.
 * Settings that allow no averaging give back the prices unchanged.
 */
#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "SeriesFixture.h"
#include "charting/Averages.h"

namespace tw {
namespace {

using test::First;
using test::Near;
using test::SeriesOf;
using K = TAverageKind;

// One worked series. The settings are, in order, the period, whether the average lags, its kind,
// and whether it is switched off.
struct AverageCase {
  std::string name;
  std::vector<double> prices;
  TAverageSettings settings;
  std::vector<double> expected;
};

const std::vector<double> kTen{10, 20, 30, 40, 50, 60, 70, 80, 90, 100};

TEST(MovingAverage, WorkedSeries) {
  // The exponential case starts with the mean of 2, 4 and 6, which is 4, then moves half way to
  // each new price, as 2 / (3 + 1) = 0.5: 3, then 5.5. The weighted one counts the newest price
  // most: (1*2 + 2*4 + 3*6) / 6 = 4.667. For the missing price inside the first window, 0 is
  // replaced by (10 + 20) / 2 = 15, and that 15 also counts in the next window: (20 + 15 + 40) / 3
  // = 25.
  const std::vector<AverageCase> cases{
      {"lagging simple: mean of 1-5 at 5, of 6-10 at 10",
       kTen,
       {5, true, K::Simple, false},
       {0, 0, 0, 0, 30, 40, 50, 60, 70, 80}},
      {"centred simple: mean of 1-5 at 3",
       kTen,
       {5, false, K::Simple, false},
       {0, 0, 30, 40, 50, 60, 70, 80, 0, 0}},
      {"centred period 4 shifts by 2",
       {10, 20, 30, 40, 50, 60},
       {4, false, K::Simple, false},
       {0, 25, 35, 45, 0, 0}},
      {"lagging exponential", {2, 4, 6, 2, 8}, {3, true, K::Exponential, false}, {0, 0, 4, 3, 5.5}},
      {"lagging weighted",
       {2, 4, 6, 2, 8},
       {3, true, K::Weighted, false},
       {0, 0, 4.667, 3.667, 5.667}},
      {"lagging triangular of 5 is the 3-average of the 3-average",
       {2, 4, 6, 2, 8, 5},
       {5, true, K::Triangular, false},
       {0, 0, 0, 0, 40.0 / 9, 43.0 / 9}},
      {"centred weighted keeps the shift of its period",
       {2, 4, 6, 2, 8},
       {3, false, K::Weighted, false},
       {0, 4.667, 3.667, 5.667, 0}},
      {"a missing price counts as the mean before it in its window",
       {10, 20, 0, 40, 50, 60},
       {3, true, K::Simple, false},
       {0, 0, 15, 25, 35, 50}},
      {"once the window is full a missing price is the mean of the other period - 1",
       {10, 20, 30, 0, 50},
       {3, true, K::Simple, false},
       {0, 0, 20, 25, 35}},
      {"the average starts at the first positive price",
       {0, 0, 10, 20, 30, 40},
       {3, true, K::Simple, false},
       {0, 0, 0, 0, 20, 30}},
      {"no whole window after the first price: no average",
       {0, 0, 0, 0, 10, 10},
       {3, true, K::Simple, false},
       {0, 0, 0, 0, 0, 0}},
      {"period 1 leaves the prices", {2, 4, 6}, {1, true, K::Simple, false}, {2, 4, 6}},
      {"a period of 0 or below leaves the prices",
       {2, 4, 6},
       {-1, true, K::Exponential, false},
       {2, 4, 6}},
      {"no more points than the period leaves the prices",
       {2, 4, 6, 8, 10},
       {5, true, K::Simple, false},
       {2, 4, 6, 8, 10}},
      {"switched off leaves the prices", {2, 4, 6, 8}, {2, true, K::Simple, true}, {2, 4, 6, 8}},
  };
  for (const AverageCase& c : cases) {
    const TCurrentData series = SeriesOf(c.prices);
    EXPECT_THAT(First(MovingAverage(series, c.settings), series.Count), Near(c.expected)) << c.name;
  }
}

// The shift is (period - 1) / 2 with halves going to the even number: period 4 gives 1.5 and so 2,
// but period 6 gives 2.5 and also 2.
TEST(MovingAverage, CentredShiftRoundsHalvesToEven) {
  const std::vector<std::pair<int, int>> shifts{{2, 0}, {3, 1}, {4, 2}, {5, 2},
                                                {6, 2}, {8, 4}, {9, 4}};
  for (const auto& [period, shift] : shifts) EXPECT_EQ(CentredShift(period), shift) << period;
}

// Weights that did not add up to 1 would move the result away from 7.5. Point 10 is the first with
// a whole window of 10, so point 9 must still be 0.
TEST(MovingAverage, EveryKindAgreesWithTheSimpleOneOnAFlatSeries) {
  const TCurrentData flat = SeriesOf(std::vector<double>(40, 7.5));
  for (K kind : {K::Simple, K::Exponential, K::Triangular, K::Weighted}) {
    const TSeriesValues result = MovingAverage(flat, {10, true, kind, false});
    for (int i = 10; i <= 40; ++i) EXPECT_DOUBLE_EQ(result[i], 7.5) << int(kind) << " at " << i;
    EXPECT_EQ(result[9], 0) << int(kind);
  }
}

TEST(MovingAverage, StoredTypesOutsideTheTableAreSimple) {
  EXPECT_EQ(AverageKindOf(3), K::Weighted);
  // 4 and -1 lie just outside either end of the table, so both of its bounds are tried.
  EXPECT_EQ(AverageKindOf(4), K::Simple);
  EXPECT_EQ(AverageKindOf(-1), K::Simple);
}

}  // namespace
}  // namespace tw
