#pragma once
// The least-squares trend of a series over a range of dates, the line of
// the trend item and of the chart's trend tool.
#include "charting/SeriesValues.h"

namespace tw {

// The fitted line: value = MeanValue + (date - MeanDate) * Slope, the
// value being a logarithm on a log scale. All 0 when fewer than three
// points lie in range.
struct TTrendLine {
  double MeanDate = 0, MeanValue = 0, Slope = 0;
  // No fit: too few points, nothing to draw.
  bool Empty() const { return MeanDate == 0 && MeanValue == 0 && Slope == 0; }
  bool operator==(const TTrendLine&) const = default;
};

// Fits the points dated within [rangeFrom, rangeTo], both ends included.
// Points without a value (0), and on a log scale those not above 0, are
// left out. Dates are measured from dateFrom while summing, which keeps
// the sums small.
TTrendLine FitTrend(const TCurrentData& series, double rangeFrom, double rangeTo, double dateFrom,
                    bool logScale);

// The line's value at a date, offset by percent (kept within -99..99, so
// the factor stays positive): the trend itself at 0, a channel line at +p
// or -p.
double TrendValueAt(const TTrendLine& line, double percent, double date, bool logScale);

}  // namespace tw
