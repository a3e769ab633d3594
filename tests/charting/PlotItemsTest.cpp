// The plot items over the shared working series: what each computes into
// it, what it draws, and the items this edition leaves empty.
#include <gmock/gmock.h>

#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "SeriesFixture.h"
#include "charting/PlotAccumDist.h"
#include "charting/PlotAroon.h"
#include "charting/PlotAverage.h"
#include "charting/PlotCandle.h"
#include "charting/PlotChaikinMoney.h"
#include "charting/PlotComparison.h"
#include "charting/PlotForceIndex.h"
#include "charting/PlotHighLow.h"
#include "charting/PlotIchimoku.h"
#include "charting/PlotKagi.h"
#include "charting/PlotMACD.h"
#include "charting/PlotMeisels.h"
#include "charting/PlotMomentum.h"
#include "charting/PlotMoneyFlow.h"
#include "charting/PlotPointFigure.h"
#include "charting/PlotPrice.h"
#include "charting/PlotRSI.h"
#include "charting/PlotRateOfChange.h"
#include "charting/PlotStochastic.h"
#include "charting/PlotStopLoss.h"
#include "charting/PlotTrend.h"
#include "charting/PlotTrix.h"
#include "charting/PlotVolatility.h"
#include "charting/PlotVolume.h"
#include "charting/PlotWilliams.h"
#include "charting/RecordingCanvas.h"

namespace tw {
namespace {

using test::First;
using test::kFirstDay;
using test::Near;
using test::SeriesOf;
using testing::ElementsAre;
using testing::IsEmpty;

// An item on a linear chart from (0, 0) to (100, 100) of 10 days and
// values 0..100, its working series given.
template <class TItem>
struct TOnChart {
  // The item is declared last so that it is destroyed before the canvas and the series it was
  // given.
  TRecordingCanvas canvas;
  TChartSeries series;
  TItem item;
  explicit TOnChart(const std::vector<double>& prices) {
    // With the ranges set here a day is 10 columns wide and a value v lies on row 100 - v, which
    // is how the expected coordinates in these tests are found.
    series.Active = SeriesOf(prices);
    item.SetCanvas(&canvas);
    item.SetSeries(series);
    item.PlotRight = 100;
    item.PlotBottom = 100;
    item.DateFrom = kFirstDay;
    item.DateTo = kFirstDay + 10;
    item.ValueBottom = 0;
    item.ValueTop = 100;
    item.LogScale = false;
  }
  // Picks out the pen calls in order. A curve shows up as two of them: its own pen before the
  // lines and a pen of width one after.
  std::vector<std::string> Pens() const {
    std::vector<std::string> pens;
    for (const std::string& call : canvas.Calls())
      if (call.rfind("Pen", 0) == 0) pens.push_back(call);
    return pens;
  }
};

TEST(PlotItems, AnAverageDrawsItselfThenTheUpperAndLowerBand) {
  TOnChart<TPlotAverage> chart({10, 20, 30, 40, 50, 60, 70, 80});
  TPlotAverage& average = chart.item;
  average.Period = 3;
  average.Colour = 0x111111;
  average.BandColour = 0x222222;
  average.ShowBands = true;
  average.BandKind = kBandEnvelope;
  average.EnvelopePercent = 10;
  // Three curves give six pen calls: the average, then the upper and the lower band.
  average.Draw();
  EXPECT_THAT(chart.Pens(),
              ElementsAre("Pen 111111 1 solid", "Pen 111111 1 solid", "Pen 222222 1 solid",
                          "Pen 222222 1 solid", "Pen 222222 1 solid", "Pen 222222 1 solid"));
  // Each curve is computed into the same working series, so after Draw it holds the last one, the
  // lower band. The average of three starts at 20 on the third day, and 10 percent less is 18.
  // Working from the upper band's 22 instead would give other numbers.
  EXPECT_THAT(First(chart.series.Active.Values, 8), Near({0, 0, 18, 27, 36, 45, 54, 63}))
      << "the lower band is worked from the prices, not from the upper band";
  EXPECT_EQ(average.Colour, 0x111111) << "the item keeps its own colour";

  chart.canvas.ClearCalls();
  // Draw has overwritten the prices with the lower band, so they are set again before the next
  // one.
  chart.series.Active = SeriesOf({10, 20, 30, 40, 50, 60, 70, 80});
  // Now only the bands are drawn, so no pen in the average's own colour may appear.
  average.AverageWithBands = false;
  average.Draw();
  EXPECT_THAT(chart.Pens(), testing::Each(testing::StartsWith("Pen 222222")));
}

// An average of more prices than the name has would be the prices
// themselves, drawn under the average's name; switched off, the item draws
// the prices as they are, as it always did.
TEST(PlotItems, AnAverageOfMorePricesThanTheSeriesHoldsDrawsNothing) {
  struct Case {
    int period;
    bool off;
    bool bands;
    bool drawn;
  };
  // There are eight prices: a period of 7 draws and a period of 8 does not, with or without bands.
  // Switched off, the item ignores the period, so 8 draws again.
  const Case cases[] = {
      {8, false, false, false}, {8, false, true, false}, {13, false, false, false},
      {7, false, false, true},  {8, true, false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "period " << c.period << (c.off ? " off" : "")
                                    << (c.bands ? " with bands" : ""));
    TOnChart<TPlotAverage> chart({10, 20, 30, 40, 50, 60, 70, 80});
    chart.item.Period = c.period;
    chart.item.AverageOff = c.off;
    chart.item.ShowBands = c.bands;
    chart.item.Draw();
    // Pen calls are counted rather than lines, so a refused average must not even set its pen.
    EXPECT_EQ(chart.Pens().empty(), !c.drawn);
  }
}

TEST(PlotItems, StopLossStartsFromThePriceAtTheLeftDate) {
  TOnChart<TPlotStopLoss> chart({100, 120, 110, 130});
  chart.item.DateFrom = kFirstDay + 1.5;  // halfway between 120 and 110: 115
  chart.item.Compute();
  // Days before the left date stay 0. The start of 115 gives a stop of 92, 20 percent lower. The
  // price of 110 on that day would give 88, so the stop follows the highest price so far and not
  // the latest; 130 then lifts it to 104.
  EXPECT_THAT(First(chart.series.Active.Values, 4), Near({0, 0, 92, 104}));
}

TEST(PlotItems, ComparisonStartsAtTheComparedValueAtTheLeftDate) {
  TOnChart<TPlotComparison> chart({100, 110, 120});
  // The compared name starts a day later than the prices, and its last point falls on a day
  // without a price.
  chart.series.Compared = SeriesOf({50, 55, 40}, {kFirstDay + 1, kFirstDay + 2, kFirstDay + 3});
  chart.item.Compute();  // before the compared name's first point: its first value
  // Each price is multiplied by the compared start value, 50, over that day's compared value: 110
  // * 50 / 50, then 120 * 50 / 55. The first day has no compared value and stays 0.
  EXPECT_THAT(First(chart.series.Active.Values, 3), Near({0, 110, 120 * 50.0 / 55}));
}

TEST(PlotItems, ATrendNeedsThreePointsInRange) {
  TOnChart<TPlotTrend> chart({10, 20, 30, 40});
  // The dates are given the wrong way round on purpose; the fit puts them in order. Days 1 to 3
  // hold 20, 30 and 40, hence the slope of 10 and the end values 20 and 40.
  chart.item.FitToPeriod(kFirstDay + 3, kFirstDay + 1);
  EXPECT_EQ(chart.item.RangeFrom, kFirstDay + 1);
  EXPECT_DOUBLE_EQ(chart.item.Slope, 10);
  EXPECT_DOUBLE_EQ(chart.item.FitValueFrom, 20);
  EXPECT_DOUBLE_EQ(chart.item.FitValueTo, 40);
  // A range far wider than the series takes in all four prices.
  chart.item.RangeFrom = 0;
  chart.item.RangeTo = 99999;
  chart.item.Draw();  // from 10 at the left date to 110 at the right, cut at the top
  // The fitted line reaches 100, the top of the chart, on day 9. That is column 90, so it is cut
  // there instead of running on to column 100.
  EXPECT_THAT(chart.canvas.Calls(), testing::Contains("Line 0 90 90 0"));

  // Two points would fix a line exactly, but the item asks for three.
  TOnChart<TPlotTrend> two({10, 20});
  two.item.Draw();
  EXPECT_THAT(two.canvas.Calls(), testing::Not(testing::Contains(testing::StartsWith("Line"))));
}

TEST(PlotItems, MacdDrawsItsSignalInTheSecondColour) {
  TOnChart<TPlotMACD> chart({10, 20, 30, 40, 50, 60, 70, 80, 90});
  TPlotMACD& macd = chart.item;
  macd.Period = 3;
  macd.SecondPeriod = 2;
  macd.SignalPeriod = 2;
  macd.ShowSignal = true;
  macd.Colour = 0x111111;
  macd.Colour2 = 0x333333;
  macd.Style2 = 2;
  // The range has to reach below zero, since this item's values are differences and not prices.
  macd.ValueBottom = -10;
  macd.ValueTop = 10;
  macd.Draw();
  // The signal's pen is recorded as solid although its style is dotted: the dots are placed as
  // single pixels by the plot, not by the pen.
  EXPECT_THAT(chart.Pens(), ElementsAre("Pen 111111 1 solid", "Pen 111111 1 solid",
                                        "Pen 333333 1 solid", "Pen 333333 1 solid"));
  EXPECT_THAT(chart.canvas.Calls(), testing::Contains(testing::StartsWith("Pixel")))
      << "the signal in its dotted style";
}

TEST(PlotItems, ItemsThisEditionDoesNotComputeDrawNothing) {
  // The order matters: the check on NeedsVolumes below goes by index, and the first three items
  // are the ones that need no volumes. A new item has to go on the right side of that border.
  std::vector<std::unique_ptr<TPlotItem>> items;
  items.push_back(std::make_unique<TPlotIchimoku>());
  items.push_back(std::make_unique<TPlotTrix>());
  items.push_back(std::make_unique<TPlotAroon>());
  items.push_back(std::make_unique<TPlotMoneyFlow>());
  items.push_back(std::make_unique<TPlotAccumDist>());
  items.push_back(std::make_unique<TPlotForceIndex>());
  items.push_back(std::make_unique<TPlotChaikinMoney>());
  items.push_back(std::make_unique<TPlotVolume>());
  for (std::size_t i = 0; i < items.size(); ++i) {
    TRecordingCanvas canvas;
    TChartSeries series;
    series.Active = SeriesOf({10, 20, 30});
    TPlotItem& item = *items[i];
    item.SetCanvas(&canvas);
    item.SetSeries(series);
    item.DateFrom = kFirstDay;
    item.DateTo = kFirstDay + 2;
    item.ValueTop = 100;
    // A trigger line is switched on as well, so the absence of lines covers the trigger and not
    // just the curve.
    item.ShowHighTrigger = true;
    item.HighTrigger = 50;
    item.Draw();
    EXPECT_THAT(canvas.Calls(), testing::Not(testing::Contains(testing::StartsWith("Line"))))
        << "item " << i;
    // The prices must be gone from the working series; left there, they could be drawn under the
    // item's name.
    EXPECT_THAT(First(series.Active.Values, 3), testing::Each(0.0)) << "item " << i;
    EXPECT_EQ(item.NeedsVolumes(), i >= 3) << "item " << i;
  }
  EXPECT_FALSE(TPlotRSI().NeedsVolumes());
}

TEST(PlotItems, StandardValueRanges) {
  EXPECT_EQ(TPlotRSI().StandardRange(), (TValueRange{0, 100}));
  EXPECT_EQ(TPlotMeisels().StandardRange(), (TValueRange{-10, 10}));
  EXPECT_EQ(TPlotVolatility().StandardRange(), (TValueRange{0, 100}));
  // No value means the item has no fixed range of its own.
  EXPECT_EQ(TPlotMACD().StandardRange(), std::nullopt);
  EXPECT_EQ(TPlotForceIndex().StandardRange(), std::nullopt);
}

TEST(PlotItems, VolumeBarsRiseFromTheBottomInTheColourOfTheMove) {
  TOnChart<TPlotVolume> chart({50, 40, 60});
  // The same numbers serve as both series, so bar heights and moves can be read off one list: 50,
  // 40, 60.
  chart.series.Compared = chart.series.Active;
  // Twenty days on 100 columns make 5 columns a day, and a half width of 1 makes each bar three
  // lines wide.
  chart.item.DateTo = kFirstDay + 20;  // columns 0, 5 and 10: half width 1
  chart.item.UpColour = 0x00AA00;
  chart.item.DownColour = 0x0000AA;
  chart.item.DrawMappedBars();
  std::vector<std::string> drawn;
  // Both move colours start with 00, so this prefix keeps their pens and leaves out others.
  for (const std::string& call : chart.canvas.Calls())
    if (call.rfind("Line", 0) == 0 || call.rfind("Pen 00", 0) == 0) drawn.push_back(call);
  // A bar for 40 runs from row 100 up to row 60, on columns 4 to 6. The first bar has no day
  // before it and counts as rising.
  EXPECT_THAT(drawn, ElementsAre("Pen 00AA00 1 solid", "Line 0 100 0 50", "Line 1 100 1 50",
                                 "Pen 00AA00 1 solid", "Pen 0000AA 1 solid", "Line 4 100 4 60",
                                 "Line 5 100 5 60", "Line 6 100 6 60", "Pen 0000AA 1 solid",
                                 "Pen 00AA00 1 solid", "Line 9 100 9 40", "Line 10 100 10 40",
                                 "Line 11 100 11 40", "Pen 00AA00 1 solid"));
}

TEST(PlotItems, BarsAndCandlesDrawFromThePointBuffer) {
  TOnChart<TPlotCandle> chart({});
  TPlotCandle& candle = chart.item;
  // The series is empty here, so this draw must leave the canvas without a rectangle.
  candle.Draw();
  EXPECT_THAT(chart.canvas.Calls(), testing::Not(testing::Contains(testing::StartsWith("Rect"))))
      << "a series of closes maps no bars";

  TPlotData& p = chart.series.Points;
  // Two candles 10 columns apart (half width 4): rising then falling.
  p.X[1] = 20, p.Y[1] = 40, p.YOpen[1] = 60, p.YHigh[1] = 30, p.YLow[1] = 70;
  // Rows grow downwards, so a close on row 60 under an open on row 40 is a fall. A high of 0 means
  // there is none, and the low lies on the body's bottom edge, so neither wick has anything to
  // show.
  p.X[2] = 30, p.Y[2] = 60, p.YOpen[2] = 40, p.YHigh[2] = 0, p.YLow[2] = 60;
  // The buffer was filled by hand, so the count must be set by hand too before DrawFromPoints
  // reads it.
  candle.PointCount = 2;
  EXPECT_EQ(candle.HalfWidth(0), 4);
  EXPECT_EQ(candle.HalfWidth(1), 1);
  candle.DrawFromPoints();
  const std::vector<std::string> calls = chart.canvas.Calls();
  // The body covers 20 - 4 to 20 + 4, and the right and bottom edges are given one further, as 25
  // and 61, because a rectangle leaves them out. Lines leave out their end in the same way: a wick
  // down to row 70 is recorded as ending at 71.
  EXPECT_THAT(
      calls, testing::IsSupersetOf({"Rectangle 16 40 25 61", "Line 20 30 20 41", "Line 20 60 20 71",
                                    "Pen 00FFFF 1 solid", "Line 17 41 17 60",
                                    "Rectangle 26 40 35 61", "Pen 0000FF 1 solid"}));
  EXPECT_THAT(calls, testing::Not(testing::Contains("Line 30 0 30 41")))
      << "no wick to an unset high or to a low inside the body";
}

TEST(PlotItems, PriceBarsTickTheOpenAndTheClose) {
  TOnChart<TPlotOCHL> chart({});
  TPlotOCHL& bars = chart.item;
  TPlotData& p = chart.series.Points;
  // The open is ticked on the left of the stem, columns 18 to 20 on row 60, and the close on the
  // right, columns 20 to 22 on row 40.
  p.X[1] = 20, p.Y[1] = 40, p.YOpen[1] = 60, p.YHigh[1] = 30, p.YLow[1] = 70;
  bars.PointCount = 1;
  struct Case {
    uint8_t kind;
    int penWidth;
    std::vector<std::string> lines;
  };
  // A pen width of 2 is drawn as a second set of strokes instead of a thicker pen: the stem again
  // one column to the left and the tick again one row higher.
  const std::vector<Case> cases{
      {kBarTicks, 1, {"Line 20 30 20 71", "Line 18 60 21 60", "Line 20 40 23 40"}},
      {kBarCloseTick, 1, {"Line 20 30 20 71", "Line 20 40 23 40"}},
      {kBarNoTicks, 1, {"Line 20 30 20 71"}},
      {kBarCloseTick,
       2,
       {"Line 20 30 20 71", "Line 20 40 23 40", "Line 19 30 19 71", "Line 20 39 23 39"}},
  };
  for (const Case& c : cases) {
    chart.canvas.ClearCalls();
    bars.BarKind = c.kind;
    bars.PenWidth = c.penWidth;
    bars.DrawFromPoints();
    std::vector<std::string> lines;
    for (const std::string& call : chart.canvas.Calls())
      if (call.rfind("Line", 0) == 0) lines.push_back(call);
    // The cast matters for the message, as a uint8_t would be printed as a character.
    EXPECT_EQ(lines, c.lines) << int(c.kind) << " width " << c.penWidth;
    EXPECT_EQ(chart.canvas.Calls().front(), "Pen 008000 1 solid")
        << "rising: the close above the open";
  }
}

// Every item over series of 0, 1 and 780 points with periods of -1, 0 and
// longer than the series, on a log and a linear scale: nothing reads
// outside a series (the sanitizer build checks) and every line and pixel
// stays on the plot and its label strip.
TEST(PlotItems, EveryItemDrawsAnySeriesLengthAndPeriod) {
  // The longest series allowed, with every ninth value a gap of 0 and the others between 50 and
  // 119, so gaps fall inside the periods as well.
  std::vector<double> full;
  for (int i = 0; i < TCurrentData::kMaxPoints; ++i)
    full.push_back(i % 9 == 4 ? 0 : 50 + (i * 31) % 70);
  for (const std::vector<double>& prices : {std::vector<double>{}, {60}, full}) {
    // The same number also serves as percentage, step and reversal, so a step of zero and a
    // negative one are tried too. 900 exceeds the longest series.
    for (int period : {-1, 0, 900}) {
      for (bool logScale : {true, false}) {
        // Items are built anew for each combination, because drawing changes their state and the
        // last pass must not influence the next. Settings have to be made before the moves below,
        // which leave these pointers null.
        auto average = std::make_unique<TPlotAverage>();
        average->ShowBands = true;
        average->Period = period;
        auto macd = std::make_unique<TPlotMACD>();
        macd->Period = macd->SecondPeriod = macd->SignalPeriod = period;
        macd->ShowSignal = true;
        auto stochastic = std::make_unique<TPlotStochastic>();
        stochastic->KPeriod = stochastic->SmoothPeriod = stochastic->SignalPeriod = period;
        stochastic->ShowSignal = true;
        auto highLow = std::make_unique<TPlotHighLow>();
        highLow->Period = period;
        auto roc = std::make_unique<TPlotRateOfChange>();
        roc->Period = period;
        auto momentum = std::make_unique<TPlotMomentum>();
        momentum->Period = momentum->GrowthPeriod = period;
        auto rsi = std::make_unique<TPlotRSI>();
        rsi->Period = period;
        auto meisels = std::make_unique<TPlotMeisels>();
        meisels->Period = period;
        auto williams = std::make_unique<TPlotWilliams>();
        williams->Period = period;
        auto stop = std::make_unique<TPlotStopLoss>();
        stop->StopPercent = period;
        auto pointFigure = std::make_unique<TPlotPointFigure>();
        pointFigure->Step = period;
        pointFigure->Reversal = period;
        auto kagi = std::make_unique<TPlotKagi>();
        kagi->Step = period;
        std::vector<std::unique_ptr<TPlotItem>> items;
        items.push_back(std::make_unique<TPlotPrice>());
        items.push_back(std::move(average));
        items.push_back(std::make_unique<TPlotComparison>());
        items.push_back(std::move(highLow));
        items.push_back(std::move(stop));
        items.push_back(std::make_unique<TPlotTrend>());
        items.push_back(std::move(roc));
        items.push_back(std::move(momentum));
        items.push_back(std::move(rsi));
        items.push_back(std::move(macd));
        items.push_back(std::move(meisels));
        items.push_back(std::move(williams));
        items.push_back(std::move(stochastic));
        items.push_back(std::make_unique<TPlotVolatility>());
        items.push_back(std::make_unique<TPlotVolume>());
        items.push_back(std::move(pointFigure));
        items.push_back(std::move(kagi));
        items.push_back(std::make_unique<TPlotCandle>());
        for (std::size_t i = 0; i < items.size(); ++i) {
          TRecordingCanvas canvas;
          TChartSeries series;
          series.Active = SeriesOf(prices);
          // The compared series is half as long as the prices, and empty when there is only one
          // price, so items that use both must cope with unequal lengths.
          series.Compared = SeriesOf(std::vector<double>(prices.size() / 2, 40));
          TPlotItem& item = *items[i];
          item.SetCanvas(&canvas);
          item.SetSeries(series);
          item.PlotRight = 400;
          item.PlotBottom = 300;
          item.DateFrom = kFirstDay;
          // For an empty series both dates are the same, which makes the date range zero days
          // wide.
          item.DateTo = kFirstDay + double(prices.size());
          // A log scale needs a bottom above zero; the linear one goes below it to cover negative
          // values.
          item.ValueBottom = logScale ? 1 : -50;
          item.ValueTop = 150;
          item.LogScale = logScale;
          item.Draw();
          // Erasing is recorded on the same canvas, so its lines have to stay inside as well.
          item.Erase();
          for (const std::string& call : canvas.Calls()) {
            // Other calls, such as rectangles and text, are not held to the limits.
            if (call.rfind("Line", 0) != 0 && call.rfind("Pixel", 0) != 0) continue;
            std::istringstream numbers(call.substr(call.find(' ')));
            int x = 0, y = 0;
            // A line yields two pairs of coordinates, so both of its ends are checked.
            while (numbers >> x >> y) {
              // The plot ends at row 300; the 30 rows below it are the label strip.
              ASSERT_TRUE(x >= 0 && x <= 400 && y >= 0 && y <= 330)
                  << call << ": item " << i << " period " << period << " of " << prices.size();
              // A pixel has one pair only; what follows it is the colour, which must not be taken
              // for a column.
              if (call.rfind("Pixel", 0) == 0) break;
            }
          }
        }
      }
    }
  }
}

}  // namespace
}  // namespace tw
