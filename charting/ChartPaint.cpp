// How a chart paints itself: the order of grids, items, lines, texts,
// triggers and scales, and the date marker.
#include "charting/ChartData.h"
#include "charting/ChartSeries.h"
#include "charting/ItemDescriptions.h"

namespace tw {

namespace {

// Red sits in the low byte of a colour.
constexpr int32_t kMarkerRed = 0x0000FF;

// Runs draw with each index current in turn, then restores the current one.
template <class Objects, class Draw>
void DrawEachShown(Objects& objects, int32_t& current, Draw draw) {
  // current refers to the member the draw functions read, such as s_.CurrentLine, so setting it
  // selects the object to draw.
  const int32_t saved = current;
  for (int i = 1; i <= Objects::kCount; ++i) {
    if (!objects[i].Shown) continue;
    current = i;
    draw();
  }
  current = saved;
}

}  // namespace

// Fits the plot's width before clearing, because a new width moves the legends. The fill starts
// one pixel below the header and leaves the header alone: with the box at 10 and a header of 20 it
// begins at 31.
void TChartData::ClearAndPaint() {
  // New ranges may write wider or narrower value labels; the legends
  // follow the plot's new edge.
  if (FitPlotWidth() && s_.Drawable) RestackTexts();
  if (frame_.Canvas) {
    frame_.Canvas->SetBrush(s_.BackColour);
    frame_.Canvas->FillRect(
        {boxLeft_, boxTop_ + HeaderHeight() + 1, boxLeft_ + boxWidth_, boxTop_ + boxHeight_});
  }
  PaintChart();
}

// Paints over what is there without clearing it first.
void TChartData::PaintChart() {
  if (frame_.Canvas) frame_.Canvas->SetBrush(s_.BackColour);
  RedisplayChart();
}

// The hide and erase methods end here to restore what an erase cut through. A chart that is too
// small paints nothing, and one without a drawable range just its header.
void TChartData::RedisplayChart() {
  if (s_.TooSmall) return;
  if (!s_.Drawable) {
    UpdateHeader();
    return;
  }
  if (s_.GridsShown) DrawGrids();
  DrawAllItems();
  if (s_.ScalesShown) PrepareScales();
}

// Replays what is flagged as shown; later drawings lie over earlier ones. Each name is activated
// in turn because the plot methods read the active index and its series, and the first active name
// is put back afterwards.
void TChartData::DrawAllItems() {
  UpdateHeader();
  if (!s_.Drawable) return;
  namespace c = itemcode;
  const int firstActive = s_.ActiveName;
  for (int i = 1; i <= kNames; ++i) {
    if (Names[i].Record().Name.empty()) continue;
    ActivateName(i);
    TPlotNameData& items = NameItems[i];
    const TNameItemsRecord& r = items.Items;
    auto plot = [&](bool shown, std::string_view code) {
      if (shown) PlotItem(code);
    };
    plot(r.Ichimoku.Shown, c::Ichimoku);
    plot(r.Price.Shown, c::Price);
    plot(r.OCHL.Shown, c::OCHL);
    plot(r.Candles.Shown, c::Candles);
    DrawEachShown(items.Averages, s_.CurrentAverage, [&] { PlotItem(c::Average); });
    plot(r.High.Shown, c::High);
    plot(r.Low.Shown, c::Low);
    plot(r.Stop.Shown, c::StopLoss);
    plot(r.Comparison.Shown, c::Comparison);
    plot(r.RateOfChange.Shown, c::RateOfChange);
    plot(r.Momentum.Shown, c::Momentum);
    plot(r.RelativeStrength.Shown, c::RelativeStrength);
    plot(r.Macd.Shown, c::Macd);
    plot(r.Meisels.Shown, c::Meisels);
    plot(r.Trix.Shown, c::Trix);
    plot(r.Williams.Shown, c::Williams);
    plot(r.Stochastic.Shown, c::Stochastic);
    plot(r.MoneyFlow.Shown, c::MoneyFlow);
    plot(r.Aroon.Shown, c::Aroon);
    plot(r.AccumulationDistribution.Shown, c::AccumDist);
    plot(r.ForceIndex.Shown, c::ForceIndex);
    plot(r.ChaikinMoneyFlow.Shown, c::ChaikinMoney);
    plot(r.PointAndFigure.Shown, c::PointFigure);
    plot(r.Kagi.Shown, c::Kagi);
    plot(r.Volume.Shown, c::Volume);
    if (r.Volatility.Shown) PlotVolatility();
    DrawEachShown(items.Trends, items.Items.CurrentTrend, [&] { PlotTrendLine(); });
    // These marks are already shown, so DrawBuySell adds no second label.
    for (int m = 1; m <= TPlotNameData::kBuySellMarks; ++m) {
      const TBuySellData* mark = items.BuySellMark(m);
      if (!mark || !mark->Shown) continue;
      s_.CurrentBuySell = m;
      DrawBuySell();
    }
  }
  ActivateName(firstActive);

  DrawEachShown(Lines, s_.CurrentLine, [&] { DrawLine(); });
  DrawEachShown(Fibonacci, s_.CurrentFibonacci, [&] { DrawFibonacci(); });
  DrawEachShown(Gann, s_.CurrentGann, [&] { DrawGannAngles(); });
  DrawEachShown(SpeedLines, s_.CurrentSpeedLines, [&] { DrawSpeedLines(); });
  if (markerShown_) DrawDateMarker();
  DrawEachShown(Texts, s_.CurrentText, [&] { DrawText(); });
  for (int t = 1; t <= kTriggers; ++t) {
    if (!Triggers[t].Shown) continue;
    s_.CurrentTrigger = t;
    DrawTrigger();
  }
  // Cleared after the full pass, so that each item and trend line in it has seen the flags. A pass
  // that stops early because the chart is not drawable leaves them set for the next one.
  s_.RebuildLegends = false;
  trendRefit_ = false;
}

void TChartData::EraseGrids() {
  // Cleared first, or the redisplay below would draw the grids again.
  s_.GridsShown = false;
  ChartSeries().Active.Assign(Working);
  HorzGrid.Erase();
  if (s_.ChartKind != kChartDiagram) VertGrid.Erase();
  RedisplayChart();
}

void TChartData::SetMarkerDate(double date) {
  if (date == markerDate_) return;
  // The old marker is erased while markerDate_ still holds its date, since EraseDateMarker takes
  // its position from there.
  if (markerShown_) EraseDateMarker();
  markerDate_ = date;
  DrawDateMarker();
}

// Borrows the shared Plots.Line. Equal dates at both ends make the line vertical, from the top
// value to the bottom one.
void TChartData::DrawDateMarker() {
  markerShown_ = true;
  TPlotLine& line = Plots.Line;
  line.Date1 = line.Date2 = markerDate_;
  line.Value1 = s_.ValueTop;
  line.Value2 = s_.ValueBottom;
  line.Colour = kMarkerRed;
  line.LineStyle = 0;
  line.Draw();
}

void TChartData::EraseDateMarker() {
  // Has to be false before the redisplay, which would otherwise draw the marker again.
  markerShown_ = false;
  TPlotLine& line = Plots.Line;
  line.Date1 = line.Date2 = markerDate_;
  line.Value1 = s_.ValueTop;
  line.Value2 = s_.ValueBottom;
  line.LineStyle = 0;
  line.Erase();
  RedisplayChart();
}

}  // namespace tw
