// A chart's plots and hides of its active name's items, its drawn lines
// and sets, buy/sell marks and trigger lines, and their legends.
#include <algorithm>

#include "base/DateArithmetic.h"
#include "charting/ChartData.h"
#include "charting/ChartSeries.h"
#include "charting/ItemDescriptions.h"

namespace tw {

namespace {

// Legends are later found by their caption, so drawing and hiding must cut a name to the same
// length; ActiveNameText and ComparedNameText both use this limit.
constexpr std::size_t kNameChars = 24;
constexpr uint8_t kExtensionStyle = 2;

// CopySettings is called with the item's own type, so the copy has to happen here, before the item
// is passed on as a plain TPlotItem pointer.
template <class Item>
TPlotItem* Copied(const TItemRecord& record, Item& item) {
  CopySettings(record, item);
  return &item;
}

}  // namespace

// Gives an empty text when the active index is not one the chart holds; otherwise the first
// kNameChars characters of the name.
std::string TChartData::ActiveNameText() const {
  if (!Names.Holds(s_.ActiveName)) return {};
  return Names[s_.ActiveName].Record().Name.substr(0, kNameChars);
}

std::string TChartData::ComparedNameText() const {
  return Names[kComparedName].Record().Name.substr(0, kNameChars);
}

// Loads the series the plot items draw from. The range scans fill the same shared series with
// their own results, so it is reloaded before a draw or erase. The compared name is loaded just
// for the comparison item.
void TChartData::ShareWorking(bool compared) {
  TChartSeries& shared = ChartSeries();
  shared.Active.Assign(Working);
  if (compared) shared.Compared.LoadFromName(Names[kComparedName]);
}

// Finds the active name's record and the shared plot item for a code. Both come back null when the
// name is not held or the code is not listed; averages and volatility are not listed and have
// their own paths. Since the names share one plot item, a caller must draw or erase before another
// name's settings are copied in.
TPlotItem* TChartData::PrepareItem(std::string_view code, TItemRecord*& record) {
  namespace c = itemcode;
  record = nullptr;
  if (!NameItems.Holds(s_.ActiveName)) return nullptr;
  TNameItemsRecord& r = NameItems[s_.ActiveName].Items;
  TChartPlots& p = Plots;
  struct TEntry {
    std::string_view code;
    TItemRecord* record;
    TPlotItem* item;
  };
  // Items that draw nothing take no settings.
  const TEntry table[] = {
      {c::OCHL, &r.OCHL, &p.OCHL},
      {c::Candles, &r.Candles, &p.Candles},
      {c::Ichimoku, &r.Ichimoku, &p.Ichimoku},
      {c::Trix, &r.Trix, &p.Trix},
      {c::Aroon, &r.Aroon, &p.Aroon},
      {c::MoneyFlow, &r.MoneyFlow, &p.MoneyFlow},
      {c::AccumDist, &r.AccumulationDistribution, &p.AccumDist},
      {c::ForceIndex, &r.ForceIndex, &p.ForceIndex},
      {c::ChaikinMoney, &r.ChaikinMoneyFlow, &p.ChaikinMoney},
      {c::Volume, &r.Volume, &p.Volume},
  };
  // A match in the table returns without CopySettings, so the plot item keeps whatever settings it
  // already holds.
  for (const TEntry& entry : table) {
    if (entry.code != code) continue;
    record = entry.record;
    return entry.item;
  }
  auto copied = [&](TItemRecord& itemRecord, auto& item) {
    record = &itemRecord;
    return Copied(itemRecord, item);
  };
  if (code == c::Price) return copied(r.Price, p.Price);
  if (code == c::High) return copied(r.High, p.High);
  if (code == c::Low) return copied(r.Low, p.Low);
  if (code == c::StopLoss) return copied(r.Stop, p.Stop);
  if (code == c::Comparison) return copied(r.Comparison, p.Comparison);
  if (code == c::RateOfChange) return copied(r.RateOfChange, p.RateOfChange);
  if (code == c::Momentum) return copied(r.Momentum, p.Momentum);
  if (code == c::RelativeStrength) return copied(r.RelativeStrength, p.RelativeStrength);
  if (code == c::Macd) return copied(r.Macd, p.Macd);
  if (code == c::Meisels) return copied(r.Meisels, p.Meisels);
  if (code == c::Williams) return copied(r.Williams, p.Williams);
  if (code == c::Stochastic) return copied(r.Stochastic, p.Stochastic);
  if (code == c::PointFigure) return copied(r.PointAndFigure, p.PointFigure);
  if (code == c::Kagi) return copied(r.Kagi, p.Kagi);
  return nullptr;
}

// Expects the item's settings to be in place already. The series is loaded after the scales are
// prepared and right before the draw, so nothing comes between that could replace it. legendFirst
// adds the legend ahead of the drawing, which PlotItem asks for with the comparison.
void TChartData::PlotPrepared(TPlotItem& item, bool legendNeeded, const std::string& legend,
                              int32_t colour, bool legendFirst) {
  if (!s_.ScalesShown) PrepareScales();
  ShareWorking(&item == &Plots.Comparison);
  if (legendNeeded && legendFirst) AddLegend(legend, colour);
  item.Draw();
  if (legendNeeded && !legendFirst) AddLegend(legend, colour);
}

// Plots one item of the active name and marks it shown, so that DrawAllItems repeats it at later
// repaints. For an average the code is not enough: s_.CurrentAverage says which one.
void TChartData::PlotItem(std::string_view code) {
  if (code == itemcode::Average) {
    if (!NameItems.Holds(s_.ActiveName)) return;
    TPlotNameData& items = NameItems[s_.ActiveName];
    if (!items.Averages.Holds(s_.CurrentAverage)) return;
    TAverageData& average = items.Averages[s_.CurrentAverage];
    // Has to be read before Shown is set. On the first plot Shown is false and a legend is added;
    // on a plain repaint it is true and no second legend appears, unless RebuildLegends asks for
    // one.
    const bool legendNeeded = !average.Shown || s_.RebuildLegends;
    average.Shown = true;
    CopySettings(average, Plots.Average);
    const std::string legend =
        ItemLegend(ActiveNameText(), items, code, s_.CurrentAverage, ComparedNameText());
    PlotPrepared(Plots.Average, legendNeeded, legend, average.Colour, false);
    return;
  }
  TItemRecord* record = nullptr;
  TPlotItem* item = PrepareItem(code, record);
  if (!item) return;
  const bool legendNeeded = !record->Shown || s_.RebuildLegends;
  record->Shown = true;
  // Such an item is still marked shown, but gets neither a drawing nor a legend.
  if (ItemDrawsNothing(code)) return;
  const std::string legend =
      ItemLegend(ActiveNameText(), NameItems[s_.ActiveName], code, 0, ComparedNameText());
  PlotPrepared(*item, legendNeeded, legend, record->Colours[1], code == itemcode::Comparison);
}

// Clears the shown flag, erases the drawing, deletes the legend and redisplays the rest. The erase
// also wipes parts of whatever the item crossed, and the redisplay mends them.
void TChartData::HideItem(std::string_view code) {
  TPlotItem* item = nullptr;
  std::string legend;
  if (code == itemcode::Average) {
    if (!NameItems.Holds(s_.ActiveName)) return;
    TPlotNameData& items = NameItems[s_.ActiveName];
    if (!items.Averages.Holds(s_.CurrentAverage)) return;
    // Cleared before the redisplay at the end, or DrawAllItems would plot the average again.
    items.Averages[s_.CurrentAverage].Shown = false;
    CopySettings(items.Averages[s_.CurrentAverage], Plots.Average);
    item = &Plots.Average;
  } else {
    TItemRecord* record = nullptr;
    item = PrepareItem(code, record);
    if (!item) return;
    record->Shown = false;
  }
  // The legend is found by its text, so the text built here has to equal the one added when the
  // item was plotted.
  legend = ItemLegend(ActiveNameText(), NameItems[s_.ActiveName], code, s_.CurrentAverage,
                      ComparedNameText());
  ShareWorking(item == &Plots.Comparison);
  if (!ItemDrawsNothing(code)) item->Erase();
  DeleteTextByCaption(legend);
  RedisplayChart();
}

// Volatility has no entry in PrepareItem, hence its own method. Its legend is the bare name, which
// is the caption RemoveNameLegends deletes last.
void TChartData::PlotVolatility() {
  if (!NameItems.Holds(s_.ActiveName)) return;
  TItemRecord& record = NameItems[s_.ActiveName].Items.Volatility;
  const bool legendNeeded = !record.Shown || s_.RebuildLegends;
  record.Shown = true;
  CopySettings(record, Plots.Volatility);
  PlotPrepared(Plots.Volatility, legendNeeded, ActiveNameText(), record.Colours[1], false);
}

// --- Trend lines ---

void TChartData::DrawTrendExtras(const TTrendData& trend, bool erasing) {
  // Draws or erases the segments that go with a fitted trend line. The caller must have drawn or
  // erased Plots.Trend for this trend first, because TrendValueAt answers for the trend it holds.
  // The shared Plots.Line is borrowed for the segments, so its colour, style and ends are
  // overwritten.
  TPlotTrend& fit = Plots.Trend;
  TPlotLine& line = Plots.Line;
  line.Colour = trend.Colour;
  line.LineStyle = kExtensionStyle;
  auto draw = [&](double d1, double v1, double d2, double v2) {
    line.Date1 = d1;
    line.Value1 = v1;
    line.Date2 = d2;
    line.Value2 = v2;
    erasing ? line.Erase() : line.Draw();
  };
  double from = trend.Date1, to = trend.Date2;
  // Option extends the line from its two ends to the chart's first and last dates; the channel
  // lines below then run over the full width too.
  if (trend.Option) {
    draw(s_.DateFrom, fit.TrendValueAt(0, s_.DateFrom), trend.Date1, trend.Value1);
    draw(trend.Date2, trend.Value2, s_.DateTo, fit.TrendValueAt(0, s_.DateTo));
    from = s_.DateFrom;
    to = s_.DateTo;
  }
  // The offset is cut to 99, and zero or a negative one draws no channel. An offset of 5 gives two
  // lines, at 5 and -5; one of 150 gives them at 99 and -99.
  const double n = std::clamp(trend.ChannelOffset, -99, 99);
  if (n <= 0) return;
  for (const double offset : {n, -n})
    draw(from, fit.TrendValueAt(offset, from), to, fit.TrendValueAt(offset, to));
}

// Fits and draws the active name's current trend line, then stores the fitted values at its two
// ends back in the trend.
void TChartData::PlotTrendLine() {
  if (!NameItems.Holds(s_.ActiveName)) return;
  TPlotNameData& items = NameItems[s_.ActiveName];
  const int t = items.Items.CurrentTrend;
  if (!items.Trends.Holds(t)) return;
  TTrendData& trend = items.Trends[t];
  // FitTrendLinesToDates deletes the legends of shown lines and sets trendRefit_, so a line that
  // is already shown needs its legend again.
  const bool legendNeeded = !trend.Shown || s_.RebuildLegends || trendRefit_;
  trend.Shown = true;
  TPlotTrend& fit = Plots.Trend;
  fit.RangeFrom = trend.Date1;
  fit.RangeTo = trend.Date2;
  fit.Colour = trend.Colour;
  if (!s_.ScalesShown) PrepareScales();
  ShareWorking(false);
  fit.Draw();
  // Read after the draw, which makes the fit for the range just set, and before DrawTrendExtras,
  // which starts its extensions at these values.
  trend.Value1 = fit.TrendValueAt(0, trend.Date1);
  trend.Value2 = fit.TrendValueAt(0, trend.Date2);
  DrawTrendExtras(trend, false);
  if (legendNeeded) AddLegend(TrendLegend(ActiveNameText(), items, t, s_.LogScale), trend.Colour);
}

// Sets the same range and colour as PlotTrendLine, so that the erased line falls on the drawn one.
// The end values are not refitted here: DrawTrendExtras uses those stored at the last plot.
void TChartData::HideTrendLine() {
  if (!NameItems.Holds(s_.ActiveName)) return;
  TPlotNameData& items = NameItems[s_.ActiveName];
  const int t = items.Items.CurrentTrend;
  if (!items.Trends.Holds(t)) return;
  TTrendData& trend = items.Trends[t];
  trend.Shown = false;
  TPlotTrend& fit = Plots.Trend;
  fit.RangeFrom = trend.Date1;
  fit.RangeTo = trend.Date2;
  fit.Colour = trend.Colour;
  ShareWorking(false);
  fit.Erase();
  DrawTrendExtras(trend, true);
  DeleteTextByCaption(TrendLegend(ActiveNameText(), items, t, s_.LogScale));
  RedisplayChart();
}

// --- Drawn lines and sets ---

template <class Data>
void TChartData::DrawSet(TPlotLine& item, Data& data, uint8_t style) {
  // Shown makes later repaints draw the object again. One plot item serves all objects of its
  // kind, so both ends, the colour and the style are written before each draw.
  data.Shown = true;
  item.Date1 = data.Date1;
  item.Value1 = data.Value1;
  item.Date2 = data.Date2;
  item.Value2 = data.Value2;
  item.Colour = data.Colour;
  item.LineStyle = style;
  item.Draw();
}

// Writes the same ends and style as DrawSet, so the erase covers the same strokes. It does not
// redisplay; the AndRedisplay methods do that afterwards.
template <class Data>
void TChartData::EraseSet(TPlotLine& item, Data& data, uint8_t style) {
  data.Shown = false;
  item.Date1 = data.Date1;
  item.Value1 = data.Value1;
  item.Date2 = data.Date2;
  item.Value2 = data.Value2;
  item.LineStyle = style;
  item.Erase();
  // The percentage text is found by its caption, which is worked out again from the ends and the
  // log setting. Erase an object before changing its ends, or the caption no longer matches.
  DeleteTextByCaption(
      PercentPerAnnumText(data.Date1, data.Value1, data.Date2, data.Value2, s_.LogScale));
}

namespace {
uint8_t StyleCode(TPenStyle style) { return static_cast<uint8_t>(LineStyleOfPenStyle(style)); }
}  // namespace

void TChartData::DrawLine() {
  if (Lines.Holds(s_.CurrentLine))
    DrawSet(Plots.Line, Lines[s_.CurrentLine], StyleCode(Lines[s_.CurrentLine].Style));
}
void TChartData::EraseLine() {
  if (Lines.Holds(s_.CurrentLine))
    EraseSet(Plots.Line, Lines[s_.CurrentLine], StyleCode(Lines[s_.CurrentLine].Style));
}
void TChartData::DrawFibonacci() {
  if (!Fibonacci.Holds(s_.CurrentFibonacci)) return;
  // DrawSet copies just the fields common to the line objects, so the kind has to be set here
  // first.
  Plots.Fibonacci.FibKind = Fibonacci[s_.CurrentFibonacci].Param2;
  DrawSet(Plots.Fibonacci, Fibonacci[s_.CurrentFibonacci], 0);
}
void TChartData::EraseFibonacci() {
  if (!Fibonacci.Holds(s_.CurrentFibonacci)) return;
  // The shared item may still hold the kind of another set, and the erase would then miss this
  // one's lines.
  Plots.Fibonacci.FibKind = Fibonacci[s_.CurrentFibonacci].Param2;
  EraseSet(Plots.Fibonacci, Fibonacci[s_.CurrentFibonacci], 0);
}
void TChartData::DrawGannAngles() {
  if (!Gann.Holds(s_.CurrentGann)) return;
  // The flags are not among the fields DrawSet copies, so they are handed over before it runs.
  Plots.Gann.AngleShownFlags = Gann[s_.CurrentGann].Angles;
  DrawSet(Plots.Gann, Gann[s_.CurrentGann], 0);
}
void TChartData::EraseGannAngles() {
  if (!Gann.Holds(s_.CurrentGann)) return;
  Plots.Gann.AngleShownFlags = Gann[s_.CurrentGann].Angles;
  EraseSet(Plots.Gann, Gann[s_.CurrentGann], 0);
}
void TChartData::DrawSpeedLines() {
  if (SpeedLines.Holds(s_.CurrentSpeedLines))
    DrawSet(Plots.SpeedLines, SpeedLines[s_.CurrentSpeedLines], 0);
}
void TChartData::EraseSpeedLines() {
  if (SpeedLines.Holds(s_.CurrentSpeedLines))
    EraseSet(Plots.SpeedLines, SpeedLines[s_.CurrentSpeedLines], 0);
}
// EraseLine alone leaves gaps in whatever the line crossed; the redisplay fills them.
void TChartData::EraseLineAndRedisplay() {
  EraseLine();
  RedisplayChart();
}
void TChartData::EraseFibonacciAndRedisplay() {
  EraseFibonacci();
  RedisplayChart();
}
void TChartData::EraseGannAnglesAndRedisplay() {
  EraseGannAngles();
  RedisplayChart();
}
void TChartData::EraseSpeedLinesAndRedisplay() {
  EraseSpeedLines();
  RedisplayChart();
}

// --- Buy/sell marks and trigger lines ---

void TChartData::DrawMark(TPlotLine& item, TLineData& mark, const std::string& label,
                          bool legendNeeded) {
  // Callers work out legendNeeded before this is set, or a new mark would get no label.
  mark.Shown = true;
  item.Date1 = mark.Date1;
  item.Date2 = mark.Date2;
  // The plot line takes values, not pixels, so the plot's edges are turned into values, one pixel
  // inside each. With the plot from 40 to 300 the ends lie at 41 and 299.
  item.Value1 = ValueAtY(s_.PlotTop + 1);
  item.Value2 = ValueAtY(s_.PlotBottom - 1);
  item.Colour = mark.Colour;
  item.LineStyle = StyleCode(mark.Style);
  item.Draw();
  // Without a canvas the label's width cannot be measured, so no label is added.
  if (!legendNeeded || !frame_.Canvas) return;
  const std::string text = label.substr(0, kCaptionChars);
  // Puts the label to the left of the mark with a gap of 2 pixels: for a mark at 200 and a text 50
  // wide it starts at 148. The text is cut first, so the width is that of the text added.
  const int x = XOfDate(mark.Date1) - frame_.Canvas->TextWidth(text) - 2;
  AddTextAt(text, x, s_.PlotTop + 14, mark.Colour);
}

// Reserved decides the side: nonzero is a sell, zero a buy. That side's colour and style are
// copied into the mark's own fields, which DrawMark reads. A mark index below 1 draws nothing.
void TChartData::DrawBuySell() {
  if (s_.CurrentBuySell < 1 || !NameItems.Holds(s_.ActiveName)) return;
  TBuySellData* mark = NameItems[s_.ActiveName].BuySellMark(s_.CurrentBuySell);
  if (!mark) return;
  const bool legendNeeded = !mark->Shown;
  const bool sell = mark->Reserved != 0;
  mark->Colour = sell ? mark->SellColour : mark->BuyColour;
  mark->Style = sell ? mark->SellStyle : mark->BuyStyle;
  DrawMark(Plots.BuySell, *mark, sell ? mark->SellText : mark->BuyText, legendNeeded);
}

void TChartData::DrawTrigger() {
  if (!Triggers.Holds(s_.CurrentTrigger)) return;
  TTriggerData& trigger = Triggers[s_.CurrentTrigger];
  // The argument is evaluated before the call, so it still sees the flag DrawMark is about to set.
  DrawMark(Plots.Trigger, trigger, trigger.Name, !trigger.Shown);
}

// --- Legends ---

void TChartData::RemoveNameLegends(int i) {
  // Rebuilds the captions from the name and its settings as they stand, so call this before either
  // changes.
  if (i <= 0 || !NameItems.Holds(i)) return;
  const int active = s_.ActiveName;
  // ActiveNameText reads the active index, so it is switched for the time of the deletions and put
  // back at the end.
  s_.ActiveName = i;
  const TPlotNameData& items = NameItems[i];
  const std::string name = ActiveNameText(), compared = ComparedNameText();
  namespace c = itemcode;
  // The codes are tried whether or not their items are shown.
  for (std::string_view code : {c::Price,        c::Comparison, c::High,
                                c::Low,          c::StopLoss,   c::Ichimoku,
                                c::RateOfChange, c::Momentum,   c::RelativeStrength,
                                c::Macd,         c::Meisels,    c::Trix,
                                c::Williams,     c::Stochastic, c::MoneyFlow,
                                c::Aroon,        c::AccumDist,  c::ForceIndex,
                                c::ChaikinMoney, c::OCHL,       c::Candles,
                                c::PointFigure,  c::Kagi,       c::Volume})
    DeleteTextByCaption(ItemLegend(name, items, code, 0, compared));
  for (int a = 1; a <= kNameAverages; ++a)
    DeleteTextByCaption(ItemLegend(name, items, c::Average, a, compared));
  for (int t = 1; t <= kNameTrends; ++t)
    DeleteTextByCaption(TrendLegend(name, items, t, s_.LogScale));
  DeleteTextByCaption(name);  // the volatility's
  s_.ActiveName = active;
}

// Moves the shown trend lines of the chart's names to its new dates. Mode 0 spans the whole date
// range, and mode 2 ends at DateTo and starts Period before it; another mode keeps its dates. The
// fitted values follow when PlotTrendLine next runs.
void TChartData::FitTrendLinesToDates() {
  const int active = s_.ActiveName;
  for (int i = 1; i <= kNames; ++i) {
    s_.ActiveName = i;
    TPlotNameData& items = NameItems[i];
    for (int t = 1; t <= kNameTrends; ++t) {
      TTrendData& trend = items.Trends[t];
      if (!trend.Shown) continue;
      // The old legend must go while the trend still holds the data its caption was built from.
      DeleteTextByCaption(TrendLegend(ActiveNameText(), items, t, s_.LogScale));
      if (trend.Mode == 0) {
        trend.Date1 = s_.DateFrom;
        trend.Date2 = s_.DateTo;
      } else if (trend.Mode == 2) {
        trend.Date2 = s_.DateTo;
        trend.Date1 = BackDateSerial(trend.Period, s_.DateTo);
      }
    }
  }
  s_.ActiveName = active;
  // Tells PlotTrendLine to add the legends deleted here again; DrawAllItems clears it after
  // drawing the lines.
  trendRefit_ = true;
}

}  // namespace tw
