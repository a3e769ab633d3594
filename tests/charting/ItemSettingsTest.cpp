#include <gtest/gtest.h>

#include "charting/ItemSettings.h"
#include "charting/PlotNameData.h"
#include "settings/ChartDefaults.h"
#include "support/ProgramState.h"

namespace tw {
namespace {

// The line style chosen in the chart options (stored 0 solid, 1 dotted,
// 2 dashed) reaches the item that draws the line as the same pattern (the
// item counts 0 solid, 1 broken, 2 dotted).
TEST(ItemSettings, TheStyleChosenInTheOptionsIsTheStyleTheItemDraws) {
  test::ProgramStateGuard state;
  struct Case {
    int stored;
    uint8_t drawn;
  };
  for (const Case c : {Case{0, 0}, Case{1, 2}, Case{2, 1}}) {
    SCOPED_TRACE(c.stored);
    SetDefaultChartOptions(ChartDefaults);
    ChartDefaults.PriceStyle = c.stored;
    ChartDefaults.AveStyle[0] = c.stored;
    ChartDefaults.AveBandStyle[0] = c.stored;
    TPlotNameData name;
    name.Reset();

    TPlotPrice price;
    CopySettings(name.Items.Price, price);
    EXPECT_EQ(price.LineStyle, c.drawn);

    TPlotAverage average;
    CopySettings(name.Averages[1], average);
    EXPECT_EQ(average.LineStyle, c.drawn);
    EXPECT_EQ(average.BandStyle, c.drawn);
  }
}

}  // namespace
}  // namespace tw
