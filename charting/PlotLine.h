#pragma once
// A straight line between two chart points (Date1, Value1) and (Date2,
// Value2), cut at the plot's edges: the user's drawn lines, trend channels
// and the base line of every drawn set. Nothing is drawn when the chart's
// dates span a day or less, its values none, or on a log axis an end
// value is not above 0.
#include "charting/LineGeometry.h"
#include "charting/PlotItem.h"

namespace tw {

class TPlotLine : public TPlotItem {
 public:
  void Draw() override { DrawIn(Colour); }
  void Erase() override { DrawIn(EraseColour); }

  int X1 = 0, X2 = 0, Y1 = 0, Y2 = 0;  // the ends in pixels, set while drawing
  double Date1 = 0, Date2 = 0;
  double Value1 = 0, Value2 = 0;

 protected:
  // The ends into X1..Y2; false when the line cannot be drawn.
  bool EndsToPixels();
  TPlotRect Plot() const { return {PlotLeft, PlotTop, PlotRight, PlotBottom}; }
  TPixelSegment Ends() const { return {X1, Y1, X2, Y2}; }
  void DrawSegment(const std::optional<TPixelSegment>& s) {
    if (s) TCustomPlot::DrawSegment(s->X1, s->Y1, s->X2, s->Y2);
  }
  // The set's own lines after the base line, in the same pen.
  virtual void DrawSet() {}

 private:
  void DrawIn(int32_t colour);
};

}  // namespace tw
