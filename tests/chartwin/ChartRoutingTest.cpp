// Where the commands this edition shows nowhere, or only on screens the
// Companies controller makes, are routed: which item of which chart they
// switch and tick.
#include <functional>
#include <string>
#include <tuple>

#include "chartwin/ChartWindowFixture.h"

namespace tw {
namespace {

using test::ChartWindowTest;

// Each row builds a fresh screen, runs one command and then looks at the chart that is active
// afterwards. A false result therefore covers three outcomes: the item was switched off, the
// command did nothing, or it acted on another chart.
TEST_F(ChartWindowTest, ItemCommandsReachTheItemOfAChartOfTheirKind) {
  struct Case {
    const char* what;
    int screenKind;  // 1 a price chart, 2 price over an empty indicator chart, 3 price over
                     // volume, 4 a point-and-figure chart, 5 five price charts
    std::function<void(TPlotChartModel&)> command;
    // A pointer to a member of the items record, so one expectation further down can read
    // whichever item the row names.
    TItemField item;  // on the active chart's name 1
    bool shown;
    TChartItem tick;
    // The kind of the active chart after the command, which can differ from the one it started
    // with: the volume chart of screen 3 stays kChartVolume after VOL but becomes kChartIndicator
    // after FOR.
    uint8_t activeKind;
  };
  using I = TNameItemsRecord;
  using C = TChartItem;
  const Case cases[] = {
      {"ROC", 2, [](auto& m) { m.PlotIndicatorItem("ROC"); }, &I::RateOfChange, true,
       C::RateOfChange, kChartIndicator},
      {"momentum", 2, [](auto& m) { m.PlotIndicatorItem("MOM"); }, &I::Momentum, true, C::Momentum,
       kChartIndicator},
      {"money flow", 2, [](auto& m) { m.PlotIndicatorItem("MFI"); }, &I::MoneyFlow, true,
       C::MoneyFlow, kChartIndicator},
      {"volume toggles nothing on an indicator chart", 2,
       [](auto& m) { m.PlotIndicatorItem("VOL"); }, &I::Volume, false, C::Volume, kChartIndicator},
      {"volume off its volume chart", 3, [](auto& m) { m.PlotIndicatorItem("VOL"); }, &I::Volume,
       false, C::Volume, kChartVolume},
      // Volumes of closing prices alone draw nothing: the chart is free.
      {"an indicator on a volume chart that shows nothing", 3,
       [](auto& m) { m.PlotIndicatorItem("FOR"); }, &I::ForceIndex, true, C::ForceIndex,
       kChartIndicator},
      {"an indicator with a price chart active adds no chart", 1,
       [](auto& m) { m.PlotIndicatorItem("MAC"); }, &I::Macd, false, C::Macd, kChartPrice},
      {"point and figure off", 4, [](auto& m) { m.PlotDiagramItem("PAF"); }, &I::PointAndFigure,
       false, C::PointFigure, kChartDiagram},
      {"Kagi beside it", 4, [](auto& m) { m.PlotDiagramItem("KAG"); }, &I::Kagi, true, C::Kagi,
       kChartDiagram},
      {"a diagram with a price chart active", 1, [](auto& m) { m.PlotDiagramItem("KAG"); },
       &I::Kagi, false, C::Kagi, kChartPrice},
      {"the high", 1, [](auto& m) { m.PlotBasicItem("HIG"); }, &I::High, true, C::High,
       kChartPrice},
      {"the stop loss", 1, [](auto& m) { m.PlotBasicItem("STP"); }, &I::Stop, true, C::StopLoss,
       kChartPrice},
      {"a basic item on an indicator chart goes to the price chart", 2,
       [](auto& m) { m.PlotBasicItem("LOW"); }, &I::Low, false, C::Low, kChartIndicator},
      {"five charts: no room for an indicator", 5, [](auto& m) { m.PlotIndicatorItem("ROC"); },
       &I::RateOfChange, false, C::RateOfChange, kChartPrice},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The rows share the fixture's one screen, model and message list. Without this reset a chart
    // or message left by one row would count in the next, and name 1 has to be set again before
    // anything is plotted.
    screen.Reset();
    ui.messages.clear();
    model.SetScreenName(1, Name(1));
    if (c.screenKind == 1 || c.screenKind == 5) model.PlotBasicChart(1);
    if (c.screenKind == 2) model.PlotIndicatorChart(1, 13);
    if (c.screenKind == 3) model.PlotIndicatorChart(1, 12);
    if (c.screenKind == 4) model.PlotDiagramChart(1);
    // The commands look at the active chart, so on the two-chart screens the lower one is selected
    // first. Without this the rows would test the price chart above it.
    if (c.screenKind == 2 || c.screenKind == 3) model.SelectChart(2);
    // The count is raised on the screen itself, after one price chart was plotted, so the command
    // meets a full screen with a price chart active.
    if (c.screenKind == 5) screen.SetChartCount(5);
    c.command(model);
    // The selected chart is looked up after the command has run. For LOW on screen 2 that is still
    // the indicator chart, where Low stays unshown and unticked although the command did switch it
    // on in chart 1.
    EXPECT_EQ((model.Screen().SelectedChart().NameItems[1].Items.*c.item).Shown, c.shown);
    EXPECT_EQ(Ticked(c.tick), c.shown);
    EXPECT_EQ(model.Screen().SelectedChart().Settings().ChartKind, c.activeKind);
    if (c.screenKind == 5) EXPECT_EQ(Headings(), std::vector<std::string>{"Cannot Draw Chart"});
    // The basic item went to the price chart; the indicator chart stays
    // active.
    if (c.item == &I::Low) EXPECT_TRUE(Items(1).Low.Shown);
  }
}

// This edition adds no chart for an indicator, so an indicator command
// with a price chart active would change nothing.
TEST_F(ChartWindowTest, AnIndicatorItemIsOfferedExactlyWhereItsCommandActs) {
  struct Case {
    const char* what;
    std::function<void(TPlotChartModel&)> screen;
    // Whether MAC and VOL, in that order, are expected to do something on this screen. The two
    // differ on the indicator chart alone, where MAC is drawn and VOL toggles nothing.
    bool indicatorActs, volumeActs;
  };
  const Case cases[] = {
      {"a price chart alone", [](auto& m) { m.PlotBasicChart(1); }, false, false},
      {"the price chart above an indicator chart", [](auto& m) { m.PlotIndicatorChart(1, 3); },
       false, false},
      {"the indicator chart under it",
       [](auto& m) {
         m.PlotIndicatorChart(1, 3);
         m.SelectChart(2);
       },
       true, false},
      {"a volume chart that shows nothing yet",
       [](auto& m) {
         m.PlotIndicatorChart(1, 12);
         m.SelectChart(2);
       },
       true, true},
      {"a full screen, which says so",
       [](auto& m) {
         m.PlotBasicChart(1);
         // Nothing can be added to five charts, yet both commands count as acting here, because a
         // message to the user is also an effect.
         m.Screen().SetChartCount(5);
       },
       true, true},
      {"quarters, which offer to free one",
       [](auto& m) {
         m.PlotBasicChart(1);
         m.ToggleQuarters();
       },
       true, true},
  };
  // What the user sees change: the charts, their kinds and what they show.
  const auto shown = [this] {
    // Builds a short text to compare before and after a command: the chart count, then for each
    // chart a blank, its kind number, and M or V if Macd or Volume is shown. Switching Macd on in
    // the second of two charts adds an M at the end, and a chart that changes kind changes its
    // number.
    std::string charts = std::to_string(screen.SafeCount());
    for (int i = 1; i <= screen.SafeCount(); ++i) {
      const TChartData& chart = screen.Chart(i);
      const TNameItemsRecord& items = chart.NameItems[1].Items;
      charts += " " + std::to_string(chart.Settings().ChartKind) + (items.Macd.Shown ? "M" : "") +
                (items.Volume.Shown ? "V" : "");
    }
    return charts;
  };
  for (const Case& c : cases) {
    for (const auto& [code, item, acts] : {std::tuple{"MAC", TChartItem::Macd, c.indicatorActs},
                                           std::tuple{"VOL", TChartItem::Volume, c.volumeActs}}) {
      SCOPED_TRACE(std::string(c.what) + ", " + code);
      // The screen is built anew for each of the two commands, so what MAC plotted cannot alter
      // what VOL finds.
      screen.Reset();
      ui.messages.clear();
      model.SetScreenName(1, Name(1));
      c.screen(model);
      // A row may change the screen behind the model's back, as the full screen does with
      // SetChartCount, so the item states are worked out again before they are read.
      model.UpdateItemStates();
      EXPECT_EQ(Enabled(item), acts);
      // Position 0 means the hint begins with these words: an item that is not offered tells the
      // user what to click first.
      if (!acts) EXPECT_EQ(model.Item(item).Hint->find("Click a"), 0u) << *model.Item(item).Hint;
      const std::string before = shown();
      model.PlotIndicatorItem(code);
      // A command has acted if the charts look different or a message came up. This is held
      // against the same flag as Enabled above, so an item offered without effect fails, and so
      // does an item that works but is greyed.
      EXPECT_EQ(shown() != before || !ui.messages.empty(), acts) << before << " to " << shown();
    }
  }
}

TEST_F(ChartWindowTest, ToolsAndSwitchesReachTheScreenAndTickThemselves) {
  struct Case {
    const char* what;
    std::function<void(TPlotChartModel&)> command;
    // Picks the switch this tool must set out of the tool state. The two Fibonacci tools share
    // FibTool and are told apart by FibKind, 1 for arcs and 2 for the fan.
    std::function<bool(const TToolState&)> tool;
    TChartItem tick;
  };
  using C = TChartItem;
  const Case cases[] = {
      {"Fibonacci arcs", [](auto& m) { m.ToggleTool("FAR"); },
       [](const TToolState& t) { return t.FibTool && t.FibKind == 1; }, C::FibArc},
      {"Fibonacci fan", [](auto& m) { m.ToggleTool("FFA"); },
       [](const TToolState& t) { return t.FibTool && t.FibKind == 2; }, C::FibFan},
      {"speed lines", [](auto& m) { m.ToggleTool("SPE"); },
       [](const TToolState& t) { return t.SpeedTool; }, C::Speed},
      {"trend line", [](auto& m) { m.ToggleTool("TRE"); },
       [](const TToolState& t) { return t.TrendTool; }, C::Trend},
      {"percent change", [](auto& m) { m.ToggleTool("CHN"); },
       [](const TToolState& t) { return t.ChangeTool; }, C::PerCent},
      {"find date and price", [](auto& m) { m.ToggleTool("FND"); },
       [](const TToolState& t) { return t.FindTool && t.SnapToSeries; }, C::FindPrice},
      {"magnify", [](auto& m) { m.ToggleMagnify(); },
       [](const TToolState& t) { return t.MagnifyTool; }, C::Magnify},
      {"date selection", [](auto& m) { m.ToggleSelectDates(); },
       [](const TToolState& t) { return t.SelectDatesTool; }, C::SelectDate},
  };
  // The window is opened once for all the rows, unlike the tests above, which rebuild the screen
  // for each command.
  Open(1);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    c.command(model);
    EXPECT_TRUE(c.tool(tools.State()));
    EXPECT_TRUE(Ticked(c.tick));
    // Checks that cancelling clears the tick, and also leaves the tool off for the next row, whose
    // command is a toggle.
    model.CancelAllTools();
    EXPECT_FALSE(Ticked(c.tick));
  }
  // The key goes down before the tool is switched on. The loop has just cancelled the tools, so
  // this FND turns the cross-hair on, and the row above showed that without Ctrl it snaps to the
  // line.
  model.KeyDown(TChartKey::Ctrl);
  model.ToggleTool("FND");
  EXPECT_FALSE(tools.State().SnapToSeries) << "Ctrl lets the cross-hair leave the line";
}

TEST_F(ChartWindowTest, TheOtherSwitchesChangeTheScreenAndTickThemselves) {
  Open(1);
  model.ToggleLogo();
  // Compares the tick with the setting and not with a fixed value, so it holds whichever way the
  // logo was set at the start.
  EXPECT_EQ(Ticked(TChartItem::Logo), Chart().Settings().LogoShown);
  model.ToggleBollinger();
  // The Bollinger switch works through average 5: it shows both the average and the band around
  // it.
  EXPECT_TRUE(Average(5).Shown);
  EXPECT_TRUE(Average(5).ShowBand);
  EXPECT_TRUE(Ticked(TChartItem::Bollinger));
  model.ToggleInverted();
  EXPECT_TRUE(Chart().Settings().Inverted);
  EXPECT_EQ(model.Item(TChartItem::Invert).Hint,
            "Show chart with price scale inverted [scale is currently inverted]");
  model.ToggleQuarters();
  EXPECT_TRUE(screen.Settings().Quarters);
  EXPECT_EQ(screen.SafeCount(), 4);
  EXPECT_TRUE(Ticked(TChartItem::Quarters));
  model.TogglePrintLandscape();
  // Landscape is kept as a number in the program-wide defaults and not in the screen's settings,
  // so the tick is turned into 1 or 0 to compare.
  EXPECT_EQ(ChartDefaults.Landscape, Ticked(TChartItem::PrintLandscape) ? 1 : 0);
}

}  // namespace
}  // namespace tw
