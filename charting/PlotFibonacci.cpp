/*
 * Draws the chosen set from the two ends of the base line: arcs go straight to the canvas, fan and
 * retracement lines through DrawSegment.
 */
#include "charting/PlotFibonacci.h"

#include <cmath>

#include "charting/PixelPosition.h"

namespace tw {

void TPlotFibonacci::DrawSet() {
  switch (FibKind) {
    case kFibArcs:
      for (double p : {38.2, 50.0, 61.8}) DrawArc(p);
      break;
    case kFibFan:
      for (double p : {38.2, 50.0, 61.8}) DrawSegment(FanLineEnd(Ends(), p, Plot()));
      break;
    case kFibRetracement:
      for (double p : {0.0, 38.2, 50.0, 61.8, 100.0})
        DrawSegment(RetracementLevel(Ends(), p, Plot()));
      break;
    default:
      break;
  }
}

void TPlotFibonacci::DrawArc(double percent) {
  // Both rows are flipped before the half is chosen, so the arc still lies towards end 1 on an
  // inverted plot.
  const int y1 = Inverted ? PlotBottom + PlotTop - Y1 : Y1;
  const int y2 = Inverted ? PlotBottom + PlotTop - Y2 : Y2;
  // Ends 300 columns and 400 rows apart are 500 pixels apart, so 38.2 % gives radius 191.
  const TPixel radius = PixelOf(std::hypot(double(X2 - X1), double(y2 - y1)) * percent / 100);
  if (!radius) return;
  Canvas->SetClip({PlotLeft, PlotTop, PlotRight + 1, PlotBottom + 1});
  Canvas->Arc(X2, y2, *radius, y2 < y1 ? TArcHalf::Lower : TArcHalf::Upper);
  Canvas->ClearClip();
}

}  // namespace tw
