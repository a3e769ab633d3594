// The lines and text dialog's model: the flags it has no rows for come
// back unchanged, each item number stays within its copies, what a code
// selects and which page each code shows, and the text page's edits.
#include <gtest/gtest.h>

#include "charting/ScreenFakes.h"
#include "chartui/AskPlotLines.h"

namespace tw {
namespace {

// Exercises the lines and text dialog's model on its own copies of the settings, with no window.
// Show fills the list and puts each kind back to item 1, so tests preselect a code before it and
// pick an item number after it. Item setters work on the current item of a kind, which SetCurrent
// chooses, while ticks in the list reach the settings by the time OnApply runs. Apply calls back;
// Ok stores without a further callback.
TEST(AskPlotLines, OkAndApplyHandBackTheFlagsTheListHasNoRowFor) {
  // Both values are tried because a dialog that forced these flags on, or off, would pass with one
  // of them.
  for (bool on : {false, true}) {
    test::TScopedChartPresets presets;
    TAskPlotLines d;
    d.Settings.LogoOn = on;
    d.Settings.TriggersShown = on;
    d.BuySell.Shown = on;
    d.Settings.GridOn = true;
    d.Show();
    d.List.SetChecked(d.List.FindKey("Grid"), false);
    int applied = 0;
    d.OnApply = [&](const TAskPlotLines& dialog) {
      ++applied;
      // The cleared tick is already in the settings when the callback runs, so a receiver can read
      // the dialog directly.
      EXPECT_FALSE(dialog.Settings.GridOn);
      EXPECT_EQ(dialog.Settings.LogoOn, on);
    };
    d.Apply();
    d.Ok();
    // The count stays at 1 after Ok, so Ok relies on its caller to take the settings.
    EXPECT_EQ(applied, 1);
    EXPECT_EQ(d.Settings.LogoOn, on) << "logo";
    EXPECT_EQ(d.Settings.TriggersShown, on) << "trigger lines";
    EXPECT_EQ(d.BuySell.Shown, on) << "buy/sell lines";
    EXPECT_FALSE(d.Settings.GridOn) << "the grid has a row";
  }
}

TEST(AskPlotLines, EachItemNumberRefusesItsCapacityPlusOne) {
  // Item numbers start at 1 and the capacity itself is valid. For texts, 210 is taken while 211
  // and 0 are refused, and a refusal keeps 210 current.
  struct Case {
    TAskPlotLines::TKind kind;
    int capacity;
  } cases[] = {{TAskPlotLines::kText, 210},     {TAskPlotLines::kLine, 210},
               {TAskPlotLines::kFibonacci, 10}, {TAskPlotLines::kGann, 10},
               {TAskPlotLines::kSpeed, 10},     {TAskPlotLines::kTrend, 10}};
  test::TScopedChartPresets presets;
  TAskPlotLines d;
  for (const auto& c : cases) {
    EXPECT_EQ(TAskPlotLines::Capacity(c.kind), c.capacity);
    EXPECT_TRUE(d.SetCurrent(c.kind, c.capacity));
    EXPECT_FALSE(d.SetCurrent(c.kind, c.capacity + 1)) << c.capacity;
    EXPECT_FALSE(d.SetCurrent(c.kind, 0));
    EXPECT_EQ(d.Current(c.kind), c.capacity) << "the current item stays";
    d.SetItemShown(c.kind, true);
    EXPECT_TRUE(d.ItemShown(c.kind));
  }
  // The arrays are indexed by item number without a shift, so the last text is Texts[210] and each
  // array needs capacity plus one slots.
  EXPECT_TRUE(d.Texts[210].Shown && d.Lines[210].Shown && d.Fibonacci[10].Shown &&
              d.Gann[10].Shown && d.SpeedLines[10].Shown && d.Trends[10].Shown);
  d.Show();
  for (const auto& c : cases) EXPECT_EQ(d.Current(c.kind), 1) << "each showing starts at item 1";
}

TEST(AskPlotLines, ACodeSelectsItsRowOrNothing) {
  // The two codes with rows behave differently. GRD ticks its row, which turns Apply on but leaves
  // the pages folded; TXT selects a heading, which changes no setting and unfolds them. The rest
  // select nothing.
  struct Case {
    const char* code;
    int row;
    bool applyOn, expanded;
    TAskPlotLines::TPage page;
  } cases[] = {
      {"GRD", 1, true, false, TAskPlotLines::pgGrid},  // the grid hidden: ticked
      {"TXT", 0, false, true, TAskPlotLines::pgText},  // a heading opens the pages
      {"LNE", -1, false, false, TAskPlotLines::pgNone},
      {"TRE", -1, false, false, TAskPlotLines::pgNone},
      {"FIB", -1, false, false, TAskPlotLines::pgNone},
      {"GAN", -1, false, false, TAskPlotLines::pgNone},
      {"SPE", -1, false, false, TAskPlotLines::pgNone},
      {"LGO", -1, false, false, TAskPlotLines::pgNone},
      {"BS_", -1, false, false, TAskPlotLines::pgNone},
  };
  for (const auto& c : cases) {
    test::TScopedChartPresets presets;
    TAskPlotLines d;
    d.SelectItem(c.code);
    d.Show();
    EXPECT_EQ(d.List.Selected, c.row) << c.code;
    EXPECT_EQ(d.ApplyEnabled, c.applyOn) << c.code;
    EXPECT_EQ(d.SpecExpanded, c.expanded) << c.code;
    EXPECT_EQ(d.Page(), c.page) << c.code;
  }
}

TEST(AskPlotLines, EachPageCodeShowsItsPageAndAnyOtherLeavesThePage) {
  struct Case {
    const char* code;
    TAskPlotLines::TPage page;
  } cases[] = {{"TXT", TAskPlotLines::pgText},      {"LNE", TAskPlotLines::pgLines},
               {"FIB", TAskPlotLines::pgFibonacci}, {"GAN", TAskPlotLines::pgGann},
               {"SPE", TAskPlotLines::pgSpeed},     {"TRE", TAskPlotLines::pgTrend},
               {"BS_", TAskPlotLines::pgBuySell},   {"TRG", TAskPlotLines::pgTrigger},
               {"GRD", TAskPlotLines::pgGrid},      {"LGO", TAskPlotLines::pgLogo},
               {"XYZ", TAskPlotLines::pgLogo},      {"NIL", TAskPlotLines::pgNone}};
  // One dialog runs through all the cases, so their order matters: XYZ expects pgLogo because LGO
  // came just before it. NIL is the one code that clears the page.
  test::TScopedChartPresets presets;
  TAskPlotLines d;
  for (const auto& c : cases) {
    d.ShowPage(c.code);
    EXPECT_EQ(d.Page(), c.page) << c.code;
  }
}

TEST(AskPlotLines, TextEditsTickShowAndEnableApply) {
  test::TScopedChartPresets presets;
  TAskPlotLines d;
  d.Show();
  // This has to follow Show, which would set the current text back to 1.
  ASSERT_TRUE(d.SetCurrent(TAskPlotLines::kText, 7));
  // The order of the two steps shows in the result: cutting first would keep the two leading
  // spaces and leave 58 letters after the trim.
  d.SetTextCaption("  " + std::string(70, 'x') + "  ");
  EXPECT_EQ(d.Texts[7].Caption, std::string(60, 'x')) << "trimmed, then cut to 60";
  EXPECT_FALSE(d.Texts[7].Shown) << "storing the text alone ticks nothing";
  // Background item 1 means not opaque. Unlike the caption, this edit also ticks the text and
  // enables Apply.
  d.SetTextBackgroundItem(1);
  EXPECT_FALSE(d.Texts[7].Opaque);
  EXPECT_TRUE(d.Texts[7].Shown);
  EXPECT_TRUE(d.ApplyEnabled);
  d.SetTextPrice(-3);
  EXPECT_EQ(d.Texts[7].AnchorValue, 0) << "no negative anchor";
  // The list item is translated to a colour value for storage and back to the same item on
  // reading, so both directions must agree.
  d.SetItemColour(TAskPlotLines::kText, 12);
  EXPECT_EQ(d.Texts[7].Colour, 0xFF0000);
  EXPECT_EQ(d.ItemColour(TAskPlotLines::kText), 12);
}

}  // namespace
}  // namespace tw
