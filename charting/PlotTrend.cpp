/*
 * Keeps a fitted line as a mean date, a mean value and a slope, and reads values back from those
 * three fields. Compute must fit first, because it then overwrites the series the fit reads with
 * the line's two ends.
 */
#include "charting/PlotTrend.h"

#include <algorithm>

namespace tw {

void TPlotTrend::FitTrend() {
  const TTrendLine line = tw::FitTrend(Working(), RangeFrom, RangeTo, DateFrom, LogScale);
  MeanDate = line.MeanDate;
  MeanValue = line.MeanValue;
  Slope = line.Slope;
}

double TPlotTrend::TrendValueAt(double percent, double date) const {
  return tw::TrendValueAt({MeanDate, MeanValue, Slope}, percent, date, LogScale);
}

void TPlotTrend::Compute() {
  FitTrend();
  TCurrentData& working = Working();
  const bool fitted = !TTrendLine{MeanDate, MeanValue, Slope}.Empty();
  // Ends beyond the chart's dates are drawn at its edges: the same line on
  // screen, without positions far off it.
  const double from = std::max(RangeFrom, DateFrom);
  // Never before from: a range from 0 to 50 on a chart starting at 80 puts both ends at 80.
  const double to = std::max(std::min(RangeTo, DateTo), from);
  working.Count = 2;
  working.Dates[1] = from;
  working.Dates[2] = to;
  working.Values[1] = fitted ? TrendValueAt(0, from) : 0;
  working.Values[2] = fitted ? TrendValueAt(0, to) : 0;
}

void TPlotTrend::FitToPeriod(double a, double b) {
  RangeFrom = std::min(a, b);
  RangeTo = std::max(a, b);
  FitTrend();
  FitFrom = RangeFrom;
  FitTo = RangeTo;
  FitValueFrom = TrendValueAt(0, FitFrom);
  FitValueTo = TrendValueAt(0, FitTo);
}

}  // namespace tw
