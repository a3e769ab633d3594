/*
 * Draws one vertical bar per mapped point, all equally wide, with the width taken from the spacing
 * of neighbouring points.
 */
#include "charting/PlotVolume.h"

#include <algorithm>

namespace tw {

int TPlotVolume::HalfWidth() const {
  const TPlotData& p = Series->Points;
  int half = 0;
  bool found = false;
  for (int i = 1; i < PointCount; ++i) {
    if (p.X[i] == 0 || p.X[i + 1] == 0) continue;
    // Half the gap less one keeps neighbours apart: points 10 pixels apart give 4, so a bar covers
    // 9 columns.
    const int j = (p.X[i + 1] - p.X[i]) / 2 - 1;
    if (!found) {
      half = j;
      found = true;
    } else if (j >= 0 && j < half) {
      half = j;
    }
  }
  return std::clamp(half, 0, 4);
}

void TPlotVolume::DrawMappedBars() {
  if (!Canvas) return;
  MapSeries();
  const TPlotData& p = Series->Points;
  const TCurrentData& compared = Series->Compared;
  const int w = HalfWidth();
  for (int i = 1; i <= PointCount; ++i) {
    // The first point has no predecessor and counts as a rise; points past the compared series'
    // end count as falls.
    const bool rose =
        i == 1 || (i <= PointsOf(compared) && compared.Values[i] > compared.Values[i - 1]);
    const int32_t colour = Erasing ? EraseColour : (rose ? UpColour : DownColour);
    SetPen(colour, PenWidth);
    for (int x = p.X[i] - w; x <= p.X[i] + w; ++x) DrawSegment(x, PlotBottom, x, p.Y[i]);
    SetPen(colour, 1);
  }
}

}  // namespace tw
