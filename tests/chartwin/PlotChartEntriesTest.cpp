// The entry points the Companies controller drives a chart window by.
#include <functional>

#include "base/DateSerial.h"
#include "charting/ChartTestNames.h"
#include "chartwin/ChartWindowFixture.h"

namespace tw {
namespace {

using test::ChartWindowTest;

// Drives the window model the way a controller would: name a slot, plot a basic, indicator or
// diagram chart, then scroll, replot or fill an empty screen. What comes of it is read back from
// the screen's charts, their items and the ticks on the menu items. Most calls need a name in the
// active slot first. Tests that plot several cases share one model and screen, so they reset the
// screen before each case.
TEST_F(ChartWindowTest, ABasicChartSwitchesOnItsItemsWithTheDefaultGridAndTicksThem) {
  struct Case {
    int kind;
    bool price, average1, average2, average3, bands, ichimoku;
  };
  const Case cases[] = {
      {1, true, false, false, false, false, false},
      {5, true, true, true, false, false, false},
      {6, true, true, true, true, false, false},
      {7, true, false, false, false, true, false},
      // The cloud alone: the price line goes off again.
      {8, false, false, false, false, false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.kind);
    // Clears the case before, so that the averages switched on by kind 6 cannot be mistaken for
    // something kind 7 did.
    screen.Reset();
    Open(c.kind);
    EXPECT_EQ(Chart().Settings().ChartKind, kChartPrice);
    // The cloud draws nothing on closing prices alone: the chart stays blank.
    EXPECT_EQ(Chart().Settings().Drawable, !c.ichimoku);
    EXPECT_TRUE(Chart().Settings().GridsShown);
    EXPECT_EQ(Items().Price.Shown, c.price);
    EXPECT_EQ(Average(1).Shown, c.average1);
    EXPECT_EQ(Average(2).Shown, c.average2);
    EXPECT_EQ(Average(3).Shown, c.average3);
    // The bands are held as average 5, so kind 7 switches that one on while averages 1 to 3 stay
    // off.
    EXPECT_EQ(Average(5).Shown, c.bands);
    EXPECT_EQ(Items().Ichimoku.Shown, c.ichimoku);
    EXPECT_EQ(Ticked(TChartItem::Price), c.price);
    EXPECT_EQ(Ticked(TChartItem::Average1), c.average1);
    EXPECT_EQ(Ticked(TChartItem::Average2), c.average2);
    EXPECT_EQ(Ticked(TChartItem::Bollinger), c.bands);
    EXPECT_EQ(Ticked(TChartItem::Ichimoku), c.ichimoku);
    EXPECT_TRUE(Ticked(TChartItem::Grid));
  }
}

TEST_F(ChartWindowTest, WithoutANameTheEntryPointsOnlyRefreshTheTicks) {
  Items().Price.Shown = true;  // left by an earlier screen, not drawable
  model.PlotBasicChart(5);
  model.PlotIndicatorChart(1, 4);
  model.PlotDiagramChart(1);
  // The indicator command would have made two charts had it gone ahead, as it does once a name is
  // set.
  EXPECT_EQ(screen.SafeCount(), 1);
  EXPECT_FALSE(Average(1).Shown);
  EXPECT_FALSE(Chart().Settings().Drawable);
  EXPECT_FALSE(Ticked(TChartItem::Price)) << "no active name, nothing ticked";
  EXPECT_FALSE(Enabled(TChartItem::DeleteChartMenu));
}

TEST_F(ChartWindowTest, IndicatorScreensPutTheIndicatorOnALinearLowerChart) {
  struct Case {
    int upper, kind;
    uint8_t lowerKind;
    TItemField lowerItem;  // nullptr: nothing on it
  };
  const Case cases[] = {
      // OCHL bars over the money flow, both drawing nothing on closes alone.
      {2, 9, kChartIndicator, &TNameItemsRecord::MoneyFlow},
      {1, 4, kChartIndicator, &TNameItemsRecord::RelativeStrength},
      {1, 12, kChartVolume, &TNameItemsRecord::Volume},
      {1, 13, kChartIndicator, nullptr},
  };
  // Switched on before plotting, so that the lower chart has to refuse the option while the upper
  // one takes it.
  ChartDesign.LogScale = true;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.kind);
    screen.Reset();
    model.SetScreenName(1, Name(1));
    model.PlotIndicatorChart(c.upper, c.kind);
    model.ShowGrids();
    // Stops here on a wrong count, because the checks below read chart 2.
    ASSERT_EQ(screen.SafeCount(), 2);
    // The prices take the upper 80 per cent of the height and the indicator the fifth below.
    EXPECT_EQ(screen.GetChartBottomPercent(1), 80.0);
    EXPECT_EQ(Items(1).OCHL.Shown, c.upper == 2);
    EXPECT_EQ(Items(1).Price.Shown, c.upper != 2);
    EXPECT_EQ(Ticked(TChartItem::Ochl), c.upper == 2);
    EXPECT_EQ(Chart(2).Settings().ChartKind, c.lowerKind);
    EXPECT_FALSE(Chart(2).Settings().LogScale) << "the log design option stays with the prices";
    EXPECT_TRUE(Chart(1).Settings().LogScale);
    // Goes through the whole table of items, so an extra item on the lower chart fails as well as
    // a missing one. A null lowerItem equals no row's field, so for kind 13 every item must be
    // off.
    for (const TPlotItemRow& row : PlotItemRows())
      EXPECT_EQ((Items(2).*row.Field).Shown, row.Field == c.lowerItem) << row.Code;
  }
}

TEST_F(ChartWindowTest, ScrollingMovesBothDatesByAShareOfTheSpanWithinTheDataAndTheCentury) {
  const double end = DateTextToSerial(WindowEndDateText());
  const double start = DateTextToSerial(WindowStartDateText());
  using Check = std::function<void(const TChartSettings& before, const TChartSettings& after)>;
  struct Case {
    const char* what;
    double first;  // the first of 200 daily prices
    // Per cent of the span shown: positive moves to earlier dates, negative to later ones, and
    // Shift turns the direction round. With a span of 199 days, 10 moves both dates by 19.9 days.
    int position;
    bool shift;
    int steps;
    Check check;
  };
  const auto span = [](const TChartSettings& s) { return s.DateTo - s.DateFrom; };
  const Case cases[] = {
      {"ten per cent earlier", 45000, 10, false, 1,
       [&](const TChartSettings& b, const TChartSettings& a) {
         EXPECT_DOUBLE_EQ(a.DateFrom, b.DateFrom - span(b) / 10);
         EXPECT_DOUBLE_EQ(a.DateTo, b.DateTo - span(b) / 10);
       }},
      {"Shift: later", 45000, 10, true, 1,
       [&](const TChartSettings& b, const TChartSettings& a) {
         EXPECT_DOUBLE_EQ(a.DateFrom, b.DateFrom + span(b) / 10);
         EXPECT_DOUBLE_EQ(a.DateTo, b.DateTo + span(b) / 10);
       }},
      // A whole span at a time: the first date shown stops at the last one
      // of the data.
      {"no further past the data", 45000, -100, false, 5,
       [&](const TChartSettings& b, const TChartSettings& a) {
         // The first step of -100 brings the first date to the old last one. The four steps after
         // it must not go further, or the chart would show no data at all.
         EXPECT_DOUBLE_EQ(a.DateFrom, b.FullDateTo);
         EXPECT_DOUBLE_EQ(a.DateTo, a.DateFrom + span(a));
       }},
      {"never after 2049", end - 199, -100, false, 3,
       [&](const TChartSettings&, const TChartSettings& a) {
         // The data already ends on the window's last date, so none of the three steps may move
         // the end past it.
         EXPECT_DOUBLE_EQ(a.DateTo, end);
         // The window keeps about its old length of 199 days: stopping at the limit must not
         // stretch it.
         EXPECT_GT(a.DateFrom, end - 250);
       }},
      {"never before 1950", start, 100, false, 3,
       [&](const TChartSettings&, const TChartSettings& a) {
         EXPECT_DOUBLE_EQ(a.DateFrom, start);
         EXPECT_LT(a.DateTo, start + 250);
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    screen.Reset();
    std::vector<double> prices(200, 120.0);
    model.SetScreenName(1, test::PriceName(test::Daily(c.first, prices)).Record());
    model.PlotBasicChart(1);
    model.ShowGrids();
    // A copy, because scrolling changes the chart's own settings and the check needs both states.
    const TChartSettings before = Chart().Settings();
    if (c.shift) model.KeyDown(TChartKey::Shift);
    for (int step = 0; step < c.steps; ++step) model.ScrollDates(c.position);
    // Released in every case, pressed or not, so that a held Shift does not turn the next case's
    // direction round.
    model.KeyUp(TChartKey::Shift);
    c.check(before, Chart().Settings());
    EXPECT_EQ(Chart().Settings().DateMode, kDatesChosen);
  }
}

TEST_F(ChartWindowTest, AReplotTakesTheDialogsNameIntoTheActiveSlotOfEveryChart) {
  Open(5);
  // The name the faked name dialog hands back when the model asks for one.
  names.chosen = Name(2);
  model.ReplotNames();
  EXPECT_EQ(screen.Names[1].Record().Name, Name(2).Name);
  EXPECT_EQ(Chart().Names[1].Record().Name, Name(2).Name);
  EXPECT_TRUE(Average(2).Shown) << "the items stay with the slot";
  EXPECT_TRUE(Chart().Settings().Drawable);
  names.chosen = TNameRecord{};
  model.ReplotNames();
  EXPECT_EQ(screen.Names[1].Record().Name, Name(2).Name) << "no name chosen: nothing";
}

TEST_F(ChartWindowTest, AnEmptyAutoPlotScreenGetsAPriceLine) {
  model.SetScreenName(1, Name(1));
  // Empty means without items: the name set above does not count.
  EXPECT_TRUE(model.ScreenIsEmpty());
  model.EnsurePriceLine();
  EXPECT_TRUE(Items().Price.Shown);
  EXPECT_TRUE(Chart().Settings().Drawable);
  EXPECT_FALSE(model.ScreenIsEmpty());
  EXPECT_TRUE(Ticked(TChartItem::Price));
}

TEST_F(ChartWindowTest, EachSlotOpensItsChartsMenuCommandsHelp) {
  // The help numbers do not follow from the slot by one fixed offset: slots 1 and 5 lie 5110 below
  // theirs, slot 9 only 5109.
  const std::pair<int, int> cases[] = {{1, 5111},  {5, 5115},  {9, 5118},  {10, 5131},
                                       {22, 5151}, {25, 5171}, {26, 5180}, {0, 5100}};
  for (const auto& [slot, context] : cases) {
    model.SetScreenKind(slot);
    EXPECT_EQ(model.HelpContext(), context) << slot;
    EXPECT_EQ(screen.ScreenKind, slot);
  }
}

}  // namespace
}  // namespace tw
