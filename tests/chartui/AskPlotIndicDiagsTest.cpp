// The routing of the indicator and diagram dialogs, which no menu of this
// edition opens: each indicator's caption, what a code selects and ticks,
// the chart choice's hold on Apply, and the diagrams' exclusive ticks and
// schemes.
#include <gtest/gtest.h>

#include "charting/ScreenFakes.h"
#include "chartui/AskPlotDiags.h"
#include "chartui/AskPlotIndic.h"

namespace tw {
namespace {

// Drives the indicator and diagram dialog models without a window. Each test builds a model over
// scoped presets, fills its settings copy or preselects an item by code, and calls Show where the
// list is needed, because Show builds the rows from what the copy holds at that moment. Clicks and
// setters then change the copy, and ApplyEnabled tells whether there is something to hand over.
// Apply passes the copy and the chart choice to the ApplyToChart callback, then moves the choice
// on for the next Apply.
TEST(AskPlotIndic, EveryIndicatorsCaptionCarriesItsPeriods) {
  test::TScopedChartPresets presets;
  TAskPlotIndic d;
  TNameItemsRecord& items = d.IndicatorSettings.Items;
  // The periods sit in Params from index 1. Momentum's two are captioned in reverse order:
  // Params[1] = 5 is the "ave" and Params[2] = 10 is the "period". Swapping the indices would
  // still give a plausible caption.
  items.RateOfChange.Params[1] = 14;
  items.Momentum.Params[1] = 5;
  items.Momentum.Params[2] = 10;
  items.Macd.Params[1] = 12;
  items.Macd.Params[2] = 26;
  items.Macd.Params[3] = 9;
  items.MoneyFlow.Params[1] = 21;
  items.ForceIndex.Params[1] = 13;
  d.Show();
  const char* captions[] = {"Rate of change [from 14]",
                            "Momentum [period 10; ave 5]",
                            "MACD [ave 12 and 26; trig 9]",
                            "Money flow [from 21]",
                            "Force index [from 13]",
                            "Volume",
                            "Grid",
                            "Logo"};
  ASSERT_EQ(d.List.Count(), 8);
  for (int row = 0; row < 8; ++row) EXPECT_EQ(d.List.Row(row).Caption, captions[row]);
  // SetParam is expected to turn Apply on for a ticked indicator, so row 0 is ticked first. The
  // flag is then forced off so that the later true can come from SetParam alone.
  d.ClickCheck(0, true);
  d.ApplyEnabled = false;
  d.SetParam("ROC", 1, 20);
  EXPECT_EQ(d.List.Row(0).Caption, "Rate of change [from 20]");
  EXPECT_TRUE(d.ApplyEnabled) << "rate of change is ticked";
}

TEST(AskPlotIndic, ACodeTicksItsIndicatorAndOpensItsPage) {
  // The row numbers follow the caption order of the test above. RSI has no row here, so the
  // selection is -1, the page stays at pgRoc and Apply stays off.
  struct Case {
    const char* code;
    int row;
    TAskPlotIndic::TPage page;
  } cases[] = {{"ROC", 0, TAskPlotIndic::pgRoc},        {"MOM", 1, TAskPlotIndic::pgMomentum},
               {"MAC", 2, TAskPlotIndic::pgMacd},       {"MFI", 3, TAskPlotIndic::pgMoneyFlow},
               {"FOR", 4, TAskPlotIndic::pgForceIndex}, {"VOL", 5, TAskPlotIndic::pgVolume},
               {"GRD", 6, TAskPlotIndic::pgGrid},       {"LGO", 7, TAskPlotIndic::pgLogo},
               {"RSI", -1, TAskPlotIndic::pgRoc}};
  for (const auto& c : cases) {
    test::TScopedChartPresets presets;
    TAskPlotIndic d;
    // This flag belongs to an indicator without a row. Ok must write back the rows it has and
    // leave this one alone, so a plain clear of all flags before storing the ticks would fail
    // here.
    d.IndicatorSettings.Items.RelativeStrength.Shown = true;
    d.SelectItemByCode(c.code);
    d.Show();
    EXPECT_EQ(d.List.Selected, c.row) << c.code;
    EXPECT_EQ(d.Page(), c.page) << c.code;
    EXPECT_EQ(d.ApplyEnabled, c.row >= 0) << c.code;
    d.Ok();
    EXPECT_TRUE(d.IndicatorSettings.Items.RelativeStrength.Shown) << "no row: kept";
  }
  test::TScopedChartPresets presets;
  TAskPlotIndic d;
  d.SelectItemByCode("MOM");
  // The code sets the flag in the settings copy at once; Show has not been called on this dialog.
  EXPECT_TRUE(d.IndicatorSettings.Items.Momentum.Shown);
  // The position list runs opposite to the stored value: item 1 stores Kind 0 and item 0 stores
  // Kind 1.
  d.SetPositionItem("MOM", 1);
  EXPECT_EQ(d.IndicatorSettings.Items.Momentum.Kind, 0) << "Centred stores 0";
  d.SetPositionItem("MOM", 0);
  EXPECT_EQ(d.IndicatorSettings.Items.Momentum.Kind, 1);
  d.SetMacdType(2);
  EXPECT_EQ(d.IndicatorSettings.Items.Macd.SubKind, 2) << "the type, not an off flag";
}

TEST(AskPlotIndic, WithNewChosenApplyWaitsForAnIndicator) {
  test::TScopedChartPresets presets;
  TAskPlotIndic d;
  d.SetChoiceMode(0);
  EXPECT_EQ(d.ChartChoice, TAskPlotIndic::ccNew);
  d.Show();
  // A grid is no indicator, so with a new chart chosen it does not give Apply anything to draw.
  d.ClickCheck(6, true);  // the grid alone
  EXPECT_FALSE(d.ApplyEnabled);
  int applied = 0;
  d.ApplyToChart = [&](const TPlotNameData&, int, const TGridLogoSettings&) { ++applied; };
  // Calling Apply while it is disabled must not reach the callback; the model itself holds the
  // guard, not just a greyed button.
  d.Apply();
  EXPECT_EQ(applied, 0);
  d.ClickCheck(4, true);  // force index
  EXPECT_TRUE(d.ApplyEnabled);
  d.Apply();
  EXPECT_EQ(applied, 1);
  // The change of choice follows the callback. A second Apply therefore goes to the active chart
  // instead of opening another new one.
  EXPECT_EQ(d.ChoiceMode, 1);
  EXPECT_EQ(d.ChartChoice, TAskPlotIndic::ccActive) << "Active from then on";
  EXPECT_FALSE(d.ApplyEnabled);
}

TEST(AskPlotDiags, AtMostOneDiagramIsTickedAndPointAndFigureWins) {
  // The click is a row number: 0 is point and figure, 1 is Kagi. The last case shows that
  // unticking the one ticked diagram is allowed, so none may remain.
  struct Case {
    bool paf, kagi;
    int click;
    bool on;
    bool pafAfter, kagiAfter;
  } cases[] = {
      {true, false, 1, true, true, false},  // Kagi over point and figure: refused
      {false, true, 0, true, true, false},  // point and figure over Kagi: taken
      {false, false, 1, true, false, true},
      {true, false, 0, false, false, false},
  };
  for (const auto& c : cases) {
    test::TScopedChartPresets presets;
    TAskPlotDiags d;
    d.DiagramSettings.Items.PointAndFigure.Shown = c.paf;
    d.DiagramSettings.Items.Kagi.Shown = c.kagi;
    d.Show();
    d.ClickCheck(c.click, c.on);
    EXPECT_EQ(d.List.Row(0).Checked, c.pafAfter);
    EXPECT_EQ(d.List.Row(1).Checked, c.kagiAfter);
    // Apply comes on even in the first case, where the Kagi tick was refused and the rows end as
    // they began.
    EXPECT_TRUE(d.ApplyEnabled);
  }
}

TEST(AskPlotDiags, SchemesMarksAndThicknessAndApplyOffersAdd) {
  test::TScopedChartPresets presets;
  TAskPlotDiags d;
  d.SetChoiceMode(0);
  d.SelectItemByCode("PAF");
  // A scheme is a pair of colour items: scheme 2 stores 12 for up and 9 for down. Changing up to 5
  // leaves the pair 5 and 9, which reads back as item 0.
  d.SetSchemeItem("PAF", 2);
  EXPECT_EQ(d.UpColourItem("PAF"), 12) << "Red / Blue: up blue";
  EXPECT_EQ(d.DownColourItem("PAF"), 9);
  EXPECT_EQ(d.SchemeItem("PAF"), 2);
  d.SetUpColourItem("PAF", 5);
  EXPECT_EQ(d.SchemeItem("PAF"), 0) << "\"-\"";
  d.SetMarkItem(1);
  EXPECT_EQ(d.DiagramSettings.Items.PointAndFigure.Styles[1], 2) << "O and X stored as 2";
  EXPECT_EQ(d.MarkItem(), 1);
  // Thickness takes no code and lands in Kagi's options although point and figure is selected.
  // Item 0 is stored as true.
  d.SetThicknessItem(0);
  EXPECT_TRUE(d.DiagramSettings.Items.Kagi.Options[2]);
  EXPECT_EQ(d.ThicknessItem(), 0);
  int applied = 0;
  d.ApplyToChart = [&](const TPlotNameData& settings, int choice, const TGridLogoSettings&) {
    ++applied;
    EXPECT_TRUE(settings.Items.PointAndFigure.Shown);
    // The callback still sees ccNew; ccAdd is set after it returns. The count below proves that
    // these inner checks ran at all.
    EXPECT_EQ(choice, TAskPlotDiags::ccNew);
  };
  d.Apply();
  EXPECT_EQ(applied, 1);
  EXPECT_EQ(d.ChartChoice, TAskPlotDiags::ccAdd);
}

}  // namespace
}  // namespace tw
