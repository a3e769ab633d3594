#include <gmock/gmock.h>

#include <cmath>
#include <vector>

#include "SeriesFixture.h"
#include "charting/Bands.h"

namespace tw {
namespace {

using test::First;
using test::Near;
using test::SeriesOf;

// Period 3 over seven prices. The centred average (shift 1) is 12, 12.667,
// 12, 11.333, 12 at points 2-6; the squared deviations from the price add
// up to 1.778 over points 2-4, 3.556 over 3-5 and 1.778 over 4-6.
const std::vector<double> kPrices{10, 12, 14, 12, 10, 12, 14};
const double kWide = 2 * std::sqrt(16.0 / 9 / 3);   // 1.5396
const double kWider = 2 * std::sqrt(32.0 / 9 / 3);  // 2.1773

TEST(Bands, BollingerAroundTheCentredAverage) {
  const TCurrentData series = SeriesOf(kPrices);
  const TAverageSettings centred{3, false, TAverageKind::Simple, false};
  EXPECT_THAT(First(BollingerBand(series, centred, 1, 2), 7),
              Near({0, 0, 0, 12 + kWide, 34.0 / 3 + kWider, 12 + kWide, 0}));
  EXPECT_THAT(First(BollingerBand(series, centred, -1, 2), 7),
              Near({0, 0, 0, 12 - kWide, 34.0 / 3 - kWider, 12 - kWide, 0}));

  // A lagging item: the same band shifted right by nearest((3 - 1) / 2).
  TAverageSettings lagging = centred;
  lagging.Lagging = true;
  EXPECT_THAT(First(BollingerBand(series, lagging, 1, 2), 7),
              Near({0, 0, 0, 0, 12 + kWide, 34.0 / 3 + kWider, 12 + kWide}));
}

TEST(Bands, ALowerBandBelowZeroIsNotDrawn) {
  const TCurrentData series = SeriesOf(kPrices);
  EXPECT_THAT(First(BollingerBand(series, {3, false, TAverageKind::Simple, false}, -1, 100), 7),
              testing::Each(0.0));
}

TEST(Bands, EnvelopeScalesTheAverageInItsOwnPosition) {
  const TCurrentData series = SeriesOf({10, 20, 30, 40});
  const TAverageSettings lagging{2, true, TAverageKind::Simple, false};
  EXPECT_THAT(First(EnvelopeBand(series, lagging, 1, 3), 4), Near({0, 15.45, 25.75, 36.05}));
  EXPECT_THAT(First(EnvelopeBand(series, lagging, -1, 3), 4), Near({0, 14.55, 24.25, 33.95}));
}

}  // namespace
}  // namespace tw
