#pragma once
// Where the lines of Fibonacci fans, speed lines, Gann angles and
// retracements go, in pixels. The drawing items and the screen's mouse
// tools (while the user drags) share these; nothing here draws.
#include <optional>

namespace tw {

// A segment from (X1, Y1) to (X2, Y2).
struct TPixelSegment {
  int X1 = 0, Y1 = 0, X2 = 0, Y2 = 0;
  bool operator==(const TPixelSegment&) const = default;
};

struct TPlotRect {
  int Left = 0, Top = 0, Right = 0, Bottom = 0;
};

// The fan line at percent of the rise between the two ends of base: it
// starts at the left end (end 2 when both share a column), passes the
// other end's column at percent of the rise and runs on to the plot's top
// or bottom edge, or to its right edge when it would leave through a side.
// The segment runs from that edge back to the start. None only when a
// position cannot be placed at all.
std::optional<TPixelSegment> FanLineEnd(const TPixelSegment& base, double percent,
                                        const TPlotRect& plot);
// The same for a Gann line of a slope multiple of the base line.
std::optional<TPixelSegment> GannLineEnd(const TPixelSegment& base, double multiple,
                                         const TPlotRect& plot);
// The horizontal retracement line at percent of the rise, from the plot's
// right edge back to the start's column.
std::optional<TPixelSegment> RetracementLevel(const TPixelSegment& base, double percent,
                                              const TPlotRect& plot);

}  // namespace tw
