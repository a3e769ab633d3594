/*
 * Works out one line of a band per call, the sign choosing the upper or lower one. Both functions
 * start from MovingAverage: EnvelopeBand scales its result, while BollingerBand adds a multiple of
 * the root mean square deviation of the prices from it.
 */
#include "charting/Bands.h"

#include <algorithm>
#include <cmath>

namespace tw {

TSeriesValues BollingerBand(const TCurrentData& series, const TAverageSettings& settings, int sign,
                            double width) {
  const int count = PointsOf(series);
  const int period = settings.Period;
  TAverageSettings centred = settings;
  centred.Lagging = false;
  const TSeriesValues average = MovingAverage(series, centred);
  // Under these same tests MovingAverage leaves the values unchanged, so the prices themselves
  // come back.
  if (settings.Off || period < 2 || count <= period) return average;

  TSeriesValues band{};
  int s = 1;
  while (s <= count && !(average[s] > 0)) ++s;
  double sum = 0;  // squared deviations of the last period points
  auto deviation = [&](int i) { return average[i] - series.Values[i]; };
  // With prices from point 1 and period 5, the centred average starts at 3 and the band at 7; a
  // lagging item moves that to 9.
  for (int i = s; i <= count; ++i) {
    if (i > s + period - 1) sum -= deviation(i - period) * deviation(i - period);
    sum += deviation(i) * deviation(i);
    if (i >= s + period - 1) {
      sum = std::max(sum, 0.0);  // running sums may dip below 0 by rounding
      band[i] = std::max(sign * width * std::sqrt(sum / period) + average[i], 0.0);
    }
  }

  const int shift = CentredShift(period);
  if (settings.Lagging) {
    // Runs downwards so that each source is read before it is overwritten.
    for (int i = count; i > shift; --i) band[i] = band[i - shift];
    for (int i = 1; i <= std::min(shift, count); ++i) band[i] = 0;
  } else {
    for (int i = std::max(count - shift + 1, 1); i <= count; ++i) band[i] = 0;
  }
  return band;
}

TSeriesValues EnvelopeBand(const TCurrentData& series, const TAverageSettings& settings, int sign,
                           double percent) {
  TSeriesValues band = MovingAverage(series, settings);
  const double factor = (sign * percent + 100) / 100;
  for (int i = 1; i <= PointsOf(series); ++i) band[i] *= factor;
  return band;
}

}  // namespace tw
