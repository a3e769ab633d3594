#pragma once
// The least-squares trend line of the prices dated within [RangeFrom,
// RangeTo], drawn between those dates (the default range crosses the
// whole plot). Fewer than three points in range
// draw nothing.
#include "charting/PlotItem.h"
#include "charting/TrendFit.h"

namespace tw {

class TPlotTrend : public TPlotItem {
 public:
  // Replaces the working series by the line's two ends.
  void Compute() override;
  // Fits the prices in range into MeanDate, MeanValue and Slope.
  void FitTrend();
  // The line's value at a date, offset by percent (-99..99) for a channel.
  double TrendValueAt(double percent, double date) const;
  // The trend tool: fits between the two dates in either order and keeps
  // the fitted values at the ends.
  void FitToPeriod(double a, double b);

  double FitFrom = 0, FitTo = 0;
  double FitValueFrom = 0, FitValueTo = 0;
  double RangeFrom = 0.0, RangeTo = 99999.0;
  double MeanDate = 0, MeanValue = 0, Slope = 0;
};

}  // namespace tw
