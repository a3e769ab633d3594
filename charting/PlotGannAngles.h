#pragma once
// A Gann set: the base line (the 1x1 angle) and a line for each shown
// angle flag of the table below, as a multiple of the base line's slope.
// The other flags travel with the set but draw nothing.
#include "charting/OneBased.h"
#include "charting/PlotLine.h"

namespace tw {

inline constexpr int kGannFlags = 18;

class TPlotGannAngles : public TPlotLine {
 public:
  void SetAngleShown(int n, bool on) {
    if (AngleShownFlags.Holds(n)) AngleShownFlags[n] = on;
  }
  bool AngleShown(int n) const { return AngleShownFlags.Holds(n) && AngleShownFlags[n]; }

  // Flag 2 "1x2" (slope x2), 3 "1x3", 4 "1x4", 8 "1x8", 12 "2x1" (x0.5),
  // 13 "3x1", 14 "4x1", 18 "8x1".
  TOneBased<bool, kGannFlags> AngleShownFlags{};

 protected:
  void DrawSet() override {
    static constexpr struct {
      int flag;
      double multiple;
    } kAngles[] = {{12, 0.5}, {13, 1.0 / 3}, {14, 0.25}, {18, 0.125},
                   {2, 2},    {3, 3},        {4, 4},     {8, 8}};
    for (const auto& angle : kAngles)
      if (AngleShown(angle.flag)) DrawSegment(GannLineEnd(Ends(), angle.multiple, Plot()));
  }
};

}  // namespace tw
