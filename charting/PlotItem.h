#pragma once
// A plot item that draws a line through the working series, with two
// horizontal trigger lines. Compute puts the item's values into the
// working series (the price line computes nothing); Draw computes, maps
// the series to pixels and paints, then draws the trigger lines.
#include <cstdint>
#include <optional>

#include "charting/ChartFrame.h"
#include "charting/CustomPlot.h"
#include "charting/SeriesValues.h"

namespace tw {

// The value range an indicator chart with the standard range gives an item.
struct TValueRange {
  double Bottom = 0, Top = 0;
  bool operator==(const TValueRange&) const = default;
};

class TPlotItem : public TCustomPlot {
 public:
  // The item's values into the working series, nothing drawn.
  virtual void Compute() {}
  void Draw() override;
  void Erase() override;
  // The standard value range of an indicator chart showing the item; none
  // when the range follows the values.
  virtual std::optional<TValueRange> StandardRange() const { return std::nullopt; }
  // Items computed from volumes, which a price series does not hold: they
  // compute all 0.
  virtual bool NeedsVolumes() const { return false; }
  // Items this edition neither computes nor draws; they get no legend.
  virtual bool Empty() const { return false; }

  // Maps the working series into the point buffer: points without a value
  // (and on a log axis those not above 0) are left out, so their
  // neighbours join. A date or value span of 0 or less is widened to 1.
  void MapSeries();

  int32_t HighTrigger = 0, LowTrigger = 0;
  int32_t HighTriggerColour = kPlotGreen, LowTriggerColour = kPlotRed;
  TPenStyle HighTriggerStyle = psSolid, LowTriggerStyle = psSolid;
  int32_t Colour2 = 0;
  uint8_t Style2 = 0;
  bool ShowHighTrigger = false, ShowLowTrigger = false;
  double DateTo = 0, DateFrom = 0;
  double ValueTop = 0, ValueBottom = 0;
  bool LogScale = true;

 protected:
  TCurrentData& Working() { return Series->Active; }
  // Puts computed values into the working series.
  void Store(const TSeriesValues& values) { Series->Active.Values = values; }
  // Map and paint in colour, then the trigger lines (in their own colours,
  // or in EraseColour when erasing).
  void MapAndPaint(bool erasing);
  // One horizontal line across the plot at a level, on the row the value
  // scale gives the level; none when not shown, for a level of 0 or one
  // outside the value range.
  void DrawLevelLine(int32_t colour, TPenStyle style, bool ownColour, bool shown, double level);
  // The chart's frame as the item has it: the one map from values to rows
  // that the chart's scale, texts and lines use too.
  TChartFrame ValueFrame() const;
  // The upright row of a value as MapSeries places it (DrawSegment mirrors
  // it); none for a value the axis cannot place.
  std::optional<int> RowOf(double value) const { return ValueFrame().UprightPixel(value); }
  std::optional<int> ColumnOf(double date) const;
};

}  // namespace tw
