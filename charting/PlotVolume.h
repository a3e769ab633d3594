#pragma once
// "VOL": a bar from the plot's bottom up to each mapped point, in UpColour
// where the comparison series rose to the point, else DownColour. A
// working series holds prices, not volumes, so Compute gives all 0 and
// nothing is drawn until volumes are loaded.
#include "charting/PlotItem.h"

namespace tw {

class TPlotVolume : public TPlotItem {
 public:
  TPlotVolume() { LogScale = false; }
  void Compute() override { Store(TSeriesValues{}); }
  void Draw() override { DrawBars(false); }
  void Erase() override { DrawBars(true); }
  bool NeedsVolumes() const override { return true; }
  // The bars of the series as it stands in the working series.
  void DrawMappedBars();

  int32_t UpColour = kPlotGreen;
  int32_t DownColour = kPlotRed;
  bool Erasing = false;

 private:
  void DrawBars(bool erasing) {
    Erasing = erasing;
    Compute();
    DrawMappedBars();
  }
  int HalfWidth() const;
};

}  // namespace tw
