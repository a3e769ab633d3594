#include "charting/LineGeometry.h"

#include "charting/PixelPosition.h"

namespace tw {
namespace {

struct TEnds {
  int xs, ys, xo, yo;
};

// The start is the end with the smaller column, end 2 when they share one.
TEnds Ordered(const TPixelSegment& base) {
  if (base.X1 < base.X2) return {base.X1, base.Y1, base.X2, base.Y2};
  return {base.X2, base.Y2, base.X1, base.Y1};
}

// ratio is the share of the rise reached at the other end's column.
std::optional<TPixelSegment> LineThrough(const TPixelSegment& base, double ratio,
                                         const TPlotRect& plot, bool gann) {
  const TEnds e = Ordered(base);
  const double reached = e.ys + (e.yo - e.ys) * ratio;
  // The edge the line heads for; with both ends in one column a Gann line
  // takes the bottom edge.
  const int towards = e.ys < e.yo ? plot.Bottom : plot.Top;
  int c = plot.Right, r = e.ys;
  if (reached != e.ys) {
    r = towards;
    const TPixel column = PixelOf((e.xo - e.xs) / (reached - e.ys) * (r - e.ys));
    if (!column) return std::nullopt;
    c = *column + e.xs;
  }
  if (c < plot.Left || c > plot.Right) {
    c = plot.Right;
    if (e.xo == e.xs) {
      r = gann ? plot.Bottom : towards;
    } else {
      const TPixel row = PixelOf((reached - e.ys) / (e.xo - e.xs) * (plot.Right - e.xs));
      if (!row) return std::nullopt;
      r = *row + e.ys;
    }
  }
  return TPixelSegment{c, r, e.xs, e.ys};
}

}  // namespace

std::optional<TPixelSegment> FanLineEnd(const TPixelSegment& base, double percent,
                                        const TPlotRect& plot) {
  return LineThrough(base, percent / 100, plot, false);
}

std::optional<TPixelSegment> GannLineEnd(const TPixelSegment& base, double multiple,
                                         const TPlotRect& plot) {
  return LineThrough(base, multiple, plot, true);
}

std::optional<TPixelSegment> RetracementLevel(const TPixelSegment& base, double percent,
                                              const TPlotRect& plot) {
  const TEnds e = Ordered(base);
  const TPixel row = PixelOf((e.yo - e.ys) * percent / 100 + e.ys);
  if (!row) return std::nullopt;
  return TPixelSegment{plot.Right, *row, e.xs, *row};
}

}  // namespace tw
