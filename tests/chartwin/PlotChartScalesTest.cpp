// The chart, layout and scale commands, the drawing tools and the items'
// enabled states.
#include "base/DateSerial.h"
#include "charting/ChartTestNames.h"
#include "chartwin/ChartWindowFixture.h"

namespace tw {
namespace {

using test::ChartWindowTest;

// Runs the window's commands for deleting and sizing charts, line width, axis type, periods, names
// and drawing tools, along with the Enter, Escape and Shift keys. A command goes to the model,
// which changes the screen, its active chart or the tools' state and brings the menu items into
// line; the tests compare these with one another. Most tests open a drawn chart first, since many
// items are disabled without one. Charts are stacked from the top, each placed by the per cent of
// the height where it ends.
TEST_F(ChartWindowTest, DeletingAStackedChartMovesTheOthersUpAndKeepsTheirEnds) {
  Open(1);
  screen.SetChartCount(3);
  // Marks chart 3 by its kind, so that it can be recognised after it has moved up.
  Chart(3).SetChartKind(kChartVolume);
  for (auto [chart, end] : {std::pair{1, 50.0}, {2, 80.0}, {3, 100.0}})
    screen.SetChartBottomPercent(chart, end);
  model.SelectChart(2);
  model.DeleteActiveChart();
  EXPECT_EQ(screen.SafeCount(), 2);
  // Ends of 50, 80 and 100 become 80 and 100: chart 1 grows into the space of the deleted chart 2,
  // and the chart below keeps its place.
  EXPECT_EQ(screen.GetChartBottomPercent(1), 80.0);
  EXPECT_EQ(screen.GetChartBottomPercent(2), 100.0);
  EXPECT_EQ(Chart(2).Settings().ChartKind, kChartVolume) << "the old chart 3";
  EXPECT_EQ(Chart(3).Settings().ChartKind, kChartPrice) << "reset for later use";
  EXPECT_EQ(model.ActiveChartIndex(), 1);
  EXPECT_EQ(model.MinimumHeight(), TPlotChartModel::kMinimumHeight);
}

TEST_F(ChartWindowTest, DeletingTheOnlyChartEmptiesItButKeepsItsNameAndKind) {
  Open(5);
  model.DeleteActiveChart();
  // The last chart is emptied, not removed, so the count never drops to zero here.
  EXPECT_EQ(screen.SafeCount(), 1);
  EXPECT_EQ(Chart().Settings().ActiveName, 1);
  EXPECT_EQ(Chart().Settings().ChartKind, kChartPrice);
  EXPECT_FALSE(Items().Price.Shown);
  EXPECT_FALSE(Average(1).Shown);
  EXPECT_FALSE(Ticked(TChartItem::Price));
  EXPECT_EQ(model.MinimumHeight(), TPlotChartModel::kMinimumHeightOneChart);
}

TEST_F(ChartWindowTest, LineWidthAlternatesThinAndThick) {
  Open(1);
  // Only 1 turns thick. Every other width tried, the odd 0 and 3 included, goes back to 1, so an
  // unexpected value ends up thin.
  const std::pair<int, int> cases[] = {{1, 2}, {2, 1}, {3, 1}, {0, 1}};
  for (const auto& [before, after] : cases) {
    screen.MutableSettings().LineThickness = before;
    model.ToggleLineWidth();
    EXPECT_EQ(screen.Settings().LineThickness, after) << before;
    EXPECT_EQ(model.Item(TChartItem::LineWidth).Hint,
              after == 2 ? "Set line width (currently thick)" : "Set line width (currently thin)");
  }
}

// A price chart with two averages has three legends; they stand one text
// height of the screen's font apart from the top of the plot on a log axis
// and on a linear one alike, and again after thick lines made the font
// larger than the scales' was and thin lines made it small again.
TEST_F(ChartWindowTest, LegendsStayOneLineApartWhateverTheAxisAndTheFont) {
  Open(5);
  const auto expectStacked = [this](const char* after) {
    SCOPED_TRACE(after);
    const int h = surface.Canvas.TextHeight("Mg");
    // The test canvas makes text one and a half times as high as its font size, so a font of 8
    // gives lines of 12.
    EXPECT_EQ(h, screen.FontSize * 3 / 2) << "the canvas is left in the screen's font";
    std::vector<int> rows;
    // A legend is anchored at a value on the price axis, not at a row. The same value lands on
    // another row when the axis type changes, so anchors must be worked out again, and the check
    // turns them back into rows.
    for (const TTextData& text : Chart().Texts)
      if (!text.Caption.empty()) rows.push_back(Chart().Frame().YOfValue(text.AnchorValue));
    const int top = Chart().Frame().PlotTop + 2;
    EXPECT_EQ(rows, (std::vector<int>{top, top + h, top + 2 * h}));
  };
  expectStacked("as plotted");
  // The steps build on each other: the chart starts logarithmic, and the thick font is tried on
  // both axis types before the lines turn thin again.
  const std::pair<const char*, void (TPlotChartModel::*)()> steps[] = {
      {"linear", &TPlotChartModel::ToggleLogScale},
      {"thick lines", &TPlotChartModel::ToggleLineWidth},
      {"logarithmic", &TPlotChartModel::ToggleLogScale},
      {"linear again", &TPlotChartModel::ToggleLogScale},
      {"thin lines", &TPlotChartModel::ToggleLineWidth},
  };
  for (const auto& [what, step] : steps) {
    (model.*step)();
    expectStacked(what);
  }
  // Three switches from a logarithmic start end on a linear axis, which shows that the steps
  // really changed it.
  EXPECT_FALSE(Chart().Settings().LogScale);
}

TEST_F(ChartWindowTest, ItemsAreEnabledByTheNameAndTheActiveChart) {
  const TChartItem items[] = {TChartItem::DeleteChartMenu,
                              TChartItem::DeleteChartButton,
                              TChartItem::ScalesMenu,
                              TChartItem::SetScales,
                              TChartItem::AllPrices,
                              TChartItem::LinesMenu,
                              TChartItem::Grid,
                              TChartItem::Text,
                              TChartItem::Accept,
                              TChartItem::LogLin};
  struct Case {
    const char* what;
    std::vector<bool> enabled;  // in the order of items
  };
  const Case cases[] = {
      {"no name", {false, true, false, false, false, false, false, false, false, false}},
      {"a name, nothing drawn",
       {false, true, true, true, false, false, false, false, false, false}},
      {"a drawn chart", {true, true, true, true, true, true, true, true, true, true}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const std::string what = c.what;
    // The screen is not reset between cases: the name set in the second is still there in the
    // third, so the order of the cases matters.
    if (what != "no name") model.SetScreenName(1, Name(1));
    if (what == "a drawn chart") model.PlotBasicChart(1);
    model.UpdateItemStates();
    std::vector<bool> enabled;
    for (TChartItem item : items) enabled.push_back(Enabled(item));
    EXPECT_EQ(enabled, c.enabled);
  }
}

TEST_F(ChartWindowTest, OneDrawingToolRunsAtATime) {
  Open(1);
  model.ToggleTool("LNE");
  EXPECT_TRUE(Ticked(TChartItem::DrawLine));
  EXPECT_TRUE(tools.State().LineTool);
  model.ToggleTool("GAN");
  EXPECT_FALSE(Ticked(TChartItem::DrawLine));
  EXPECT_FALSE(tools.State().LineTool);
  EXPECT_TRUE(tools.State().GannTool);
  model.ToggleTool("FRE");
  EXPECT_FALSE(tools.State().GannTool);
  EXPECT_TRUE(Ticked(TChartItem::FibRet));
  // The tool's code selects the kind: FRE starts the shared Fibonacci tool with kind 3.
  EXPECT_EQ(tools.State().FibKind, 3);
  model.PlotBasicItem("AVE1");  // any other command ends the tool
  EXPECT_FALSE(tools.State().FibTool);
  EXPECT_FALSE(Ticked(TChartItem::FibRet));
}

TEST_F(ChartWindowTest, EnterAcceptsAndEscapeCancelsWhateverToolRuns) {
  Open(1);
  // Counts repaints, because without a tool there is nothing else to tell Enter from Escape.
  const int before = repaints;
  model.KeyUp(TChartKey::Enter);
  EXPECT_EQ(repaints, before + 1) << "no tool: Enter only repaints";
  model.KeyDown(TChartKey::Escape);
  EXPECT_EQ(repaints, before + 1) << "no tool: Escape changes nothing";

  model.ToggleTool("LNE");
  // Read while the tool runs, so that the same line can be looked up after the cancel.
  const int line = Chart().Settings().CurrentLine;
  model.KeyDown(TChartKey::Escape);
  EXPECT_FALSE(tools.State().LineTool);
  EXPECT_FALSE(Chart().Lines[line].Shown) << "cancelled";

  model.ToggleTool("LNE");
  // Pressing Shift reports the key as not handled; it is the release that can accept a line.
  EXPECT_TRUE(model.KeyDown(TChartKey::Shift) == false);
  // Set by hand, since no mouse click is made here.
  tools.MutableState().NewLineByShift = true;  // begun by a Shift-click
  model.KeyUp(TChartKey::Shift);
  EXPECT_FALSE(tools.State().LineTool) << "releasing Shift accepts the line";
  // Accepting keeps the line on the chart, where Escape above took it off.
  EXPECT_TRUE(Chart().Lines[Chart().Settings().CurrentLine].Shown);
  EXPECT_FALSE(Ticked(TChartItem::DrawLine));
}

TEST_F(ChartWindowTest, LeavingTheWindowEndsTheToolAndPrinting) {
  std::vector<bool> print;
  gen.OnPrintEnabled = [&print](bool on) { print.push_back(on); };
  Open(1);
  model.Activate();
  model.ToggleTool("TXT");
  EXPECT_TRUE(tools.State().TextTool);
  model.Deactivate();
  EXPECT_FALSE(tools.State().TextTool);
  EXPECT_FALSE(Ticked(TChartItem::Text));
  EXPECT_EQ(print, (std::vector<bool>{true, false}));
  // Closing switches printing off once more, which is the third entry, and the Activate after it
  // adds none.
  model.Close();
  model.Activate();
  EXPECT_EQ(print, (std::vector<bool>{true, false, false})) << "a closing window stays out";
}

TEST_F(ChartWindowTest, MaximisingAChartGivesTheOthersTheirHeadersOnly) {
  Open(1);
  screen.SetChartCount(3);
  for (auto [chart, end] : {std::pair{1, 30.0}, {2, 60.0}, {3, 100.0}})
    screen.SetChartBottomPercent(chart, end);
  // The header's share below needs the laid-out height, so the layout must come first.
  screen.LayoutCharts();
  const double header = 100.0 * Chart(2).HeaderHeight() / screen.LaidOutHeight;
  model.MaximiseChart(2);
  // Ends are set in whole per cents. With a header of 20 in a height of 400, x is 5: chart 1 ends
  // at 5, chart 2 at 95, and chart 3 keeps the last 5 for its header.
  const int x = static_cast<int>(std::nearbyint(header));
  EXPECT_EQ(screen.GetChartBottomPercent(1), x);
  EXPECT_EQ(screen.GetChartBottomPercent(2), 100 - x);
}

TEST_F(ChartWindowTest, ANewNameReplacesTheActiveNameAndCancelLeavesIt) {
  // The faked name dialog answers as if cancelled.
  names.ok = false;
  model.NewName();
  EXPECT_TRUE(screen.Names[1].Record().Name.empty());
  names.ok = true;
  names.chosen = Name(2);
  model.NewName();
  EXPECT_EQ(screen.Names[1].Record().Name, Name(2).Name);
  // Each call leaves two entries, the cancelled one too: its caption and an empty one.
  EXPECT_EQ(names.captions,
            (std::vector<std::string>{"Replace screen name", "", "Replace screen name", ""}));
  // An item command on a screen without a name asks for one first.
  screen.Reset();
  // Counts from here, leaving out the two NewName calls above.
  names.asked = 0;
  model.PlotBasicItem("PRI");
  EXPECT_EQ(names.asked, 1);
  EXPECT_TRUE(Items().Price.Shown);
}

TEST_F(ChartWindowTest, APeriodEndsAtTheLatestDateAndAllScalesShowsEveryDateAgain) {
  std::vector<double> prices(200, 150.0);
  const double end = DateTextToSerial("31Mar13");
  // The first of 200 daily prices lies 199 days before the end, so the last falls on 31 March
  // itself.
  model.SetScreenName(1, test::PriceName(test::Daily(end - 199, prices)).Record());
  model.PlotBasicChart(1);
  model.ShowGrids();
  const TChartSettings whole = Chart().Settings();
  model.SetPeriod(2);
  EXPECT_EQ(Chart().Settings().DateTo, end);
  // A month back from 31 March would be 31 February, so the period starts on that month's last
  // day, the 28th.
  EXPECT_EQ(SerialToDateText(Chart().Settings().DateFrom), "28Feb13");
  model.AllScales();
  EXPECT_EQ(Chart().Settings().DateFrom, whole.DateFrom);
  EXPECT_EQ(Chart().Settings().DateTo, whole.DateTo);
  // The mode goes back to whole as well, so the chart no longer counts as showing chosen dates.
  EXPECT_EQ(Chart().Settings().DateMode, kDatesWhole);
}

}  // namespace
}  // namespace tw
