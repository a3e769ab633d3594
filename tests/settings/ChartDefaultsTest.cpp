/*
 * Pins the preset chart options value by value, and checks that the test for unchanged options
 * agrees with them. SetDefaultChartOptions fills a record in place and passes over Landscape and
 * Color, so IsDefaultChartOptions has to pass over the same two, or a print choice would make the
 * presets count as changed.
 */
#include <gtest/gtest.h>

#include "settings/ChartDefaults.h"

namespace tw {
namespace {

TOptChartDefaults Preset() {
  TOptChartDefaults options;
  SetDefaultChartOptions(options);
  return options;
}

TEST(ChartDefaults, PresetsOfTheScreenAndTheAverages) {
  const TOptChartDefaults o = Preset();
  EXPECT_EQ(o.BackColor, 11);
  EXPECT_EQ(o.GridColor, 8);
  EXPECT_EQ(o.PriceColor, 12);
  EXPECT_TRUE(o.GridAlways);
  EXPECT_FALSE(o.DateAlways);
  EXPECT_EQ(o.AvePeriod, (TOptChartDefaults::PerAverage{5, 13, 20, 50, 20}));
  EXPECT_EQ(o.AveColor, (TOptChartDefaults::PerAverage{2, 9, 14, 13, 10}));
  EXPECT_EQ(o.AveShowBand, (TOptChartDefaults::PerAverageFlag{false, false, false, false, true}));
  EXPECT_EQ(o.MomPeriod, 52);
  EXPECT_EQ(o.MomAverage, 4);
  EXPECT_EQ(o.MomLow, -60);
  EXPECT_EQ(o.WillHigh, 80);
  EXPECT_EQ(o.TrigHighText, "B");
}

TEST(ChartDefaults, PresetLeavesThePrintSettingsAlone) {
  TOptChartDefaults options;
  // Set before the call, since only then can an overwrite by the presets show.
  options.Landscape = 1;
  options.Color = 0;
  SetDefaultChartOptions(options);
  EXPECT_EQ(options.Landscape, 1);
  EXPECT_EQ(options.Color, 0);
}

TEST(ChartDefaults, DefaultComparisonIgnoresOnlyThePrintSettings) {
  TOptChartDefaults options = Preset();
  EXPECT_TRUE(IsDefaultChartOptions(options));

  options.Landscape = 0;
  options.Color = 7;
  EXPECT_TRUE(IsDefaultChartOptions(options));

  // Each change starts from a fresh preset, so a false answer can come only from the one field
  // just altered.
  TOptChartDefaults changed = Preset();
  changed.CmfStyle = 2;
  EXPECT_FALSE(IsDefaultChartOptions(changed));

  changed = Preset();
  changed.AveBandSD[3] = 2.5;
  EXPECT_FALSE(IsDefaultChartOptions(changed));

  changed = Preset();
  changed.Reserved2 = "x";
  EXPECT_FALSE(IsDefaultChartOptions(changed));
}

}  // namespace
}  // namespace tw
