#pragma once
// The walks of the point-and-figure and Kagi diagrams over a working
// series: where each column or line goes and which labels it gets, told
// to a sink in chart units (levels) and pixel columns. The diagram items
// turn them into marks and lines on a canvas.
#include <string>

#include "charting/SeriesValues.h"

namespace tw {

// The box in use at a price and the box edges at or below (Lo) and at or
// above (Hi) it; a price on an edge gives Lo = Hi. A percentage step
// follows the price. A step below 1, and a box that comes to 0, count as 1.
struct TBoxEdges {
  int Box = 1;
  double Lo = 0, Hi = 0;
};
TBoxEdges BoxAt(double price, int step, bool stepPerCent);

struct TDiagramWalkSettings {
  int Step = 5;
  bool StepPerCent = true;
  int Reversal = 4;  // point and figure only
  double DateFrom = 0, DateTo = 0;
  int PlotLeft = 0, PlotRight = 0;
  // The levels that can be seen; marks outside are not reported, so a
  // price far off the scale costs nothing.
  double LevelBottom = 0, LevelTop = 0;
};

class IDiagramSink {
 public:
  virtual ~IDiagramSink() = default;
  // A point-and-figure mark of a rising (or falling) column.
  virtual void Mark(int /*x*/, double /*level*/, bool /*rising*/) {}
  // A vertical Kagi line at x between two levels, yang (or yin).
  virtual void KagiLine(int /*x*/, double /*from*/, double /*to*/, bool /*yang*/) {}
  // The short horizontal Kagi step at a level from x1 to x2.
  virtual void KagiStep(int /*x1*/, int /*x2*/, double /*level*/, bool /*yang*/) {}
  // A label in the strip under the plot: row 0 a month's letter, row 1 a
  // two-digit year, the text's left column x.
  virtual void Label(int /*x*/, int /*row*/, const std::string& /*text*/) {}
};

// Columns are columnWidth pixels apart from PlotLeft + 2; the walk stops
// before a column would reach PlotRight.
void WalkPointFigure(const TCurrentData& series, const TDiagramWalkSettings& settings,
                     int columnWidth, IDiagramSink& sink);

// Lines are 9 pixels apart from PlotLeft + 5.
inline constexpr int kKagiSpacing = 9;
void WalkKagi(const TCurrentData& series, const TDiagramWalkSettings& settings, IDiagramSink& sink);

}  // namespace tw
