/*
 * Turns one name's item settings into values in the shared active series, ready for the chart's
 * range scan. The dispatcher picks the plot item for the requested kind, and a temporary item
 * takes its settings from the name's record and computes over the series the caller loaded
 * beforehand. A false result tells the caller to skip the scan.
 */
#include "charting/ItemRange.h"

#include "charting/ChartSeries.h"
#include "charting/ItemSettings.h"

namespace tw {

namespace {

// Lets an item of the record's settings compute into the active series.
template <class Item>
bool Compute(const TItemRecord& record, double dateFrom) {
  Item item;
  CopySettings(record, item);
  item.DateFrom = dateFrom;
  // The item is asked before it computes; on a refusal Compute never runs.
  if (item.Empty() || item.NeedsVolumes()) return false;
  item.Compute();
  return true;
}

bool ComputeBand(const TAverageData& average, int band) {
  if (band != 1 && band != 2) return false;
  TPlotAverage item;
  CopySettings(average, item);
  TCurrentData& active = ChartSeries().Active;
  // Band 1 passes 1 for the upper band, band 2 passes -1 for the lower. The result is held apart
  // until complete, then replaces the active values.
  const TSeriesValues values = item.Band(active, band == 1 ? 1 : -1);
  active.Values = values;
  return true;
}

}  // namespace

bool ComputeItemForRange(TRangeItem item, const TPlotNameData& settings, TRangeLine line,
                         double dateFrom) {
  const TNameItemsRecord& r = settings.Items;
  switch (item) {
    case TRangeItem::Price:
      return true;
    case TRangeItem::AverageBand:
      // Holds must come first: indexing checks its range only by an assert, and a default line has
      // index 0.
      return settings.Averages.Holds(line.Index) &&
             ComputeBand(settings.Averages[line.Index], line.Line);
    case TRangeItem::StopLoss:
      return Compute<TPlotStopLoss>(r.Stop, dateFrom);
    case TRangeItem::Comparison:
      return Compute<TPlotComparison>(r.Comparison, dateFrom);
    case TRangeItem::RateOfChange:
      return Compute<TPlotRateOfChange>(r.RateOfChange, dateFrom);
    case TRangeItem::Momentum:
      return Compute<TPlotMomentum>(r.Momentum, dateFrom);
    case TRangeItem::RelativeStrength:
      return Compute<TPlotRSI>(r.RelativeStrength, dateFrom);
    case TRangeItem::Macd:
      return Compute<TPlotMACD>(r.Macd, dateFrom);
    case TRangeItem::Meisels:
      return Compute<TPlotMeisels>(r.Meisels, dateFrom);
    case TRangeItem::Williams:
      return Compute<TPlotWilliams>(r.Williams, dateFrom);
    case TRangeItem::Stochastic:
      return Compute<TPlotStochastic>(r.Stochastic, dateFrom);
    case TRangeItem::Volume:
      return Compute<TPlotVolume>(r.Volume, dateFrom);
    case TRangeItem::Volatility:
      return Compute<TPlotVolatility>(r.Volatility, dateFrom);
    default:
      // Ichimoku, Trix, Aroon and the volume-based indicators draw nothing
      // this edition, so they add nothing to the range either.
      return false;
  }
}

}  // namespace tw
