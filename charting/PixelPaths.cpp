/*
 * Lists the pixels of lines and half circles, and decides which steps of a line a pen style shows.
 * Both listings return a vector of their own; the half circle walks one octant, mirrors it and
 * then removes repeats.
 */
#include "charting/PixelPaths.h"

#include <climits>

namespace tw {

namespace {

constexpr int kDashOn = 6;
constexpr int kDashPeriod = 9;

}  // namespace

std::vector<TPixelPoint> LinePixels(int x1, int y1, int x2, int y2) {
  std::vector<TPixelPoint> pixels;
  const TCanvasRect everywhere{INT_MIN, INT_MIN, INT_MAX, INT_MAX};
  VisitLinePixels(x1, y1, x2, y2, everywhere,
                  [&pixels](TPixelPoint p, long long) { pixels.push_back(p); });
  return pixels;
}

bool PatternDraws(TPenStyle style, long long n) {
  // A line entering the window at step 15 starts there in a gap, as 15 % 9 is 6.
  if (style == psDash) return n % kDashPeriod < kDashOn;
  if (style == psDot) return n % 2 == 0;
  return true;
}

std::vector<TPixelPoint> HalfCirclePixels(int centreX, int centreY, int radius, TArcHalf half) {
  std::vector<TPixelPoint> pixels;
  if (radius < 1 || radius > kMostArcRadius) return pixels;
  // One octant by the midpoint rule, mirrored into the other three of the
  // half; points on the octants' borders come out twice and go afterwards.
  std::vector<TPixelPoint> octant;
  // Radius 2 starts at decision -1 and yields the octant (2, 0), (2, 1).
  int x = radius, y = 0, decision = 1 - radius;
  while (y <= x) {
    octant.push_back({x, y});
    ++y;
    if (decision < 0) {
      decision += 2 * y + 1;
    } else {
      --x;
      decision += 2 * (y - x) + 1;
    }
  }
  const int rowSign = half == TArcHalf::Upper ? -1 : 1;
  for (const TPixelPoint& p : octant)
    for (const TPixelPoint& q : {p, TPixelPoint{p.Y, p.X}})
      for (int xSign : {1, -1}) pixels.push_back({centreX + xSign * q.X, centreY + rowSign * q.Y});
  // std::unique drops only neighbouring equals, so the sort must come first; it also orders the
  // pixels by row, then column.
  std::sort(pixels.begin(), pixels.end(), [](const TPixelPoint& a, const TPixelPoint& b) {
    return a.Y != b.Y ? a.Y < b.Y : a.X < b.X;
  });
  pixels.erase(std::unique(pixels.begin(), pixels.end()), pixels.end());
  return pixels;
}

}  // namespace tw
