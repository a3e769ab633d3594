#include "charting/CustomPlot.h"

#include <cmath>
#include <optional>
#include <utility>

#include "charting/PixelPosition.h"

namespace tw {
namespace {

// The point of the segment (x1, y1)-(x2, y2) whose x (or y) is at.
double AlongX(double x1, double y1, double x2, double y2, double atX) {
  return x2 == x1 ? y1 : y1 + (y2 - y1) * (atX - x1) / (x2 - x1);
}

}  // namespace

void TCustomPlot::SetPen(int32_t colour, int width, TPenStyle style) {
  penColour_ = colour;
  if (Canvas) Canvas->SetPen(colour, width, style);
}

void TCustomPlot::DrawSegment(int x1, int y1, int x2, int y2) {
  if (!Canvas) return;
  // The cuts below work from left to right; fan and retracement lines come
  // from the right edge back to their start.
  if (x1 > x2) {
    std::swap(x1, x2);
    std::swap(y1, y2);
  }
  double ax = x1, ay = y1, bx = x2, by = y2;
  if (ax < PlotLeft) {
    if (bx < PlotLeft) return;
    ay = std::nearbyint(AlongX(ax, ay, bx, by, PlotLeft));
    ax = PlotLeft;
  }
  if (bx > PlotRight) {
    if (ax > PlotRight) return;
    by = std::nearbyint(AlongX(ax, ay, bx, by, PlotRight));
    bx = PlotRight;
  }
  // Rows: the first end, then the second, each moved to the edge it is
  // beyond along the (already cut) segment.
  auto cutRow = [&](double& x, double& y, double ox, double oy) {
    const double edge = y > PlotBottom ? PlotBottom : PlotTop;
    x = std::nearbyint(AlongX(y, x, oy, ox, edge));
    y = edge;
  };
  if (ay > PlotBottom || ay < PlotTop) {
    if ((ay > PlotBottom && by > PlotBottom) || (ay < PlotTop && by < PlotTop)) return;
    cutRow(ax, ay, bx, by);
  }
  if (by > PlotBottom || by < PlotTop) cutRow(bx, by, ax, ay);
  if (Inverted) {
    ay = PlotBottom + PlotTop - ay;
    by = PlotBottom + PlotTop - by;
  }
  if (LineStyle == 0) {
    Canvas->Line(int(ax), int(ay), int(bx), int(by));
  } else {
    StylePixels(ax, ay, bx, by);
  }
}

void TCustomPlot::StylePixels(double x1, double y1, double x2, double y2) {
  const double length = std::hypot(x2 - x1, y2 - y1);
  auto pixelAt = [&](double distance) {
    if (distance > length) return;  // the last steps never pass the end
    const double f = length > 0 ? distance / length : 0;
    const std::optional<int> x = PixelOf(x1 + (x2 - x1) * f);
    const std::optional<int> y = PixelOf(y1 + (y2 - y1) * f);
    if (x && y) Canvas->SetPixel(*x, *y, penColour_);
  };
  if (LineStyle == 1) {
    const int steps = std::max(static_cast<int>(std::nearbyint(length / 3)), 1);
    for (int k = 0; k <= steps; ++k) {
      pixelAt(3.0 * k);
      pixelAt(3.0 * k + 1);
    }
  } else if (LineStyle == 2) {
    const int n = std::max(static_cast<int>(std::nearbyint(length / 2)), 1);
    for (int k = 0; k <= n; ++k) pixelAt(length * k / n);
  }
}

void TCustomPlot::DrawRawLine(int x1, int y1, int x2, int y2) {
  if (Canvas) Canvas->Line(x1, y1, x2, y2);
}

void TCustomPlot::DrawPoints() {
  if (!Drawable) return;
  const TPlotData& points = Series->Points;
  for (int i = 1; i < PointCount; ++i)
    DrawSegment(points.X[i], points.Y[i], points.X[i + 1], points.Y[i + 1]);
}

void TCustomPlot::PaintPointsIn(int32_t colour) {
  SetPen(colour, PenWidth);
  DrawPoints();
  SetPen(colour, 1);
}

}  // namespace tw
