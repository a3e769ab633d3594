#pragma once
// The text item of a chart: draws one chart text at a time where the
// chart placed it, over a box in the background colour when opaque, and
// never outside the plot rectangle. The logo is a text item whose caption,
// colour and strength the chart holds but does not draw.
#include <cstdint>
#include <string>

#include "charting/ChartFrame.h"

namespace tw {

class TPlotText {
 public:
  // Nothing unless the frame is drawable with a proper date and value
  // range, or without a canvas.
  void Draw() { DrawIn(TextColour); }
  void Erase() { DrawIn(Frame.BackColour); }
  int TextWidth() const;
  int TextHeight() const;

  TChartFrame Frame;
  bool Opaque = true;
  int32_t TextColour = 0;
  std::string Caption;
  double AnchorDate = 0;
  double AnchorValue = 0;

 private:
  void DrawIn(int32_t colour);
};

class TPlotLogo : public TPlotText {
 public:
  int Strength = 5;  // percent
};

}  // namespace tw
