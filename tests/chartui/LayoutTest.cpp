// The layout dialog's model on a copy of a screen: the chart ends a reset
// gives, what activation does to the copy, and what each choice stores.
#include <gtest/gtest.h>

#include "charting/ScreenFakes.h"
#include "chartui/Layout.h"

namespace tw {
namespace {

// Works the layout dialog's model on its own copy of a screen. Activate derives the chart flags
// and the date scale setting from that copy, the setters turn list items into stored values, and
// ResetDivisions spreads the chart ends anew. Apply hands the copy and the flags to OnApply, then
// switches itself off. Nothing here needs a window or a painted screen.
TEST(Layout, ResetDivisionsForOneToFiveChartsAndQuarters) {
  // The ends are indexed by chart number, so slot 0 is a filler. With three charts, chart 1 ends
  // at 70, chart 2 at 85 and chart 3 at 100; the numbers beyond the count also get 100.
  struct Case {
    int charts;
    std::array<double, 6> ends;
    const char* hint;
  } cases[] = {{1, {0, 100, 100, 100, 100, 100}, ""},
               {2, {0, 80, 100, 100, 100, 100}, "Reset division at 80%"},
               {3, {0, 70, 85, 100, 100, 100}, "Reset divisions at 70%, 85%"},
               {4, {0, 55, 70, 85, 100, 100}, "Reset divisions at 55%, 70%, 85%"},
               {5, {0, 40, 55, 70, 85, 100}, "Reset divisions at 40%, 55%, 70%, 85%"}};
  for (const auto& c : cases) {
    test::TScopedChartPresets presets;
    TLayout layout;
    layout.Screen.SetChartCount(c.charts);
    // All five ends start at 33, which no reset gives, so an end that the reset skipped would show
    // up, including those of charts not in use.
    for (int k = 1; k <= 5; ++k) layout.Screen.SetChartBottomPercent(k, 33);
    layout.ResetDivisions();
    for (int k = 1; k <= 5; ++k)
      EXPECT_EQ(layout.Screen.GetChartBottomPercent(k), c.ends[static_cast<std::size_t>(k)])
          << c.charts << " charts, chart " << k;
    EXPECT_EQ(ResetDivisionsHint(layout.Screen), c.hint);
    EXPECT_TRUE(layout.ApplyEnabled);
  }
  test::TScopedChartPresets presets;
  TLayout quarters;
  quarters.Screen.SetQuarters(true);
  // In quarters the division is one horizontal and one vertical percentage instead of chart ends.
  // Both return to 50, so the hint names a single figure.
  quarters.Screen.MutableSettings().XPercent = 30;
  quarters.Screen.MutableSettings().YPercent = 65;
  quarters.ResetDivisions();
  EXPECT_EQ(quarters.Screen.Settings().XPercent, 50);
  EXPECT_EQ(quarters.Screen.Settings().YPercent, 50);
  EXPECT_EQ(ResetDivisionsHint(quarters.Screen), "Reset divisions at 50%");
}

TEST(Layout, ActivationShowsTheChartsAndGivesUnlockedScalesSecondaryDateScales) {
  for (bool locked : {false, true}) {
    test::TScopedChartPresets presets;
    TLayout layout;
    layout.Screen.SetChartCount(3);
    // Activation sets secondary date scales to the opposite of the lock: unlocked turns the false
    // below into true, locked leaves it false.
    layout.Screen.SetLockDateScales(locked);
    layout.Screen.SetSecondaryDateScales(false);
    layout.ApplyEnabled = true;
    layout.Activate();
    const TLayout::TChartShowFlags shown{true, true, true, false, false};
    EXPECT_EQ(layout.ChartShown, shown);
    EXPECT_EQ(layout.Screen.Settings().SecondaryDateScales, !locked) << locked;
    EXPECT_FALSE(layout.ApplyEnabled);
  }
}

TEST(Layout, EachChoiceStoresItsSettingAndApplyHandsTheCopyOver) {
  test::TScopedChartPresets presets;
  TLayout layout;
  // Values outside the dialog's choices: style 7 matches no item and thickness 3 does not count as
  // thick. Opening the dialog must not normalise them.
  layout.Screen.MutableSettings().DateStyle = 7;
  layout.Screen.MutableSettings().LineThickness = 3;
  layout.Activate();
  EXPECT_EQ(layout.DateStyleItem(), -1) << "an unknown style shows no item";
  EXPECT_FALSE(layout.ThickLines());
  EXPECT_EQ(layout.Screen.Settings().DateStyle, 7) << "and is kept until one is picked";

  layout.SetScalePositionItem(2);
  layout.SetDateStyleItem(1);
  layout.SetScaleColour(4);
  layout.SetThickLines(true);
  EXPECT_EQ(layout.Screen.Settings().LineThickness, 2);
  layout.SetThickLines(false);
  layout.SetBackColour(11);
  // The strength is a percentage and is capped: 250 is stored as 100.
  layout.SetBackStrength(250);
  const TScreenSettings& s = layout.Screen.Settings();
  EXPECT_EQ(s.ScalePosition, kScaleBoth);
  EXPECT_EQ(layout.ScalePositionItem(), 2);
  EXPECT_EQ(s.DateStyle, 1);
  EXPECT_EQ(s.ScaleColour, 4);
  EXPECT_EQ(s.LineThickness, 1);
  EXPECT_EQ(s.BackColour, 11);
  EXPECT_EQ(s.BackStrength, 100);

  int applied = 0;
  layout.OnApply = [&](const TScreenData& settings, const TLayout::TChartShowFlags& shown) {
    ++applied;
    // The receiver gets the dialog's own screen by reference, so keeping that reference would
    // expose it to later edits.
    EXPECT_EQ(&settings, &layout.Screen);
    EXPECT_TRUE(shown[0]);
  };
  // Apply must leave the reset tick off even when it directly follows a reset.
  layout.ResetDivisions();
  layout.Apply();
  EXPECT_EQ(applied, 1);
  EXPECT_FALSE(layout.ResetTicked);
  EXPECT_FALSE(layout.ApplyEnabled);
}

}  // namespace
}  // namespace tw
