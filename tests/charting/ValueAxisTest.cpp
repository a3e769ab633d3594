// One map from values to rows: whatever a chart draws at a value (its
// scale's label, an item's line, a trigger level, a drawn line, a text, a
// diagram mark) stands on the same row, on linear and log axes alike and
// on a log chart whose range reaches down to 0, which draws linearly.
#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "charting/ChartSeries.h"
#include "charting/ChartTestNames.h"
#include "charting/ScreenFakes.h"
#include "charting/ScreenFixture.h"

namespace tw {
namespace {

using test::Daily;
using test::PriceName;

std::vector<int> Numbers(const std::string& call, const char* format, std::size_t count) {
  int n[4] = {};
  if (std::sscanf(call.c_str(), format, &n[0], &n[1], &n[2], &n[3]) != int(count)) return {};
  return std::vector<int>(n, n + count);
}

// The rows of the horizontal lines drawn, left end to right end.
std::vector<int> HorizontalRows(const std::vector<std::string>& calls) {
  std::vector<int> rows;
  for (const std::string& call : calls) {
    const std::vector<int> n = Numbers(call, "Line %d %d %d %d", 4);
    if (!n.empty() && n[1] == n[3] && n[0] != n[2]) rows.push_back(n[1]);
  }
  return rows;
}

// The row a value label stands on: labels are centred on their tick.
std::optional<int> LabelRow(TChartData& chart, TRecordingCanvas& canvas, const std::string& label) {
  canvas.ClearCalls();
  chart.HorzScale.Draw();
  const int half = canvas.TextHeight("123") / 2;
  for (const std::string& call : canvas.Calls()) {
    char text[32] = {};
    int x = 0, y = 0;
    if (std::sscanf(call.c_str(), "Text %d %d %31s", &x, &y, text) == 3 && label == text &&
        x < chart.Frame().PlotLeft)
      return y + half;
  }
  return std::nullopt;
}

// The rows at which a chart draws things at a value.
struct TDrawnRows {
  std::vector<int> item, level, line, text, mark;
};

TDrawnRows DrawnRows(TChartData& chart, TRecordingCanvas& canvas, int value) {
  TDrawnRows rows;
  const TChartSettings& s = chart.Settings();
  const double from = s.DateFrom + 10, to = s.DateTo - 10;

  // A plot item's line and its trigger level, both at the value.
  TCurrentData& working = ChartSeries().Active;
  working.Count = 2;
  working.Dates[1] = from;
  working.Dates[2] = to;
  working.Values[1] = working.Values[2] = value;
  TPlotItem& item = chart.Plots.Price;
  canvas.ClearCalls();
  item.Draw();
  rows.item = HorizontalRows(canvas.Calls());
  item.HighTrigger = value;
  item.ShowHighTrigger = true;
  working.Count = 0;
  canvas.ClearCalls();
  item.Draw();
  item.ShowHighTrigger = false;
  rows.level = HorizontalRows(canvas.Calls());

  chart.Lines[1] = TLineData{};
  chart.Lines[1].Date1 = from;
  chart.Lines[1].Date2 = to;
  chart.Lines[1].Value1 = chart.Lines[1].Value2 = value;
  chart.SetCurrentLine(1);
  canvas.ClearCalls();
  chart.DrawLine();
  rows.line = HorizontalRows(canvas.Calls());

  chart.Texts[1] = TTextData{};
  chart.Texts[1].Caption = "Note";
  chart.Texts[1].AnchorDate = from;
  chart.Texts[1].AnchorValue = value;
  chart.SetCurrentText(1);
  canvas.ClearCalls();
  chart.DrawText();
  for (const std::string& call : canvas.Calls()) {
    const std::vector<int> n = Numbers(call, "Text %d %d Note", 2);
    if (!n.empty()) rows.text.push_back(n[1]);
  }

  // A box of 5 from value - 5 marks the value alone; a diagram walks only
  // prices above 0. A mark's picture starts a row above its level.
  if (value > 5) {
    TPlotPointFigure& diagram = chart.Plots.PointFigure;
    diagram.Step = 5;
    diagram.StepPerCent = false;
    working.Count = 2;
    working.Values[1] = value - 5;
    canvas.ClearCalls();
    diagram.Draw();
    for (const std::string& call : canvas.Calls()) {
      const std::vector<int> n = Numbers(call, "AndCopy %d %d %d %d", 4);
      if (!n.empty()) rows.mark.push_back(n[1] + 1);
    }
  }
  return rows;
}

// The shared screen: a log price chart with averages and their bands, an
// RSI chart and a MACD chart, on a headless panel.
struct TSharedScreen {
  TSharedScreen() : surface(600, 1200), screen(&surface) {
    screen.PaintingEnabled = true;
    screen.LayoutCharts();
    test::FillScreen(screen, 3, 120);
  }
  test::TScopedChartPresets presets;
  test::TFakeSurface surface;
  TScreenData screen;
};

TEST(ValueAxis, EveryValueStandsOnTheRowOfItsOwnScaleLabel) {
  using TPick = std::function<TChartData&(TScreenData&)>;
  const TPick price = [](TScreenData& s) -> TChartData& { return s.Chart(1); };
  const TPick rsi = [](TScreenData& s) -> TChartData& { return s.Chart(2); };
  const TPick macd = [](TScreenData& s) -> TChartData& { return s.Chart(3); };
  const struct {
    const char* name;
    TPick chart;
    std::function<void(TChartData&)> change;
    int value;
    bool logAxis;
  } rows[] = {
      {"price, log", price, [](TChartData&) {}, 200, true},
      {"price, linear", price,
       [](TChartData& c) {
         c.SetLogScale(false);
         c.RecalcRanges();
       },
       200, false},
      {"price, log, upside down", price, [](TChartData& c) { c.SetInverted(true); }, 200, true},
      {"RSI", rsi, [](TChartData&) {}, 50, false},
      {"RSI over its own values, all above 0", rsi, [](TChartData& c) { c.RecalcRanges(); }, 50,
       false},
      {"MACD below zero", macd, [](TChartData&) {}, -10, false},
      {"a log chart whose bottom came in at 0", price,
       [](TChartData& c) {
         TChartSettings record = c.Settings();
         record.ValueBottom = 0;
         record.DateMode = kDatesChosen;
         c.ApplySettings(record);
       },
       100, false},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    TSharedScreen shared;
    TChartData& chart = row.chart(shared.screen);
    row.change(chart);
    ASSERT_TRUE(chart.Settings().Drawable);
    EXPECT_EQ(chart.Frame().LogAxis(), row.logAxis);
    const std::optional<int> label =
        LabelRow(chart, shared.surface.Canvas, std::to_string(row.value));
    ASSERT_TRUE(label) << "no label " << row.value;
    const TDrawnRows drawn = DrawnRows(chart, shared.surface.Canvas, row.value);
    const std::vector<int> one{*label};
    EXPECT_EQ(drawn.item, one);
    EXPECT_EQ(drawn.level, one);
    EXPECT_EQ(drawn.line, one);
    EXPECT_EQ(drawn.text, one);
    if (row.value > 5) EXPECT_EQ(drawn.mark, one);
  }
}

TEST(ValueAxis, IndicatorVolumeAndVolatilityChartsAreLinearWhateverAsksForALogAxis) {
  test::TScopedChartPresets presets;
  const uint8_t kinds[] = {kChartIndicator, kChartVolume, kChartVolatility};
  for (uint8_t kind : kinds) {
    SCOPED_TRACE(int(kind));
    TChartData chart;  // a new chart is a log price chart
    ASSERT_TRUE(chart.Settings().LogScale);
    chart.SetChartKind(kind);
    EXPECT_FALSE(chart.Settings().LogScale);
    chart.SetLogScale(true);
    EXPECT_FALSE(chart.Settings().LogScale);
    chart.ResetChart();
    EXPECT_FALSE(chart.Settings().LogScale);

    TChartSettings saved = chart.Settings();  // a screen file may hold one as log
    saved.LogScale = true;
    TChartData loaded;
    loaded.ApplySettings(saved);
    EXPECT_FALSE(loaded.Settings().LogScale);
    EXPECT_FALSE(loaded.HorzScale.Frame.LogScale);

    TChartData moved;
    moved.SetChartKind(kChartIndicator);
    TChartData price;
    moved.Assign(price);
    EXPECT_TRUE(moved.Settings().LogScale) << "a price chart moved in stays log";
    price.Assign(loaded);
    EXPECT_FALSE(price.Settings().LogScale);
  }
  for (uint8_t kind : {kChartPrice, kChartDiagram}) {
    TChartData chart;
    chart.SetChartKind(kind);
    chart.SetLogScale(true);
    EXPECT_TRUE(chart.Settings().LogScale) << int(kind);
  }
}

// A stop more than 100 % below the prices runs under 0: a log chart leaves
// out what it cannot show and keeps a bottom above 0, a linear one shows it.
TEST(ValueAxis, ALogPriceChartKeepsItsBottomAboveZero) {
  test::TScopedChartPresets presets;
  for (bool log : {true, false}) {
    SCOPED_TRACE(log);
    TChartData chart;
    chart.SetLogScale(log);
    chart.Names[1] = PriceName(Daily(40000, {10, 50, 30}));
    chart.NameItems[1].Items.Price.Shown = true;
    chart.NameItems[1].Items.Stop.Shown = true;
    chart.NameItems[1].Items.Stop.Params[1] = 150;
    chart.RecalcRanges();
    EXPECT_EQ(chart.Settings().ValueBottom > 0, log);
    EXPECT_TRUE(chart.Settings().Drawable);
    EXPECT_EQ(chart.Frame().LogAxis(), log);
  }
}

}  // namespace
}  // namespace tw
