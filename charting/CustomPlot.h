#pragma once
// The base of every plot item: the plot rectangle, the pen, and the
// clipped segment that all of them draw with. An item holds no prices; it
// computes on the chart's shared working series and draws on the canvas
// its chart gives it.
#include <cstdint>

#include "charting/Canvas.h"
#include "charting/ChartSeries.h"

namespace tw {

inline constexpr int32_t kPlotRed = 0x0000FF;
inline constexpr int32_t kPlotGreen = 0x008000;
inline constexpr int32_t kPlotBlue = 0xFF0000;
inline constexpr int32_t kPlotYellow = 0x00FFFF;

class TCustomPlot {
 public:
  virtual ~TCustomPlot() = default;

  // Draws the item in Colour (and its further colours); Erase draws the
  // same in EraseColour. Both do nothing without a canvas.
  virtual void Draw() = 0;
  virtual void Erase() = 0;

  void SetCanvas(ICanvas* canvas) { Canvas = canvas; }
  // The shared series the item computes on; the program's own by default.
  void SetSeries(TChartSeries& series) { Series = &series; }

  bool Inverted = false;
  int32_t EraseColour = kPlotRed;
  int PenWidth = 1;
  int PointCount = 0;
  int32_t Colour = 0;
  // 0 solid, 1 broken (two pixels on, one off), 2 dotted; any other value
  // draws no segments.
  uint8_t LineStyle = 0;
  int PlotRight = 0, PlotLeft = 0, PlotBottom = 0, PlotTop = 0;
  bool Drawable = true;

 protected:
  ICanvas* Canvas = nullptr;
  TChartSeries* Series = &ChartSeries();

  // The pen of the following segments and raw lines.
  void SetPen(int32_t colour, int width, TPenStyle style = psSolid);
  // One segment cut at the plot rectangle's edges (a segment wholly beyond
  // an edge draws nothing), mirrored when Inverted, in LineStyle; drawn
  // from its left end.
  void DrawSegment(int x1, int y1, int x2, int y2);
  // A pen line as it is, for frames and label strips.
  void DrawRawLine(int x1, int y1, int x2, int y2);
  // The polyline of the mapped points, when Drawable.
  void DrawPoints();
  // DrawPoints in Colour (or EraseColour), LineStyle and PenWidth.
  void PaintPoints() { PaintPointsIn(Colour); }
  void ClearPoints() { PaintPointsIn(EraseColour); }
  void PaintPointsIn(int32_t colour);

 private:
  void StylePixels(double x1, double y1, double x2, double y2);
  int32_t penColour_ = 0;
};

}  // namespace tw
