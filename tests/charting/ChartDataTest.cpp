/*
 * Exercises a chart's data model without a real window: the pixel mapping, the automatic date and
 * value ranges, and the numbered slots for names, lines, texts and trends. Settings go in through
 * setters, which pass them on to the scales, grids, texts and logo, so many tests read a part's
 * own copy of the frame. The usual path is to fill a name, mark an item as shown, call
 * RecalcRanges and read Settings. Working holds the series of the active name, loaded when the
 * active name changes. Slots and series count from 1, and zero stands for none.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "base/DateArithmetic.h"
#include "base/DateSerial.h"
#include "base/ScriptedUiPort.h"
#include "charting/ChartData.h"
#include "charting/ChartTestNames.h"
#include "charting/Indicators.h"
#include "charting/PlotAverage.h"
#include "charting/RecordingCanvas.h"
#include "settings/ChartDefaults.h"

namespace tw {
namespace {

using test::Daily;
using test::PriceName;

// ChartDefaults is a global that ResetChart reads, so each test starts it from standard values and
// TearDown puts the earlier ones back. The canvas is declared before the chart because the chart
// keeps a pointer to it, and members are destroyed in reverse order.
class ChartDataTest : public testing::Test {
 protected:
  void SetUp() override {
    saved_ = ChartDefaults;
    SetDefaultChartOptions(ChartDefaults);
    chart = std::make_unique<TChartData>();
    chart->SetCanvas(&canvas);
  }
  void TearDown() override { ChartDefaults = saved_; }

  // Plot 100..600 x 50..450 over 40000..40100.
  void Frame(double bottom, double top, bool log = false, bool inverted = false) {
    // The plot is 500 pixels wide for 100 days, so a day takes five pixels. It is 400 rows high,
    // so a range of 50 to 250 gives two rows to each unit of value.
    chart->SetPlotLeft(100);
    chart->SetPlotRight(600);
    chart->SetPlotTop(50);
    chart->SetPlotBottom(450);
    chart->SetDateFrom(40000);
    chart->SetDateTo(40100);
    chart->SetValueBottom(bottom);
    chart->SetValueTop(top);
    chart->SetLogScale(log);
    chart->SetInverted(inverted);
  }

  // Name 1 showing its price.
  void ShowPrices(const std::vector<std::pair<double, double>>& points, int exponent = 1) {
    // Name 1 is also the active name after a reset, so these prices are what an otherwise
    // untouched chart works on.
    chart->Names[1] = PriceName(points, exponent);
    chart->NameItems[1].Items.Price.Shown = true;
  }

  TRecordingCanvas canvas;
  std::unique_ptr<TChartData> chart;

 private:
  TOptChartDefaults saved_;
};

// Rows count downwards, so the linear mapping is 450 - (value - bottom) / (top - bottom) * 400:
// 150 in 50 to 250 gives 450 - 200 = 250. On the log scale 100 lies halfway between 10 and 1000
// and lands on the same row. Over a zero bottom the linear rule returns, and 100 of 1000 gives 450
// - 40 = 410. Equal bottom and top leave no height to divide by, and the answer is the bottom
// edge.
TEST_F(ChartDataTest, MapsPlaceDatesAndValuesAndTreatZeroAsNoPosition) {
  const struct {
    const char* name;
    double bottom, top;
    bool log, inverted;
    double value;
    int row;
  } rows[] = {
      {"zero", 50, 250, false, false, 0, 0},
      {"zero inverted", 50, 250, false, true, 0, 0},
      {"middle", 50, 250, false, false, 150, 250},
      {"bottom edge", 50, 250, false, false, 50, 450},
      {"bottom edge inverted", 50, 250, false, true, 50, 50},
      {"top edge inverted", 50, 250, false, true, 250, 450},
      {"log middle", 10, 1000, true, false, 100, 250},
      {"log negative", 10, 1000, true, false, -5, 0},
      {"log over a zero bottom draws linearly", 0, 1000, true, false, 100, 410},
      {"equal values", 80, 80, false, false, 120, 450},
      {"half a pixel goes to even", 0, 800, false, false, 1, 450},  // 449.5
      {"and the other half too", 0, 800, false, false, 3, 448},     // 448.5
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    Frame(row.bottom, row.top, row.log, row.inverted);
    EXPECT_EQ(chart->YOfValue(row.value), row.row);
  }

  // Zero in gives zero out for all the maps, in both directions. Callers can therefore use 0 as an
  // unset pixel, date or value, but a real position at pixel 0 cannot be told from it.
  Frame(50, 250);
  EXPECT_EQ(chart->DateAtX(0), 0);
  EXPECT_EQ(chart->ValueAtY(0), 0);
  EXPECT_EQ(chart->XOfDate(0), 0);
  EXPECT_DOUBLE_EQ(chart->DateAtX(350), 40050);
  EXPECT_EQ(chart->XOfDate(40050), 350);
  EXPECT_DOUBLE_EQ(chart->ValueAtY(250), 150);
  // Row 100 is 350 rows above the bottom, 0.875 of the height, so the value is 50 + 0.875 * 200 =
  // 225. Inverted, the distance is taken from the top edge instead: 50 rows, or 0.125, give 75.
  EXPECT_DOUBLE_EQ(chart->ValueAtY(100), 225);
  chart->SetInverted(true);
  EXPECT_DOUBLE_EQ(chart->ValueAtY(100), 75);

  // The inverse of the log mapping: half the height between 10 and 1000 is 10 * 100^0.5 = 100. It
  // needs a tolerance because the result passes through logarithms and powers.
  Frame(10, 1000, true);
  EXPECT_NEAR(chart->ValueAtY(250), 100, 1e-9);
  chart->SetValueBottom(0);  // no logarithm to take: linear
  EXPECT_DOUBLE_EQ(chart->ValueAtY(250), 500);
  // A negative bottom is linear as well: -1 + 0.5 * 1001 = 499.5.
  chart->SetValueBottom(-1);
  EXPECT_DOUBLE_EQ(chart->ValueAtY(250), 499.5);
}

// Both maps divide by a span that can be zero, the plot width in one direction and the number of
// days in the other. They must then answer with the start of the other axis and not divide.
TEST_F(ChartDataTest, EqualEdgesOrDatesGiveTheLeftEdgeOrTheFirstDate) {
  Frame(50, 250);
  chart->SetPlotRight(100);
  // The pixels start at 1 because 0 would be answered as no position before the width matters.
  for (int x : {1, 100, 700}) EXPECT_EQ(chart->DateAtX(x), 40000) << x;
  Frame(50, 250);
  chart->SetDateTo(40000);
  for (double date : {1.0, 40000.0, 50000.0}) EXPECT_EQ(chart->XOfDate(date), 100) << date;
}

// Each part owns a copy of the frame, so a setter that missed one would leave that part drawing
// with old edges or an old range. The parts are checked one by one, down to the canvas pointer.
TEST_F(ChartDataTest, SettersHandTheWholeFrameToEveryPart) {
  Frame(10, 1000, true, true);
  chart->SetDrawable(true);
  chart->SetLineThickness(3);
  chart->SetBackColour(0x123456);
  for (const TChartFrame* frame : {&chart->HorzScale.Frame, &chart->HorzGrid.Frame,
                                   &chart->TextItem.Frame, &chart->Logo.Frame}) {
    EXPECT_EQ(frame->PlotLeft, 100);
    EXPECT_EQ(frame->PlotBottom, 450);
    EXPECT_EQ(frame->DateTo, 40100);
    EXPECT_EQ(frame->ValueBottom, 10);
    EXPECT_TRUE(frame->LogScale);
    EXPECT_TRUE(frame->Drawable);
    EXPECT_TRUE(frame->Inverted);
    EXPECT_EQ(frame->LineThickness, 3);
    EXPECT_EQ(frame->BackColour, 0x123456);
    EXPECT_EQ(frame->Canvas, &canvas);
  }
  // The date axis has no upside down.
  EXPECT_FALSE(chart->VertScale.Frame.Inverted);
  EXPECT_FALSE(chart->VertGrid.Frame.Inverted);
  EXPECT_EQ(chart->VertGrid.Frame.PlotRight, 600);
  // The header takes the background as its own colour and not through a frame.
  EXPECT_EQ(chart->Header.Colour, 0x123456);
}

// Reset separates three groups: what it clears (ranges, texts, lines, flags), what it keeps (the
// plot edges, the current line, the chart kind) and what it takes from ChartDefaults. The stored
// defaults are numbered differently from the settings: DateStyle 2 arrives as label style 1, and
// ScalePos 3 as kScaleBoth.
TEST_F(ChartDataTest, ResetGivesTheDefaultsAndTheChartDefaultsLabelStyleAndScalePosition) {
  ChartDefaults.DateStyle = 2;
  ChartDefaults.ScalePos = 3;
  Frame(50, 250, false, true);
  chart->SetDrawable(true);
  // The kind outlives the reset and decides two of the results: an indicator chart comes back with
  // the standard range on and a linear scale, a price chart with the standard range off and a log
  // scale.
  chart->SetChartKind(kChartIndicator);
  chart->SetCurrentLine(7);
  chart->Texts[3].Caption = "Note";
  chart->Lines[210].Shown = true;
  chart->ResetChart();

  const TChartSettings& s = chart->Settings();
  EXPECT_EQ(s.ActiveName, 1);
  EXPECT_EQ(s.CurrentLine, 7);  // unchanged
  EXPECT_EQ(s.DateLabelStyle, 1);
  EXPECT_EQ(chart->VertScale.DateLabelStyle, 1);
  EXPECT_EQ(s.ScalePosition, kScaleBoth);
  EXPECT_EQ(chart->HorzScale.ScalePosition, kScaleBoth);
  EXPECT_EQ(s.StandardRange, 1);
  EXPECT_FALSE(s.LogScale);
  EXPECT_FALSE(s.Inverted);
  // The copies in the parts must be cleared too, or they would go on drawing with the inversion
  // and dates of the chart before the reset.
  EXPECT_FALSE(chart->HorzScale.Frame.Inverted);
  EXPECT_FALSE(chart->HorzScale.Frame.Drawable);
  EXPECT_FALSE(chart->TextItem.Frame.LogScale);
  EXPECT_EQ(chart->VertGrid.Frame.DateTo, 0);
  EXPECT_EQ(s.PeriodCode, 5);
  EXPECT_EQ(s.ValueTop, 0);
  EXPECT_EQ(s.DateFrom, 0);
  EXPECT_EQ(s.PlotLeft, 100);  // the layout stays
  EXPECT_TRUE(chart->Texts[3].Caption.empty());
  EXPECT_FALSE(chart->Lines[210].Shown);

  chart->SetChartKind(kChartPrice);
  chart->ResetChart();
  EXPECT_EQ(chart->Settings().StandardRange, 0);
  EXPECT_TRUE(chart->Settings().LogScale);
}

// ApplySettings takes a whole record at once, so it has to do for the parts what the single
// setters do. The values differ from the fixture's and from each other where they can, so a field
// left out or mixed up with its neighbour shows in the comparison.
TEST_F(ChartDataTest, AppliedSettingsComeBackWholeAndReachTheParts) {
  TChartSettings record;
  record.ActiveName = 3;
  record.CurrentText = 17;
  record.ReservedFlag2 = true;
  record.ChartKind = kChartVolume;
  record.ScalePosition = kScaleRight;
  record.DateTo = 41000;
  record.DateFrom = 40000;
  record.ValueTop = 90;
  record.ValueBottom = 10;
  record.PlotRight = 500;
  record.PlotLeft = 40;
  record.PlotBottom = 300;
  record.PlotTop = 20;
  record.Drawable = true;
  record.LogScale = false;
  record.LineThickness = 2;
  chart->ApplySettings(record);

  TChartSettings back;
  chart->GetSettings(back);
  EXPECT_EQ(back, record);
  EXPECT_EQ(chart->HorzGrid.Frame.PlotRight, 500);
  EXPECT_EQ(chart->TextItem.Frame.ValueTop, 90);
  EXPECT_TRUE(chart->VertScale.Frame.Drawable);
  EXPECT_EQ(chart->VertGrid.ScalePosition, kScaleRight);
  EXPECT_EQ(chart->HorzScale.Frame.LineThickness, 2);
  EXPECT_EQ(chart->Working.Count, 0);  // the active name is not loaded
}

// Assign copies names, items, texts, lines, ranges, plot edges and the canvas pointer. The current
// text and the line thickness stay those of the receiving chart, which is why the source sets them
// to 9 and 4 and the test still finds 1 and 1.
TEST_F(ChartDataTest, AssignTakesContentsAndSettingsButNotTheCurrentIndexes) {
  TChartData source;
  TRecordingCanvas otherCanvas;
  source.SetCanvas(&otherCanvas);
  source.Names[2] = PriceName(Daily(40000, {10, 11, 12}));
  source.NameItems[2].Items.Price.Shown = true;
  source.Texts[1].Caption = "Hello";
  source.Lines[5].Shown = true;
  source.SetDateFrom(40000);
  source.SetDateTo(40002);
  source.SetValueTop(12);
  source.SetValueBottom(10);
  source.SetPlotRight(400);
  source.SetCurrentText(9);
  source.SetLineThickness(4);
  source.SetChartKind(kChartIndicator);
  // Making name 2 active comes after its prices are filled in, since the series is loaded at this
  // call. The copy then ends with the same three points in Working.
  source.SetActiveName(2);

  chart->Assign(source);
  EXPECT_EQ(chart->Names[2].Record().Name, "Acme");
  EXPECT_TRUE(chart->NameItems[2].Items.Price.Shown);
  EXPECT_EQ(chart->Texts[1].Caption, "Hello");
  EXPECT_TRUE(chart->Lines[5].Shown);
  EXPECT_EQ(chart->Settings().ActiveName, 2);
  EXPECT_EQ(chart->Working.Count, 3);
  EXPECT_EQ(chart->Settings().ChartKind, kChartIndicator);
  EXPECT_EQ(chart->Settings().PlotRight, 400);
  EXPECT_EQ(chart->VertGrid.Frame.PlotRight, 400);
  EXPECT_EQ(chart->Frame().Canvas, &otherCanvas);
  EXPECT_EQ(chart->Settings().CurrentText, 1);
  EXPECT_EQ(chart->Settings().LineThickness, 1);
}

// Only the plot settings change places, an item flag for an average flag here. Indexes run from 1
// to 5, and one bad index makes the whole call do nothing, so the result of the good swap must
// still stand after the loop.
TEST_F(ChartDataTest, SwappingNameSettingsExchangesThemAndIgnoresBadIndexes) {
  chart->NameItems[1].Items.Price.Shown = true;
  chart->NameItems[4].Averages[2].Shown = true;
  chart->SwapPlotNameData(1, 4);
  EXPECT_FALSE(chart->NameItems[1].Items.Price.Shown);
  EXPECT_TRUE(chart->NameItems[1].Averages[2].Shown);
  EXPECT_TRUE(chart->NameItems[4].Items.Price.Shown);
  for (int bad : {0, 6, -1}) chart->SwapPlotNameData(1, bad);
  EXPECT_TRUE(chart->NameItems[1].Averages[2].Shown);
}

// Changing the kind drops an inversion that belonged to the old chart and, for an indicator chart,
// turns the standard range on.
TEST_F(ChartDataTest, ChartKindResetsBasisAndInversionAndDrivesTheDateScaleFlag) {
  chart->SetInverted(true);
  chart->SetChartKind(kChartIndicator);
  EXPECT_FALSE(chart->Settings().Inverted);
  EXPECT_EQ(chart->Settings().StandardRange, 1);

  // The date scale appears when the chart is the first one or has a secondary scale, unless it is
  // hidden or the chart is a diagram. In the last row both reasons to show it are present and
  // hiding still wins.
  const struct {
    bool first, secondary, hidden;
    uint8_t kind;
    bool shown;
  } rows[] = {
      {true, false, false, kChartPrice, true},    {false, true, false, kChartPrice, true},
      {false, false, false, kChartPrice, false},  {true, false, false, kChartDiagram, false},
      {true, true, true, kChartIndicator, false},
  };
  for (const auto& row : rows) {
    chart->SetChartKind(row.kind);
    chart->SetHideDateScale(row.hidden);
    chart->SetFirstChart(row.first);
    chart->SetSecondaryDateScale(row.secondary);
    EXPECT_EQ(chart->DateScaleShown(), row.shown);
    // The scale part keeps its own copy of the flag, which must agree with the answer of the
    // chart.
    EXPECT_EQ(chart->VertScale.DateScaleShown, row.shown);
  }
}

// With basis 100 the price at the first date becomes 100 and the others follow in proportion: 50
// is multiplied by 2, so 200 becomes 400. The basis and the first date are set before the name is
// made active, because the load uses them.
TEST_F(ChartDataTest, ActiveNameLoadsItsSeriesRebasedAtTheFirstDate) {
  chart->Names[2] = PriceName(Daily(40000, {50, 100, 200}));
  chart->SetPriceBasis(kBasis100);
  chart->SetDateFrom(40000);
  chart->SetActiveName(2);
  ASSERT_EQ(chart->Working.Count, 3);
  EXPECT_DOUBLE_EQ(chart->Working.Values[1], 100);
  EXPECT_DOUBLE_EQ(chart->Working.Values[3], 400);

  // Selecting the active name again returns early, so Working keeps its three old points although
  // the name now has two. Code that replaces the prices of the active name has to switch to
  // another name and back to see them.
  chart->Names[2] = PriceName(Daily(40000, {1, 2}));
  chart->SetActiveName(2);  // already active: nothing is loaded
  EXPECT_EQ(chart->Working.Count, 3);
}

// A range without height or width could not be mapped, so RecalcRanges widens it. A single price
// gets half a per cent either way, 10 becoming 9.95 to 10.05, and a day is added before it. At
// date 1 the extra day goes after it, since date 0 means none. Constant 200 becomes 199 to 201,
// and prices one per cent apart, 1.00 to 1.01, get 0.02 on each side. The wide range is left as it
// is.
TEST_F(ChartDataTest, RangesOfPriceChartsFollowTheDataWithTheirMargins) {
  const struct {
    const char* name;
    std::vector<std::pair<double, double>> points;
    int exponent;
    double from, to, bottom, top;
    bool drawable;
  } rows[] = {
      {"a single date", {{40000, 10}}, 1, 39999, 40000, 9.95, 10.05, false},
      {"a single first date", {{1, 10}}, 1, 1, 2, 9.95, 10.05, false},
      {"constant 200", Daily(40000, {200, 200, 200}), 1, 40000, 40002, 199, 201, true},
      {"constant 0.05", Daily(40000, {0.05, 0.05, 0.05}), 3, 40000, 40002, 0.05, 0.05, false},
      {"one per cent", Daily(40000, {1.00, 1.01, 1.00}), 2, 40000, 40002, 0.98, 1.03, true},
      {"wide", Daily(40000, {10, 30, 20}), 1, 40000, 40002, 10, 30, true},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    // Resetting on every pass keeps the Drawable flag and the ranges of one row from reaching the
    // next.
    chart->ResetChart();
    ShowPrices(row.points, row.exponent);
    chart->RecalcRanges();
    const TChartSettings& s = chart->Settings();
    EXPECT_EQ(s.DateFrom, row.from);
    EXPECT_EQ(s.DateTo, row.to);
    EXPECT_NEAR(s.ValueBottom, row.bottom, 1e-9);
    EXPECT_NEAR(s.ValueTop, row.top, 1e-9);
    EXPECT_EQ(s.Drawable, row.drawable);
    EXPECT_EQ(chart->HorzScale.Frame.ValueTop, s.ValueTop);
  }
}

// A name counts when it shows an item or an average. Name 3 has the earliest prices but shows
// nothing, so 39000 does not enter, while name 2 counts through its average alone. The dates then
// run from the first of name 2 to the last of name 1, and the values from 10 to 21.
TEST_F(ChartDataTest, DateRangeSpansEveryNameInUseAndPeriodModeCountsBackFromTheLast) {
  chart->Names[1] = PriceName(Daily(40010, {10, 11, 12}));
  chart->Names[2] = PriceName(Daily(40000, {20, 21}));
  chart->Names[3] = PriceName(Daily(39000, {30, 31}));  // shows nothing
  chart->NameItems[1].Items.Price.Shown = true;
  chart->NameItems[2].Averages[1].Shown = true;
  chart->RecalcRanges();
  EXPECT_EQ(chart->Settings().DateFrom, 40000);
  EXPECT_EQ(chart->Settings().DateTo, 40012);
  EXPECT_EQ(chart->Settings().ValueBottom, 10);
  EXPECT_EQ(chart->Settings().ValueTop, 21);

  // Period mode ignores where the data begins and steps back from the last date, so the expected
  // start is computed with the same BackDateSerial call.
  chart->SetDateMode(kDatesPeriod);
  chart->SetPeriodCode(5);
  chart->RecalcRanges();
  EXPECT_EQ(chart->Settings().DateFrom, BackDateSerial(5, 40012));
  EXPECT_EQ(chart->Settings().DateTo, 40012);

  chart->SetDateMode(kDatesChosen);
  chart->SetDateFrom(40011);
  chart->RecalcRanges();
  EXPECT_EQ(chart->Settings().DateFrom, 40011);
  EXPECT_EQ(chart->Settings().ValueBottom, 11);  // the scan starts at the chosen date
}

// With nothing shown anywhere the active name's price stands in, marked by AutoShown and not by
// the Shown flag, so it can be told from a choice of the user. As soon as another name shows
// something, SetPlaceholder takes the mark away.
TEST_F(ChartDataTest, AnEmptyChartRangesOverItsActiveNamesPrices) {
  chart->Names[1] = PriceName(Daily(40000, {10, 20}));
  chart->RecalcRanges();
  EXPECT_TRUE(chart->NameItems[1].Items.AutoShown);
  EXPECT_EQ(chart->Settings().ValueTop, 20);
  EXPECT_TRUE(chart->Settings().Drawable);

  chart->NameItems[2].Items.Price.Shown = true;
  chart->SetPlaceholder();
  EXPECT_FALSE(chart->NameItems[1].Items.AutoShown);
}

TEST_F(ChartDataTest, OchlAndCandleNamesAddTheirClosingPrices) {
  chart->Names[1] = PriceName(Daily(40000, {10, 40}));
  // Only candles are marked as shown, with the price itself off, yet the range comes from the
  // closing prices, 10 to 40.
  chart->NameItems[1].Items.Candles.Shown = true;
  chart->RecalcRanges();
  EXPECT_EQ(chart->Settings().ValueBottom, 10);
  EXPECT_EQ(chart->Settings().ValueTop, 40);
}

// The first RecalcRanges finds the chart not drawable, uses the fixed range of the indicator and
// makes it drawable. The same call made again then measures the data, so the result depends on the
// state before the call and not only on the items.
TEST_F(ChartDataTest, IndicatorChartsTakeTheStandardRangeOnlyWhileNotDrawable) {
  chart->Names[1] = PriceName(Daily(40000, {10, 20, 30}));
  chart->SetChartKind(kChartIndicator);
  chart->NameItems[1].Items.RelativeStrength.Shown = true;
  chart->RecalcRanges();
  EXPECT_EQ(chart->Settings().ValueBottom, -0.01);
  EXPECT_EQ(chart->Settings().ValueTop, 100);
  EXPECT_TRUE(chart->Settings().Drawable);

  // Drawable now: the computed range stands, not the standard one.
  chart->RecalcRanges();
  EXPECT_NE(chart->Settings().ValueTop, 100);

  // Clearing the flag brings the fixed range back. With MACD beside it StandardRange ends at 0,
  // while the values are still those of the relative strength.
  chart->SetDrawable(false);
  chart->NameItems[1].Items.Macd.Shown = true;
  chart->RecalcRanges();
  EXPECT_EQ(chart->Settings().StandardRange, 0);
  EXPECT_EQ(chart->Settings().ValueTop, 100);  // RSI came before MACD
}

// Two calls are needed before the measured range appears: the first only takes the standard range
// and makes the chart drawable.
TEST_F(ChartDataTest, AnIndicatorRangesOverItsOwnValuesOnceDrawable) {
  const std::vector<double> prices = {10, 12, 11, 15, 14, 18, 13, 16, 20, 17};
  chart->Names[1] = PriceName(Daily(40000, prices));
  chart->SetChartKind(kChartIndicator);
  TItemRecord& rsi = chart->NameItems[1].Items.RelativeStrength;
  rsi.Shown = true;
  rsi.Params[1] = 3;
  chart->RecalcRanges();
  ASSERT_TRUE(chart->Settings().Drawable);
  chart->RecalcRanges();

  TCurrentData series;
  series.LoadFromName(chart->Names[1]);
  // The expected edges are computed apart from the chart, from the same prices and the same period
  // of 3. A zero in the series means no value for that day and is skipped, as it would otherwise
  // always be the lowest; for the same reason low can use 0 for not yet set.
  const TSeriesValues values = RelativeStrength(series, 3);
  double low = 0, high = 0;
  for (int p = 1; p <= series.Count; ++p) {
    if (values[p] == 0) continue;
    if (low == 0 || values[p] < low) low = values[p];
    high = std::max(high, values[p]);
  }
  ASSERT_LT(low, high);
  EXPECT_NEAR(chart->Settings().ValueBottom, low, 1e-9);
  EXPECT_NEAR(chart->Settings().ValueTop, high, 1e-9);
}

// The range must hold all that is drawn and not the prices alone. The average of constant prices
// is 100, and an envelope of 3 per cent puts the band at 97 and 103.
TEST_F(ChartDataTest, PriceRangesWidenByBandsAndStopLossLines) {
  chart->Names[1] = PriceName(Daily(40000, {100, 100, 100, 100}));
  TAverageData& average = chart->NameItems[1].Averages[2];
  average.Shown = true;
  average.Period = 2;
  average.ShowBand = true;
  average.BandType = kBandEnvelope;
  average.BandPercent = 3;
  chart->RecalcRanges();
  EXPECT_NEAR(chart->Settings().ValueBottom, 97, 1e-9);
  EXPECT_NEAR(chart->Settings().ValueTop, 103, 1e-9);

  chart->ResetChart();
  chart->Names[1] = PriceName(Daily(40000, {10, 20, 30}));
  chart->NameItems[1].Items.Price.Shown = true;
  chart->NameItems[1].Items.Stop.Shown = true;
  chart->NameItems[1].Items.Stop.Params[1] = 20;
  chart->RecalcRanges();
  EXPECT_NEAR(chart->Settings().ValueBottom, 8, 1e-9);  // 20 % below the first price
  // The stop line lies below the prices and widens the bottom only, so the top remains the highest
  // price.
  EXPECT_NEAR(chart->Settings().ValueTop, 30, 1e-9);
}

// Each standard range depends on what the chart shows: an indicator chart with no item gets the
// momentum range of -100 to 100, and a volatility chart runs from just below zero to 50.
TEST_F(ChartDataTest, AnEmptyIndicatorChartStandsForMomentumAndVolatilityForItsOwn) {
  chart->Names[1] = PriceName(Daily(40000, {10, 20, 30}));
  chart->SetChartKind(kChartIndicator);
  chart->RecalcRanges();
  EXPECT_EQ(chart->Settings().ValueBottom, -100);
  EXPECT_EQ(chart->Settings().ValueTop, 100);

  chart->ResetChart();
  chart->Names[1] = PriceName(Daily(40000, {10, 20, 30}));
  chart->SetChartKind(kChartVolatility);
  chart->SetStandardRange(1);
  chart->RecalcRanges();
  EXPECT_EQ(chart->Settings().ValueBottom, -0.01);
  EXPECT_EQ(chart->Settings().ValueTop, 50);
}

// Changing the basis rescales the values, so a text anchored to a value would drift from its place
// on the chart. 87.5 lies at (87.5 - 50) / 50 = 0.75 of the old range, and 0.75 of 100 to 200 is
// 175. The ranges must be known before the change, since the height is measured in them.
TEST_F(ChartDataTest, PriceBasisKeepsAnchoredTextsAtTheirRelativeHeight) {
  ShowPrices(Daily(40000, {50, 60, 100}));
  chart->RecalcRanges();  // 50 .. 100
  chart->Texts[1].Caption = "Three quarters";
  chart->Texts[1].AnchorDate = 40001;
  chart->Texts[1].AnchorValue = 87.5;
  chart->Texts[2].Caption = "Not anchored";

  chart->SetPriceBasis(kBasis100);
  const TChartSettings& s = chart->Settings();
  EXPECT_NEAR(s.ValueBottom, 100, 1e-9);
  EXPECT_NEAR(s.ValueTop, 200, 1e-9);
  EXPECT_NEAR(chart->Texts[1].AnchorValue, 175, 1e-9);
  EXPECT_EQ(chart->Texts[2].AnchorValue, 0);
  EXPECT_EQ(chart->HorzScale.BasisLabel, 100);
  EXPECT_EQ(chart->HorzGrid.BasisLabel, 100);
  // The loaded series follows the new basis without another SetActiveName: 100 / 50 * 100 = 200.
  EXPECT_DOUBLE_EQ(chart->Working.Values[3], 200);
}

TEST_F(ChartDataTest, VolumeChartsStartAtZero) {
  chart->Names[1] = PriceName(Daily(40000, {10, 20}));
  chart->NameItems[1].Items.Volume.Shown = true;
  chart->SetChartKind(kChartVolume);
  chart->RecalcRanges();
  // The bottom is zero and not the lowest value found, and the full range has to agree with it.
  EXPECT_EQ(chart->Settings().ValueBottom, 0);
  EXPECT_EQ(chart->Settings().FullValueBottom, 0);
}

// The sentence has a form of its own for no price, one price and several. Each pass creates a new
// port, so the count of one message belongs to that row alone.
TEST_F(ChartDataTest, NotEnoughPricesSaysHowManyAreNeededAndHowManyThereAre) {
  const struct {
    std::vector<double> prices;
    const char* tail;
  } rows[] = {
      {{}, "no prices have been entered."},
      {{10}, "only one price has been entered."},
      {{10, 11, 12}, "only 3 prices have been entered."},
  };
  for (const auto& row : rows) {
    ScriptedUiPort ui;
    chart->Names[2] = PriceName(Daily(40000, row.prices));
    chart->SetActiveName(2);
    EXPECT_FALSE(chart->CheckEnoughPrices("RSI from 14", 15));
    // Leaving name 2 lets the next pass load its new prices; selecting it while it is active would
    // load nothing.
    chart->SetActiveName(1);
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].heading, "Not Enough Data");
    EXPECT_EQ(ui.messages[0].kind, MsgKind::Warning);
    EXPECT_EQ(ui.messages[0].text, std::string("There is not enough data to plot RSI from 14.\r\r"
                                               "At least 15 prices are needed and ") +
                                       row.tail);
  }
  ScriptedUiPort ui;
  chart->Names[2] = PriceName(Daily(40000, {1, 2, 3}));
  chart->SetActiveName(2);
  // Exactly the needed number is enough, and then no message is shown.
  EXPECT_TRUE(chart->CheckEnoughPrices("Trix", 3));
  EXPECT_TRUE(ui.messages.empty());
}

// Param1 carries the original slot number, so a move is visible after a delete. FreeLine gives the
// lowest unused slot, and 0 when all 210 are in use.
TEST_F(ChartDataTest, SlotsMoveDownOnDeleteAndIgnoreIndexesOutsideTheirRange) {
  for (int i = 1; i <= TChartData::kLines; ++i) {
    chart->Lines[i].Shown = true;
    chart->Lines[i].Param1 = i;
  }
  EXPECT_EQ(chart->FreeLine(), 0);
  chart->DeleteLine(1);
  EXPECT_EQ(chart->Lines[1].Param1, 2);
  EXPECT_EQ(chart->Lines[209].Param1, 210);
  EXPECT_FALSE(chart->Lines[210].Shown);
  EXPECT_EQ(chart->FreeLine(), 210);

  chart->Lines[210].Shown = true;
  chart->Lines[210].Param1 = 99;
  // Deleting the last slot has nothing to move down: it is only cleared to a default line, and
  // slot 209 keeps its value.
  chart->DeleteLine(210);
  EXPECT_EQ(chart->Lines[209].Param1, 210);
  EXPECT_EQ(chart->Lines[210], TLineData{});

  // 211 is the first index past the lines, and 11 below the first past the trends. Such calls must
  // leave the stored slots unchanged.
  for (int bad : {0, 211, -1}) {
    chart->DeleteLine(bad);
    chart->DeleteText(bad);
    chart->SetLinePoints(bad, 1, 1, 2, 2);
  }
  EXPECT_EQ(chart->Lines[1].Param1, 2);
  for (int bad : {0, 11, -1}) {
    chart->DeleteGann(bad);
    chart->DeleteTrend(bad);
    chart->SetTrendPoints(bad, 1, 1, 2, 2);
  }

  // A text slot counts as used when its caption is not empty; texts have no Shown flag to ask.
  chart->Texts[1].Caption = "a";
  chart->Texts[2].Caption = "b";
  EXPECT_EQ(chart->FreeText(), 3);
  chart->DeleteText(1);
  EXPECT_EQ(chart->Texts[1].Caption, "b");
  EXPECT_EQ(chart->FreeText(), 2);
}

// Pixel 350, 250 is the middle of the plot, so it becomes date 40050 and value 150. The pixel 600,
// 50 is the top right corner, 40100 and 250.
TEST_F(ChartDataTest, PointsComeFromPixelsAndTrendLinesKeepDateOrder) {
  Frame(50, 250);
  chart->SetLinePoints(3, 350, 250, 600, 50);
  EXPECT_DOUBLE_EQ(chart->Lines[3].Date1, 40050);
  EXPECT_DOUBLE_EQ(chart->Lines[3].Value1, 150);
  EXPECT_DOUBLE_EQ(chart->Lines[3].Date2, 40100);
  EXPECT_DOUBLE_EQ(chart->Lines[3].Value2, 250);

  // The right end is given first here. The dates are put in order and each value moves with its
  // own date, so the line keeps its slope.
  chart->SetTrendPoints(2, 600, 50, 350, 250);
  const TTrendData& trend = chart->NameItems[1].Trends[2];
  EXPECT_DOUBLE_EQ(trend.Date1, 40050);
  EXPECT_DOUBLE_EQ(trend.Value1, 150);
  EXPECT_DOUBLE_EQ(trend.Date2, 40100);
  EXPECT_DOUBLE_EQ(trend.Value2, 250);

  for (int i = 1; i <= 10; ++i) chart->NameItems[1].Trends[i].Shown = i != 4;
  EXPECT_EQ(chart->FreeTrend(), 4);
  // Trends belong to the active name, so with no active name there is no slot to offer.
  chart->SetActiveName(0);
  EXPECT_EQ(chart->FreeTrend(), 0);
}

// PrepareScales computes the ranges itself when the chart is not drawable, so the top of 250 set
// by Frame gives way to the highest price, 30. The logo takes the short name of name 2, the first
// to show something, although name 1 is active and has prices.
TEST_F(ChartDataTest, PreparingScalesComputesRangesNamesTheLogoAndDrawsBothScales) {
  Frame(50, 250);
  chart->SetDrawable(false);
  chart->Names[1] = PriceName(Daily(40000, {10, 20}), 1, "Idle", "IDL");
  chart->Names[2] = PriceName(Daily(40000, {10, 20, 30}), 1, "Buzz", "BZZ");
  chart->NameItems[2].Items.Price.Shown = true;
  chart->PrepareScales();
  EXPECT_TRUE(chart->Settings().Drawable);
  EXPECT_TRUE(chart->Settings().ScalesShown);
  EXPECT_EQ(chart->Settings().ValueTop, 30);
  EXPECT_EQ(chart->Logo.Caption, "BZZ");
  const std::vector<std::string> calls = canvas.Calls();
  // These are the two axis lines, down the left edge and along the bottom of the plot.
  EXPECT_NE(std::find(calls.begin(), calls.end(), "Line 100 50 100 450"), calls.end());
  EXPECT_NE(std::find(calls.begin(), calls.end(), "Line 100 450 600 450"), calls.end());
}

// The calls of DrawGrids are compared with those of the horizontal grid drawn alone. They are
// equal only when the vertical grid added nothing, which must hold for the diagram and fail for
// the price chart.
TEST_F(ChartDataTest, DiagramChartsDrawOnlyTheHorizontalGrid) {
  for (uint8_t kind : {kChartPrice, kChartDiagram}) {
    SCOPED_TRACE(int(kind));
    chart->ResetChart();
    chart->SetChartKind(kind);
    ShowPrices(Daily(40000, {10, 20, 30, 25, 15}));
    Frame(50, 250);
    chart->RecalcRanges();
    chart->PrepareScales();
    canvas.ClearCalls();
    chart->DrawGrids();
    EXPECT_TRUE(chart->Settings().GridsShown);
    const std::vector<std::string> grids = canvas.Calls();
    canvas.ClearCalls();
    chart->HorzGrid.Draw();
    EXPECT_EQ(grids == canvas.Calls(), kind == kChartDiagram);
  }
}

}  // namespace
}  // namespace tw
