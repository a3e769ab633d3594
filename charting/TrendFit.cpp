/*
 * Fits a least-squares line in one pass over the series and evaluates it at a date. Both functions
 * must be given the same logScale, since MeanValue and Slope are in logarithms when it is set.
 */
#include "charting/TrendFit.h"

#include <algorithm>
#include <cmath>

namespace tw {

TTrendLine FitTrend(const TCurrentData& series, double rangeFrom, double rangeTo, double dateFrom,
                    bool logScale) {
  double n = 0, sx = 0, sxx = 0, sy = 0, sxy = 0;
  for (int i = 1; i <= PointsOf(series); ++i) {
    const double date = series.Dates[i];
    const double value = series.Values[i];
    // The negated test also drops NaN on a log scale.
    if (date < rangeFrom || date > rangeTo || value == 0 || (logScale && !(value > 0))) continue;
    const double x = date - dateFrom;
    const double y = logScale ? std::log(value) : value;
    n += 1;
    sx += x;
    sxx += x * x;
    sy += y;
    sxy += x * y;
  }
  if (n <= 2) return {};
  const double spread = sxx - sx * sx / n;
  TTrendLine line;
  line.MeanDate = sx / n + dateFrom;
  line.MeanValue = sy / n;
  // Dates 0, 1, 2 with values 1, 2, 3 give spread 5 - 9 / 3 = 2 and slope (8 - 3 * 6 / 3) / 2 = 1.
  // Points all on one date have no spread and get a flat line.
  line.Slope = spread != 0 ? (sxy - sx * sy / n) / spread : 0;
  return line;
}

double TrendValueAt(const TTrendLine& line, double percent, double date, bool logScale) {
  const double factor = std::clamp(percent, -99.0, 99.0) / 100 + 1;
  const double along = (date - line.MeanDate) * line.Slope;
  if (logScale) return std::exp(std::log(factor) + line.MeanValue + along);
  // Only the mean is scaled, so the channel runs parallel: mean 50 at 10 percent lies 5 higher at
  // every date.
  return factor * line.MeanValue + along;
}

}  // namespace tw
