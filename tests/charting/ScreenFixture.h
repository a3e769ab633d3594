#pragma once
// A chart screen that looks like a user's: one generated name over a given
// number of dates on up to five stacked charts, the first with the price,
// two averages with their bands and a legend per item, then an RSI chart,
// a MACD chart, a point-and-figure chart and a volatility chart, each with
// grids and scales. Shared by the screen's widget tests, its benchmark and
// the screenshot program.
#include <cmath>
#include <utility>
#include <vector>

#include "charting/ChartTestNames.h"
#include "charting/ScreenData.h"

namespace tw::test {

inline std::vector<std::pair<double, double>> ScreenPoints(int count) {
  std::vector<std::pair<double, double>> points;
  for (int i = 1; i <= count; ++i)
    points.push_back({45000 + i + 2 * (i / 5),
                      200 + 40 * std::sin(i / 25.0) + 12 * std::sin(i / 3.7) + 0.05 * i});
  return points;
}

inline void ShowOnChart(TChartData& chart, uint8_t kind, TItemRecord TNameItemsRecord::*item) {
  chart.SetChartKind(kind);
  TPlotNameData& items = chart.NameItems[1];
  items.Items.Price.Shown = false;
  (items.Items.*item).Shown = true;
}

// Fills the screen (laid out already) with `charts` charts over `dates`
// dates and paints it once, so that the legends are written.
inline void FillScreen(TScreenData& screen, int charts, int dates) {
  screen.SetChartCount(charts);
  screen.StandardHeights();
  screen.SetScreenName(1, PriceName(ScreenPoints(dates), 1, "Bench Holdings", "BEN"));
  for (int i = 1; i <= charts; ++i) screen.Chart(i).NameItems[1].Items.Price.Shown = true;
  TChartData& price = screen.Chart(1);
  for (int a : {1, 2}) {
    TAverageData& average = price.NameItems[1].Averages[a];
    average.Period = a == 1 ? 20 : 50;
    average.ShowBand = true;
    average.Shown = true;
  }
  if (charts >= 2)
    ShowOnChart(screen.Chart(2), kChartIndicator, &TNameItemsRecord::RelativeStrength);
  if (charts >= 3) ShowOnChart(screen.Chart(3), kChartIndicator, &TNameItemsRecord::Macd);
  if (charts >= 4) ShowOnChart(screen.Chart(4), kChartDiagram, &TNameItemsRecord::PointAndFigure);
  if (charts >= 5) ShowOnChart(screen.Chart(5), kChartVolatility, &TNameItemsRecord::Volatility);
  screen.LayoutCharts();
  for (int i = 1; i <= charts; ++i) {
    TChartData& chart = screen.Chart(i);
    chart.RecalcRanges();
    chart.DrawGrids();
    chart.SetRebuildLegends(true);
  }
  screen.SetActiveChart(1);
  screen.Paint();
  for (int i = 1; i <= charts; ++i) screen.Chart(i).SetRebuildLegends(false);
}

}  // namespace tw::test
