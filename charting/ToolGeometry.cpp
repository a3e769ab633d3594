/*
 * Turns mouse pixels into the results of the chart's tools: hits, dragged points, border rows,
 * text anchors, zoom ranges and readout texts. No function keeps state between calls, and
 * PushBorders alone changes its caller's data. Rows become values through TChartFrame, while dates
 * are interpolated here across the plot's width.
 */
#include "charting/ToolGeometry.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>

#include "charting/ChartFrame.h"

namespace tw {

bool NearLine(const TToolPoints& p, int x, int y, int reach) {
  const double dx = p.X2 - p.X1, dy = p.Y2 - p.Y1;
  const double length = std::hypot(dx, dy);
  if (length == 0) return std::hypot(x - p.X1, y - p.Y1) <= reach;
  // The cross product over the length is the perpendicular distance: for (0, 0) to (10, 0) and a
  // mouse at row 3, 30 / 10 = 3.
  const double distance = std::abs(dy * (x - p.X1) - dx * (y - p.Y1)) / length;
  return distance <= reach;
}

TGrab GrabTest(const TToolPoints& p, int x, int y, int reach) {
  TGrab grab;
  if (std::abs(x - p.X1) <= reach && std::abs(y - p.Y1) <= reach) grab.Point = 1;
  if (std::abs(x - p.X2) <= reach && std::abs(y - p.Y2) <= reach) grab.Point = 2;
  grab.WholeObject = grab.Point == 0 && NearLine(p, x, y);
  return grab;
}

// With low above high this gives low, where std::clamp would be undefined.
int KeepInside(int v, int low, int high) { return std::max(low, std::min(v, high)); }

TToolPoints DragPoints(TToolPoints p, TGrab grab, int dx, int dy, const TCanvasRect& plot) {
  if (grab.Point == 1 || grab.WholeObject) {
    p.X1 += dx;
    p.Y1 += dy;
  }
  if (grab.Point == 2 || grab.WholeObject) {
    p.X2 += dx;
    p.Y2 += dy;
  }
  // Points are clamped separately, so a whole object pushed against an edge shortens: columns 5
  // and 50 moved by -10 with Left 0 end at 0 and 40.
  p.X1 = KeepInside(p.X1, plot.Left, plot.Right);
  p.X2 = KeepInside(p.X2, plot.Left, plot.Right);
  p.Y1 = KeepInside(p.Y1, plot.Top, plot.Bottom);
  p.Y2 = KeepInside(p.Y2, plot.Top, plot.Bottom);
  return p;
}

// For border 2 of 4, height 400 and header 20, y is held within 40..360. If the limits cross, the
// upper border's room wins.
int BorderLimit(int y, int border, int count, int height, int header) {
  return std::max(std::min(y, height - (count - border) * header), border * header);
}

// Works outwards from the moved border, so each step compares with a neighbour already settled.
void PushBorders(std::array<int, 6>& bottom, int border, int count, int header) {
  for (int i = border - 1; i >= 1; --i) bottom[i] = std::min(bottom[i], bottom[i + 1] - header);
  for (int i = border + 1; i < count; ++i) bottom[i] = std::max(bottom[i], bottom[i - 1] + header);
}

TAnchor MoveTextAnchor(TAnchor anchor, int dragX, int dragY, int lastX, int lastY,
                       const TChartFrame& f) {
  const double width = f.PlotRight - f.PlotLeft;
  // Done before the returns below, so a text whose value stays put still follows the mouse
  // sideways. 50 pixels of a 500 wide plot showing 100 days add 10 days.
  if (width != 0) anchor.Date += (dragX - lastX) / width * (f.DateTo - f.DateFrom);
  if (anchor.Value == 0 || f.PlotBottom == f.PlotTop) return anchor;
  // Along the axis as the chart draws it, so the text stays under the
  // mouse; on an upside-down axis a drag upwards lowers the value.
  const std::optional<double> row = f.UprightRow(anchor.Value);
  if (!row) return anchor;
  const double step = f.Inverted ? lastY - dragY : dragY - lastY;
  anchor.Value = f.ValueAtUprightRow(*row + step);
  return anchor;
}

TRange ZoomDates(int xa, int xb, const TChartFrame& f) {
  const double width = f.PlotRight - f.PlotLeft;
  auto dateAt = [&](int x) {
    return width == 0 ? f.DateFrom
                      : f.DateFrom + (x - f.PlotLeft) / width * (f.DateTo - f.DateFrom);
  };
  TRange range{dateAt(std::min(xa, xb)), dateAt(std::max(xa, xb))};
  // 100..100.5 becomes 99..100.5; a low date of 1 or less stays and the high one rises instead.
  if (range.Low + 1 >= range.High) {
    if (range.Low > 1)
      range.Low -= 1;
    else
      range.High += 1;
  }
  return range;
}

TRange ZoomValues(int ya, int yb, const TChartFrame& f) {
  double top = f.ValueAtY(std::min(ya, yb)), bottom = f.ValueAtY(std::max(ya, yb));
  if (top < bottom) std::swap(top, bottom);
  if (top >= 0.1) {
    // A span under 1% of the low value gains half a percent of it at both ends: 100..100.5 becomes
    // 99.5..101.
    if (bottom / 100 > top - bottom) {
      const double widen = bottom / 200;
      top += widen;
      bottom -= widen;
    }
    if (top - bottom < 0.04) {
      top += 0.02;
      bottom -= 0.02;
    }
  }
  return {bottom, top};
}

std::array<int, 2> DottedSpan(int s, int e) { return {s + 2, s + 2 * ((e - s) / 2)}; }

namespace {

// Fixed decimals with a point whatever the user's locale.
std::string Fixed(double value, int decimals) {
  // Room for the longest double, 309 digits before the point, with sign, point and the few
  // decimals asked for here.
  char text[400];
  const auto result =
      std::to_chars(text, text + sizeof text, value, std::chars_format::fixed, decimals);
  return std::string(text, result.ptr);
}

}  // namespace

std::string ChangeStatusText(double earlier, double later, const std::string& perAnnum) {
  const double change = earlier == 0 ? 0 : (later - earlier) / earlier * 100;
  return Fixed(change, 1) + "% [" + perAnnum + "]";
}

std::string FoundValueText(double value) {
  // The limits are strict: exactly 1000 still gets one decimal.
  const int decimals = value > 1000 ? 0 : value > 100 ? 1 : value > 10 ? 2 : 3;
  std::string text = Fixed(value, decimals);
  if (text.size() < 7) text.insert(0, 7 - text.size(), ' ');
  return text;
}

}  // namespace tw
