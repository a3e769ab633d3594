// The basic plot dialog's model: what a code selects and ticks, what OK
// and Apply hand back (and what they leave alone), the average captions
// and when Apply comes on.
#include <gtest/gtest.h>

#include "charting/ScreenFakes.h"
#include "chartui/AskPlotBasic.h"

namespace tw {
namespace {

// A dialog over a name that shows the price, average 1, candles, price
// bars, average 5 with its band, a comparison and the logo, as other
// commands draw them.
struct TFilledBasic {
  // Fills the settings before any test calls Show or SelectItem. High and Ichimoku are switched on
  // as well; like average 5 and the candles, they have no row in the list and serve to show what
  // the dialog must leave alone.
  TFilledBasic() {
    TNameItemsRecord& items = dialog.PlotSettings.Items;
    items.Price.Shown = true;
    items.Candles.Shown = items.OCHL.Shown = items.Comparison.Shown = true;
    items.High.Shown = items.Ichimoku.Shown = true;
    dialog.PlotSettings.Averages[1].Shown = true;
    dialog.PlotSettings.Averages[5].Shown = true;
    dialog.PlotSettings.Averages[5].ShowBand = true;
    dialog.GridLogoSettings.LogoOn = true;
  }
  // Declared first so that it is built before the dialog and destroyed after it.
  test::TScopedChartPresets presets;
  TAskPlotBasic dialog;
};

TEST(AskPlotBasic, OkWithOnlyThePriceTickedKeepsEveryItemItHasNoRowFor) {
  TFilledBasic f;
  TAskPlotBasic& d = f.dialog;
  d.Show();
  // Unticks each row but the price's. Ok may then clear only what has a row: average 1 goes off,
  // while average 5 and its band stay on. Low and the grid were off before and must not come on.
  for (int row = 0; row < d.List.Count(); ++row)
    d.List.SetChecked(row, d.List.Row(row).Key == "Price");
  d.Ok();
  const TNameItemsRecord& items = d.PlotSettings.Items;
  struct Case {
    const char* item;
    bool shown, expected;
  } cases[] = {{"price", items.Price.Shown, true},
               {"average 1", d.PlotSettings.Averages[1].Shown, false},
               {"average 5", d.PlotSettings.Averages[5].Shown, true},
               {"average 5's band", d.PlotSettings.Averages[5].ShowBand, true},
               {"candles", items.Candles.Shown, true},
               {"price bars", items.OCHL.Shown, true},
               {"comparison", items.Comparison.Shown, true},
               {"high", items.High.Shown, true},
               {"low", items.Low.Shown, false},
               {"Ichimoku", items.Ichimoku.Shown, true},
               {"logo", d.GridLogoSettings.LogoOn, true},
               {"grid", d.GridLogoSettings.GridOn, false}};
  for (const auto& c : cases) EXPECT_EQ(c.shown, c.expected) << c.item;
}

// The expected rows show the list's order: the price at 0, averages 1 to 3 at rows 1 to 3, the
// grid at 4. A code without a row selects nothing, stays on the price page and leaves Apply off.
TEST(AskPlotBasic, ACodeSelectsTicksAndOpensItsRow) {
  struct Case {
    const char* code;
    int row;  // -1: none
    bool applyOn;
    TAskPlotBasic::TPage page;
    int average;
  } cases[] = {
      {"AVE3", 3, true, TAskPlotBasic::pgAverage, 3},
      // Average 1 is ticked already; opening a ticked average's page
      // enables Apply all the same.
      {"AVE", 1, true, TAskPlotBasic::pgAverage, 1},
      {"AVE7", 1, true, TAskPlotBasic::pgAverage, 1},  // a digit past 5 is average 1
      {"AVE4", -1, false, TAskPlotBasic::pgPrice, 1},  // no row in this edition
      {"HIG", -1, false, TAskPlotBasic::pgPrice, 1},
      {"GRD", 4, true, TAskPlotBasic::pgGrid, 1},  // the grid hidden: ticked, Apply on
      {"PRI", 0, false, TAskPlotBasic::pgPrice, 1},
  };
  for (const auto& c : cases) {
    // A new dialog for each case, since a tick or an enabled Apply left by one code would hide
    // what the next one does. The code is selected before Show, so Show has to keep the selection.
    TFilledBasic f;
    TAskPlotBasic& d = f.dialog;
    d.SelectItem(c.code);
    d.Show();
    EXPECT_EQ(d.List.Selected, c.row) << c.code;
    EXPECT_EQ(d.ApplyEnabled, c.applyOn) << c.code;
    EXPECT_EQ(d.Page(), c.page) << c.code;
    EXPECT_EQ(d.Average(), c.average) << c.code;
    // Row -1 stands for no selection and cannot be looked up in the list.
    if (c.row >= 0) EXPECT_TRUE(d.List.Row(c.row).Checked) << c.code;
  }
  // Show is not called here: SelectItem alone must write the tick into the settings, and an item
  // without a row, such as the candles, must survive that.
  TFilledBasic f;
  f.dialog.SelectItem("AVE3");
  EXPECT_TRUE(f.dialog.PlotSettings.Averages[3].Shown) << "the tick is read back at once";
  EXPECT_TRUE(f.dialog.PlotSettings.Items.Candles.Shown);
  f.dialog.SelectItem("GRD");
  EXPECT_TRUE(f.dialog.GridLogoSettings.GridOn);
}

// Type 0 has no name in the caption; 1, 2 and 3 give Exp, Tri and Wgt. A shown band shortens
// "lagging" to "lag" and "centred" to "cent" and adds its width, as SD for band type 0 and as a
// percentage for 1. Average 5 differs: its width appears even with ShowBand off, and "lagging"
// stays in full.
TEST(AskPlotBasic, AverageCaptionsNameTheTypeTheItemDraws) {
  struct Case {
    int n;
    uint8_t type, lagging;
    bool band;
    uint8_t bandType;
    const char* caption;
  } cases[] = {
      {1, 0, 1, false, 0, "Mov average 1 [20 lagging]"},
      {2, 1, 0, false, 0, "Mov average 2 [Exp 20 centred]"},
      {3, 2, 1, false, 0, "Mov average 3 [Tri 20 lagging]"},
      {1, 3, 1, false, 0, "Mov average 1 [Wgt 20 lagging]"},
      {2, 1, 1, true, 0, "Mov average 2 [Exp 20 lag] [2.5SD]"},
      {3, 0, 0, true, 1, "Mov average 3 [20 cent] [3.0%]"},
      {5, 0, 1, false, 0, "Mov average 5 [20 lagging] [2.5SD]"},
  };
  for (const auto& c : cases) {
    TAverageData a;
    a.Period = 20;
    a.AverageType = c.type;
    a.Lagging = c.lagging;
    a.ShowBand = c.band;
    a.BandType = c.bandType;
    a.BandSD = 2.5;
    a.BandPercent = 3;
    EXPECT_EQ(AverageCaption(AverageRowKey(c.n), a, c.n), c.caption);
  }
}

TEST(AskPlotBasic, AnEditEnablesApplyOnlyForATickedItemAndKeepsTheAveragesType) {
  TFilledBasic f;
  TAskPlotBasic& d = f.dialog;
  // Set before Show, so that the later edits of the period can be seen to leave the type as it
  // was.
  d.PlotSettings.Averages[2].AverageType = 1;
  d.Show();
  d.ClickRow(2);
  EXPECT_EQ(d.Average(), 2);
  // The edit reaches the row's caption at once, ticked or not; only Apply depends on the tick.
  d.SetAveragePeriod(30);
  EXPECT_FALSE(d.ApplyEnabled) << "average 2 is not ticked";
  EXPECT_EQ(d.List.Row(2).Caption, "Mov average 2 [Exp 30 lagging]");
  d.SetGridLine(0x808080, psDash);
  d.SetPriceLine(0x0000FF, psDot);
  EXPECT_TRUE(d.ApplyEnabled) << "the price is ticked";
  // Cleared by hand, so that the next check sees the effect of the tick alone.
  d.ApplyEnabled = false;
  d.ClickCheck(2, true);
  EXPECT_TRUE(d.ApplyEnabled);

  // The checks in the callback run only if Apply calls it; the count proves that it did, and just
  // once.
  int applied = 0;
  d.ApplyToChart = [&](const TPlotNameData& settings, int addMode, const TGridLogoSettings&,
                       const TNameData&) {
    ++applied;
    EXPECT_EQ(addMode, 0);
    EXPECT_TRUE(settings.Averages[2].Shown);
    EXPECT_EQ(settings.Averages[2].Period, 30);
    EXPECT_EQ(settings.Averages[2].AverageType, 1) << "the type reaches the item as a type";
    EXPECT_EQ(settings.Items.Price.Colours[kItemLine], 0x0000FF);
  };
  // A mode left from before must not reach the chart: the callback is given 0 instead of 2, and
  // AddMode is 0 afterwards.
  d.AddMode = 2;
  d.Apply();
  EXPECT_EQ(applied, 1);
  EXPECT_FALSE(d.ApplyEnabled);
  EXPECT_EQ(d.AddMode, 0);
}

TEST(AskPlotBasic, EnterTogglesTheSelectedRowWithoutEnablingApply) {
  TFilledBasic f;
  TAskPlotBasic& d = f.dialog;
  d.Show();
  d.ClickRow(4);
  // The grid starts unticked, so toggling row 4 ticks it. Unlike ClickCheck in the test above,
  // ToggleSelected leaves Apply as it was.
  d.ToggleSelected();
  EXPECT_TRUE(d.List.Row(4).Checked);
  EXPECT_FALSE(d.ApplyEnabled);
}

}  // namespace
}  // namespace tw
