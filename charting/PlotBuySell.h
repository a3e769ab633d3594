#pragma once
// A buy or sell mark: a vertical mark at Date1 from just above the plot's
// bottom to its top, solid (LineStyle 0), a band of PenWidth dotted lines
// (1) or a column of PenWidth squares (2); any other style draws nothing.
#include "charting/PlotLine.h"

namespace tw {

class TPlotBuySell : public TPlotLine {
 public:
  void Draw() override { DrawMark(Colour); }
  void Erase() override { DrawMark(EraseColour); }

 private:
  void DrawMark(int32_t colour);
};

}  // namespace tw
