#pragma once
// The point-and-figure diagram of the prices from the chart's left date:
// a column of marks per run of boxes, a new column when the price turns by
// Reversal boxes. LineStyle 0 marks with chevrons, any other value with
// crosses (rising) and circles (falling); PenWidth 1 draws small marks,
// any other width large ones. Marks are ANDed onto the chart, so their
// white background leaves it as it was.
#include "charting/Canvas.h"
#include "charting/DiagramPlot.h"

namespace tw {

class TPlotPointFigure : public TDiagramPlot {
 public:
  int Reversal = 4;

  // The mark of rising (up) or falling columns in the current settings.
  TSmallBitmap MarkBitmap(bool up) const;

 private:
  void Walk() override;
  void Mark(int x, double level, bool rising) override;
  TSmallBitmap upMark_, downMark_;
};

}  // namespace tw
