// The date and value ranges of a chart.
#include <algorithm>

#include "base/DateArithmetic.h"
#include "charting/ChartData.h"
#include "charting/ChartSeries.h"
#include "charting/ItemRange.h"

namespace tw {

namespace {

bool AnyAverageShown(const TPlotNameData& items) {
  return std::any_of(items.Averages.begin(), items.Averages.end(),
                     [](const TAverageData& a) { return a.Shown; });
}

bool AnyTrendShown(const TPlotNameData& items) {
  return std::any_of(items.Trends.begin(), items.Trends.end(),
                     [](const TTrendData& t) { return t.Shown; });
}

// Items drawn on the name's own prices. OCHL bars and candles count with
// their closing prices: the working series holds nothing else.
bool ShowsPriceItem(const TPlotNameData& items) {
  const TNameItemsRecord& r = items.Items;
  return r.AutoShown || r.Price.Shown || r.OCHL.Shown || r.Candles.Shown || r.High.Shown ||
         r.Low.Shown || r.PointAndFigure.Shown || r.Kagi.Shown || AnyAverageShown(items) ||
         AnyTrendShown(items);
}

// One indicator's record, the computation for its range and its standard range. Bottom and Top
// count only with HasStandard.
struct TIndicatorRange {
  TItemField Field;
  TRangeItem Item;
  bool HasStandard;
  double Bottom, Top;
};

constexpr TIndicatorRange kIndicators[] = {
    {&TNameItemsRecord::RateOfChange, TRangeItem::RateOfChange, true, 0, 100},
    {&TNameItemsRecord::Momentum, TRangeItem::Momentum, true, -100, 100},
    {&TNameItemsRecord::RelativeStrength, TRangeItem::RelativeStrength, true, 0, 100},
    {&TNameItemsRecord::Macd, TRangeItem::Macd, false, 0, 0},
    {&TNameItemsRecord::Meisels, TRangeItem::Meisels, true, -10, 10},
    {&TNameItemsRecord::Trix, TRangeItem::Trix, true, -2, 2},
    {&TNameItemsRecord::Williams, TRangeItem::Williams, true, -100, 10},
    {&TNameItemsRecord::Stochastic, TRangeItem::Stochastic, true, 0, 100},
    {&TNameItemsRecord::MoneyFlow, TRangeItem::MoneyFlow, true, 0, 100},
    {&TNameItemsRecord::Aroon, TRangeItem::Aroon, true, 0, 100},
    {&TNameItemsRecord::AccumulationDistribution, TRangeItem::AccumulationDistribution, false, 0,
     0},
    {&TNameItemsRecord::ForceIndex, TRangeItem::ForceIndex, false, 0, 0},
    {&TNameItemsRecord::ChaikinMoneyFlow, TRangeItem::ChaikinMoneyFlow, false, 0, 0},
    {&TNameItemsRecord::Volatility, TRangeItem::Volatility, true, 0, 100},
};

}  // namespace

void TChartData::SetPlaceholder() {
  for (TPlotNameData& items : NameItems) items.Items.AutoShown = false;
  const bool anyShown =
      std::any_of(NameItems.begin(), NameItems.end(),
                  [](const TPlotNameData& items) { return items.AnyItemShown(); });
  if (!anyShown && NameItems.Holds(s_.ActiveName)) NameItems[s_.ActiveName].Items.AutoShown = true;
}

// Takes the earliest and latest date over the names with items shown. Dates of 0 or less are
// skipped, and a bound of 0 means that none has been found yet.
void TChartData::ComputeDateRange() {
  s_.FullDateTo = s_.FullDateFrom = 0;
  SetPlaceholder();
  const TCurrentData& active = ChartSeries().Active;
  for (int i = 1; i <= kNames; ++i) {
    if (!NameItems[i].AnyItemShown()) continue;
    LoadName(i, false);
    double first = 0, last = 0;
    for (int p = 1; p <= active.Count && first == 0; ++p)
      if (active.Dates[p] > 0) first = active.Dates[p];
    for (int p = active.Count; p >= 1 && last == 0; --p)
      if (active.Dates[p] > 0) last = active.Dates[p];
    // A name without dates has first at 0: it leaves an unset start unset and cannot replace one
    // already found.
    if (s_.FullDateFrom == 0 || (first > 0 && first < s_.FullDateFrom)) s_.FullDateFrom = first;
    if (last > 0 && last > s_.FullDateTo) s_.FullDateTo = last;
  }
  if (s_.FullDateTo < s_.FullDateFrom) std::swap(s_.FullDateTo, s_.FullDateFrom);
  // A range of a day or less gets one more day: 40000 to 40000 becomes 39999 to 40000. When the
  // start is 1 or less, the end moves instead.
  if (s_.FullDateFrom + 1 >= s_.FullDateTo) {
    if (s_.FullDateFrom > 1)
      s_.FullDateFrom -= 1;
    else
      s_.FullDateTo += 1;
  }
}

// Widens the value range by the shared active series over the chart's
// dates, through the first point on or after DateTo. A log chart leaves
// out what its axis cannot show (a stop-loss line run below 0, say), so
// its bottom stays above 0 and the chart stays logarithmic.
void TChartData::ScanValues() {
  const TCurrentData& series = ChartSeries().Active;
  if (series.Count < 1) return;
  const bool log = s_.LogScale;
  int p = 1;
  while (p <= series.Count && series.Dates[p] < s_.DateFrom) ++p;
  // If all dates lie before DateFrom, the last point alone is scanned.
  if (p > series.Count) p = series.Count;
  for (; p <= series.Count; ++p) {
    const double value = series.Values[p];
    // On a linear axis a value of exactly 0 counts as no value and is left out.
    if (log ? value > 0 : value != 0) {
      // A bottom of 0 means not set yet, so the first value found replaces it.
      if (s_.FullValueBottom == 0 || value < s_.FullValueBottom) s_.FullValueBottom = value;
      if (value > s_.FullValueTop) s_.FullValueTop = value;
    }
    if (series.Dates[p] >= s_.DateTo) break;
  }
}

// Widens a range too narrow to draw well; a top below 0.1 is left as it is.
void TChartData::ApplyMargin() {
  double& top = s_.FullValueTop;
  double& bottom = s_.FullValueBottom;
  if (top < bottom) std::swap(top, bottom);
  if (top < 0.1) return;
  // A spread under 1% of the bottom grows by half a percent of it at each end: 100 to 100.5
  // becomes 99.5 to 101.
  if (bottom / 100 > top - bottom) {
    const double widen = bottom / 200;
    top += widen;
    bottom -= widen;
  }
  // Low prices need a fixed minimum as well: 1 to 1 is 0.995 to 1.005 after the step above, and
  // 0.975 to 1.025 after this one.
  if (top - bottom < 0.04) {
    top += 0.02;
    bottom -= 0.02;
  }
}

// Replaces the scanned range rather than joining it, and just while the chart is not yet drawable
// and StandardRange is 1. A bottom of 0 becomes -0.01, because ScanValues would take 0 as unset
// and overwrite it at the next scan.
void TChartData::ApplyStandardRange(double bottom, double top) {
  if (s_.Drawable || s_.StandardRange != 1) return;
  s_.FullValueTop = top;
  s_.FullValueBottom = bottom == 0 ? -0.01 : bottom;
}

// Computing an item leaves its result in the shared active series, where ScanValues reads it. The
// name's prices are therefore loaded again before each computation, or it would start from the
// previous result.
void TChartData::ValueRangeOfPrices() {
  TChartSeries& shared = ChartSeries();
  for (int i = 1; i <= kNames; ++i) {
    const TPlotNameData& items = NameItems[i];
    if (!items.AnyItemShown()) continue;
    const TNameItemsRecord& r = items.Items;
    auto computeAndScan = [&](TRangeItem item, TRangeLine line) {
      if (ComputeItemForRange(item, items, line, s_.DateFrom)) ScanValues();
    };
    if (ShowsPriceItem(items)) {
      LoadName(i, true);
      ScanValues();
    }
    for (int a = 1; a <= kNameAverages; ++a) {
      if (!items.Averages[a].Shown || !items.Averages[a].ShowBand) continue;
      for (int band = 1; band <= 2; ++band) {
        LoadName(i, true);
        computeAndScan(TRangeItem::AverageBand, {a, band});
      }
    }
    if (r.Stop.Shown) {
      LoadName(i, true);
      computeAndScan(TRangeItem::StopLoss, {});
    }
    if (r.Ichimoku.Shown) {
      LoadName(i, true);
      // The prices are parked in Compared, since each of the five lines overwrites Active and has
      // to start from them again.
      shared.Compared.Assign(shared.Active);
      for (int line = 1; line <= 5; ++line) {
        shared.Active.Assign(shared.Compared);
        computeAndScan(TRangeItem::Ichimoku, {0, line});
      }
    }
    if (r.Comparison.Shown) {
      LoadName(i, true);
      shared.Compared.LoadFromName(Names[kComparedName]);
      computeAndScan(TRangeItem::Comparison, {});
    }
  }
}

void TChartData::ValueRangeOfIndicators() {
  for (int i = 1; i <= kNames; ++i) {
    const TPlotNameData& items = NameItems[i];
    if (!items.AnyItemShown()) continue;
    for (const TIndicatorRange& indicator : kIndicators) {
      // On an indicator chart with nothing shown, momentum stands in for the missing item.
      const bool shown = (items.Items.*indicator.Field).Shown ||
                         (indicator.Item == TRangeItem::Momentum && items.Items.AutoShown);
      if (!shown) continue;
      LoadName(i, false);
      if (ComputeItemForRange(indicator.Item, items, {}, s_.DateFrom)) ScanValues();
      // A shown MACD switches the standard ranges off, so the table entries and names after it
      // keep the scanned values.
      if (indicator.Item == TRangeItem::Macd) s_.StandardRange = 0;
      if (indicator.HasStandard) ApplyStandardRange(indicator.Bottom, indicator.Top);
    }
  }
}

void TChartData::ValueRangeOfVolumes() {
  for (int i = 1; i <= kNames; ++i) {
    const TPlotNameData& items = NameItems[i];
    if (!items.AnyItemShown() || !items.Items.Volume.Shown) continue;
    LoadName(i, false);
    if (ComputeItemForRange(TRangeItem::Volume, items, {}, s_.DateFrom)) ScanValues();
    // Volume bars stand on 0, so both the current and the full bottom go back there after the
    // scan.
    SetValueBottom(0);
    s_.FullValueBottom = 0;
  }
}

void TChartData::ValueRangeOfVolatility() {
  for (int i = 1; i <= kNames; ++i) {
    const TPlotNameData& items = NameItems[i];
    if (!items.AnyItemShown() || !(items.Items.Volatility.Shown || items.Items.AutoShown)) continue;
    LoadName(i, false);
    if (ComputeItemForRange(TRangeItem::Volatility, items, {}, s_.DateFrom)) ScanValues();
    ApplyStandardRange(-0.01, 50);
  }
}

// Starts from 0 because the scans only widen the range. The placeholder is settled before them, as
// they skip names with nothing shown.
void TChartData::ComputeValueRange() {
  s_.FullValueTop = s_.FullValueBottom = 0;
  SetPlaceholder();
  switch (s_.ChartKind) {
    case kChartIndicator:
      ValueRangeOfIndicators();
      break;
    case kChartVolume:
      ValueRangeOfVolumes();
      break;
    case kChartVolatility:
      ValueRangeOfVolatility();
      break;
    default:
      ValueRangeOfPrices();
      break;
  }
  ApplyMargin();
  // Whatever the scans and the margin gave, a volume chart ends with its bottom at 0.
  if (s_.ChartKind == kChartVolume) {
    SetValueBottom(0);
    s_.FullValueBottom = 0;
  }
}

// The dates come first, because the value scans cover DateFrom to DateTo. Dates the user chose are
// kept; a period is counted back from the last date found, and otherwise the full range is taken.
void TChartData::RecalcRanges() {
  if (s_.DateMode != kDatesChosen) {
    ComputeDateRange();
    SetDateTo(s_.FullDateTo);
    SetDateFrom(s_.DateMode == kDatesPeriod ? BackDateSerial(s_.PeriodCode, s_.FullDateTo)
                                            : s_.FullDateFrom);
  }
  ComputeValueRange();
  SetValueTop(s_.FullValueTop);
  SetValueBottom(s_.FullValueBottom);
  // Set last, from the final ranges. The dates must lie more than one day apart: 100 to 102 can be
  // drawn, 100 to 101 cannot. Until here ApplyStandardRange has seen the flag from before this
  // call.
  SetDrawable(s_.DateFrom + 1 < s_.DateTo && s_.ValueTop > s_.ValueBottom);
}

}  // namespace tw
