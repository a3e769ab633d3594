#pragma once
// The Kagi diagram of the prices from the chart's left date: vertical
// lines joined by short steps, a new line when the price turns by a box.
// A line turns yang (UpColour, one pixel wider when Thick) when it rises
// above the last shoulder and yin (DownColour) when it falls below the
// last waist; equal colours always draw yang lines thick.
#include "charting/DiagramPlot.h"

namespace tw {

class TPlotKagi : public TDiagramPlot {
 public:
  bool Thick = true;

 private:
  void Walk() override;
  void KagiLine(int x, double from, double to, bool yang) override;
  void KagiStep(int x1, int x2, double level, bool yang) override;
  int32_t LineColour(bool yang) const;
};

}  // namespace tw
