#pragma once
// The pixels that the canvases set for a line and a half circle. Every
// canvas draws through these, so a drawing is the same on the screen, on a
// printer picture and in a test, whatever the graphics library would do.
#include <algorithm>
#include <cstdlib>
#include <vector>

#include "charting/Canvas.h"
#include "charting/OptionConversions.h"

namespace tw {

struct TPixelPoint {
  int X = 0, Y = 0;
  bool operator==(const TPixelPoint&) const = default;
};

// From (x1, y1) towards (x2, y2), one pixel per step along the longer axis:
// max(|x2 - x1|, |y2 - y1|) pixels, the first point included and the last
// left out. The other coordinate is the one nearest the exact line, a tie
// going towards the last point.
std::vector<TPixelPoint> LinePixels(int x1, int y1, int x2, int y2);

// The same pixels handed to visit(point, step) with their step number (0 for
// the first point), but only the steps whose coordinate along the longer
// axis lies inside the window: a line far longer than the surface costs no
// more than one across it.
template <class Visit>
void VisitLinePixels(int x1, int y1, int x2, int y2, const TCanvasRect& window, Visit&& visit);

// Whether the n-th pixel of a line (0 for the first) is drawn in the style:
// dashed 6 on and 3 off, dotted 1 on and 1 off, anything else always.
bool PatternDraws(TPenStyle style, long long n);

// The midpoint circle of the radius around the centre, each pixel once:
// the upper half its pixels on the centre's row and above, the lower half
// those on the centre's row and below. A radius below 1, or one far beyond
// any surface (above kMostArcRadius), gives none.
inline constexpr int kMostArcRadius = 1000000;
std::vector<TPixelPoint> HalfCirclePixels(int centreX, int centreY, int radius, TArcHalf half);

// ---------------------------------------------------------------------------

template <class Visit>
void VisitLinePixels(int x1, int y1, int x2, int y2, const TCanvasRect& window, Visit&& visit) {
  const long long dx = std::llabs(static_cast<long long>(x2) - x1);
  const long long dy = std::llabs(static_cast<long long>(y2) - y1);
  const int sx = x2 >= x1 ? 1 : -1;
  const int sy = y2 >= y1 ? 1 : -1;
  const bool alongX = dx >= dy;
  const long long n = alongX ? dx : dy;
  const long long d = alongX ? dy : dx;
  if (n == 0) return;
  // The steps whose major coordinate start + sign * i lies in [low, high).
  const long long start = alongX ? x1 : y1;
  const int sign = alongX ? sx : sy;
  const long long low = alongX ? window.Left : window.Top;
  const long long high = alongX ? window.Right : window.Bottom;
  long long first = sign > 0 ? low - start : start - (high - 1);
  long long last = sign > 0 ? high - 1 - start : start - low;
  first = std::max(first, 0LL);
  last = std::min(last, n - 1);
  for (long long i = first; i <= last; ++i) {
    // Nearest to i * d / n, halves up; 128 bits keep any int line exact.
    const auto minor = static_cast<long long>((2 * static_cast<__int128>(i) * d + n) / (2 * n));
    // Both coordinates lie between the ends, so they fit an int.
    const int major = static_cast<int>(start + sign * i);
    if (alongX)
      visit(TPixelPoint{major, static_cast<int>(y1 + sy * minor)}, i);
    else
      visit(TPixelPoint{static_cast<int>(x1 + sx * minor), major}, i);
  }
}

}  // namespace tw
