/*
 * Draws the signal line from a second average of the working series; Store overwrites those
 * values, so the item's main line has to be painted before this runs.
 */
#include "charting/CustomPlotAverage.h"

namespace tw {

void TCustomPlotAverage::DrawSignal(int period, bool off, bool erasing) {
  TAverageSettings signal = AverageSettings();
  signal.Period = period;
  signal.Off = off;
  Store(MovingAverage(Working(), signal));
  const int32_t colour = Colour;
  const uint8_t style = LineStyle;
  Colour = Colour2;
  LineStyle = Style2;
  MapAndPaint(erasing);
  Colour = colour;
  LineStyle = style;
}

}  // namespace tw
