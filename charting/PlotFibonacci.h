#pragma once
// A Fibonacci set on its base line: arcs, fan lines or retracement lines
// at 38.2, 50 and 61.8 % of the rise (retracements also at 0 and 100 %).
#include "charting/PlotLine.h"

namespace tw {

inline constexpr int kFibArcs = 1;
inline constexpr int kFibFan = 2;
inline constexpr int kFibRetracement = 3;

class TPlotFibonacci : public TPlotLine {
 public:
  // 1 arcs, 2 fan, 3 retracement; any other value draws the base line only.
  int FibKind = kFibArcs;

 protected:
  void DrawSet() override;
  // Half circles around end 2 of percent of the base line's length, on
  // the side of end 1, clipped to the plot.
  void DrawArc(double percent);
};

}  // namespace tw
