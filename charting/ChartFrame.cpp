#include "charting/ChartFrame.h"

#include <cmath>

#include "charting/PixelPosition.h"

namespace tw {

double TChartFrame::DateAtX(int x) const {
  if (x == 0) return 0;
  const double f = PlotRight == PlotLeft ? 0.0 : double(x - PlotLeft) / (PlotRight - PlotLeft);
  return DateFrom + (DateTo - DateFrom) * f;
}

double TChartFrame::ValueAtY(int y) const {
  if (y == 0) return 0;
  if (Inverted) y = PlotBottom + PlotTop - y;
  const double f = PlotBottom == PlotTop ? 0.0 : double(PlotBottom - y) / (PlotBottom - PlotTop);
  if (!LogScale) return ValueBottom + (ValueTop - ValueBottom) * f;
  if (ValueTop * ValueBottom == 0 || ValueBottom < 0) return 0;
  return std::exp(std::log(ValueBottom) + (std::log(ValueTop) - std::log(ValueBottom)) * f);
}

int TChartFrame::XOfDate(double date) const {
  if (date == 0) return 0;
  const double f = DateTo == DateFrom ? 0.0 : (date - DateFrom) / (DateTo - DateFrom);
  return PixelOf((PlotRight - PlotLeft) * f + PlotLeft).value_or(0);
}

double TChartFrame::ValueFraction(double value, bool logScale) const {
  if (ValueTop == ValueBottom) return 0;
  if (!logScale) return (value - ValueBottom) / (ValueTop - ValueBottom);
  return (std::log(value) - std::log(ValueBottom)) / (std::log(ValueTop) - std::log(ValueBottom));
}

int TChartFrame::YOfValue(double value) const {
  if (value == 0) return 0;
  if (LogScale && (value < 0 || value * ValueBottom == 0)) return 0;
  const TPixel row = PixelOf(PlotBottom - ValueFraction(value, LogScale) * (PlotBottom - PlotTop));
  if (!row) return 0;
  return Inverted ? PlotBottom + PlotTop - *row : *row;
}

}  // namespace tw
