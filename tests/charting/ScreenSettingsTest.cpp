/*
 * Checks how the settings of a chart screen are preset from two sets of options, the chart
 * defaults and the chart design. Both tests fill the options, run the preset once and look at the
 * settings it leaves. Choices numbered from 1 in the options must arrive numbered from 0.
 */
#include <gtest/gtest.h>

#include "charting/ScreenSettings.h"
#include "settings/ChartDefaults.h"

namespace tw {
namespace {

TEST(ScreenSettingsTest, PresetsComeFromTheDefaultsAndTheDesignAndKeepReserved) {
  TOptChartDefaults defaults;
  defaults.BackColor = 15;
  defaults.BackStrength = 40;
  defaults.LineColor = 4;
  defaults.LogoColor = 7;
  defaults.LogoStrength = 9;
  defaults.ScaleColor = 2;
  defaults.ScalePos = 3;   // both
  defaults.DateStyle = 2;  // one line
  TOptChartDesign design;
  design.LineWidth = 2;
  design.LockDateScales = true;
  design.HeaderAllLines = true;
  design.SecondaryFullHeader = true;
  design.SecondaryDateScale = false;

  // The settings start out changed: chart count, quarters and a chart end must return to their
  // presets, and only Reserved may keep its 77.
  TScreenSettings settings;
  settings.Reserved = 77;
  settings.ChartCount = 4;
  settings.Quarters = true;
  settings.BottomPercent[2] = 30;
  PresetScreenSettings(settings, defaults, design);

  TScreenSettings expected;
  expected.Reserved = 77;
  expected.BackColour = 15;
  expected.BackStrength = 40;
  expected.LineThickness = 2;
  expected.LineColour = 4;
  expected.LogoColour = 7;
  expected.LogoStrength = 9;
  expected.ScaleColour = 2;
  expected.ScalePosition = 2;
  expected.DateStyle = 1;
  expected.LockDateScales = true;
  expected.ItemTextsInHeader = true;
  expected.FullHeader = expected.SavedFullHeader = true;
  EXPECT_EQ(settings, expected);
}

TEST(ScreenSettingsTest, UnknownStoredChoicesPresetToTheFirstKind) {
  TOptChartDefaults defaults;
  defaults.ScalePos = 9;
  defaults.DateStyle = 0;
  TOptChartDesign design;
  // Width 2 is accepted in the test above, but 3 is outside the range and becomes 1, not the
  // nearest width.
  design.LineWidth = 3;
  TScreenSettings settings;
  PresetScreenSettings(settings, defaults, design);
  EXPECT_EQ(settings.ScalePosition, 0);
  EXPECT_EQ(settings.DateStyle, 0);
  EXPECT_EQ(settings.LineThickness, 1);
}

}  // namespace
}  // namespace tw
