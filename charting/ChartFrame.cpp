/*
 * Places dates and values by their fraction of the range, or of its logarithms on a log axis.
 * Values become upright rows first and are mirrored last; the way back from a row mirrors first,
 * so the two directions undo each other up to pixel rounding.
 */
#include "charting/ChartFrame.h"

#include <cmath>

namespace tw {

double TChartFrame::DateAtX(int x) const {
  if (x == 0) return 0;
  const double f = PlotRight == PlotLeft ? 0.0 : double(x - PlotLeft) / (PlotRight - PlotLeft);
  return DateFrom + (DateTo - DateFrom) * f;
}

double TChartFrame::ValueAtY(int y) const {
  if (y == 0) return 0;
  return ValueAtUprightRow(Mirrored(y));
}

int TChartFrame::XOfDate(double date) const {
  if (date == 0) return 0;
  const double f = DateTo == DateFrom ? 0.0 : (date - DateFrom) / (DateTo - DateFrom);
  return PixelOf((PlotRight - PlotLeft) * f + PlotLeft).value_or(0);
}

int TChartFrame::YOfValue(double value) const {
  if (value == 0) return 0;
  const TPixel row = UprightPixel(value);
  if (!row) return 0;
  return Mirrored(*row);
}

bool TChartFrame::LogAxis() const { return LogScale && ValueBottom > 0 && ValueTop > ValueBottom; }

std::optional<double> TChartFrame::UprightRow(double value) const {
  double f = 0;
  if (LogAxis()) {
    // Written as a negation so that NaN is turned away along with 0 and negative values.
    if (!(value > 0)) return std::nullopt;
    // On an axis from 1 to 100 the value 10 gives f = 0.5 and lands halfway up, where a linear
    // axis would put it at about 0.09.
    f = (std::log(value) - std::log(ValueBottom)) / (std::log(ValueTop) - std::log(ValueBottom));
  } else if (ValueTop != ValueBottom) {
    f = (value - ValueBottom) / (ValueTop - ValueBottom);
  }
  return PlotBottom - f * (PlotBottom - PlotTop);
}

TPixel TChartFrame::UprightPixel(double value) const {
  const std::optional<double> row = UprightRow(value);
  return row ? PixelOf(*row) : std::nullopt;
}

double TChartFrame::ValueAtUprightRow(double row) const {
  const double f = PlotBottom == PlotTop ? 0.0 : (PlotBottom - row) / (PlotBottom - PlotTop);
  if (!LogAxis()) return ValueBottom + (ValueTop - ValueBottom) * f;
  return std::exp(std::log(ValueBottom) + (std::log(ValueTop) - std::log(ValueBottom)) * f);
}

}  // namespace tw
