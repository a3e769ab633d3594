#pragma once
// The benchmarks' chart screen: a panel with five stacked charts over one
// name (the price with two averages and their bands, RSI, MACD, a
// point-and-figure diagram and volatility), each with grids, scales and
// legends, painted once.
#include <memory>

#include "charting/ScreenFixture.h"
#include "charting/ui/ScreenPanel.h"
#include "settings/ChartDefaults.h"

namespace tw::bench {

inline std::unique_ptr<TScreenPanel> FiveChartPanel(int width, int height, int dates) {
  SetDefaultChartOptions(ChartDefaults);
  auto panel = std::make_unique<TScreenPanel>();
  panel->resize(width, height);
  TScreenData& screen = panel->Screen();
  screen.PaintingEnabled = true;
  screen.SetFullHeader(true);
  screen.LayoutCharts();
  test::FillScreen(screen, 5, dates);
  return panel;
}

}  // namespace tw::bench
