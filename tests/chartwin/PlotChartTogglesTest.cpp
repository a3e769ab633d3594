// The item toggles and setters: what they switch, tick and draw.
#include <functional>
#include <set>
#include <sstream>

#include "charting/ChartTestNames.h"
#include "charting/ItemDescriptions.h"
#include "chartwin/ChartDialogs.h"
#include "chartwin/ChartWindowFixture.h"

namespace tw {
namespace {

using test::ChartWindowTest;

// Drives the chart window's item commands and setters and checks four results: the stored
// settings, the ticks and hints of the commands, the messages, and the drawing calls that were
// made. A test usually sets a name, plots a chart, empties the record of drawing calls through
// Drawn, gives one command and looks at what that command alone caused. Names with a chosen number
// of prices test the minimum each item needs, and a fake set of dialogs records what a Ctrl click
// opens. On screens with two charts, the selected chart decides which one a command acts on.
TNameRecord Prices(int count) {
  std::vector<double> prices;
  // The values run from 100 to 106 and start again, so the eighth price is 100 once more. The
  // tests depend on how many prices there are, not on their size.
  for (int i = 0; i < count; ++i) prices.push_back(100 + (i % 7));
  return test::PriceName(test::Daily(45000, prices)).Record();
}

// The specify dialogs, noting what they were opened for.
class FakeDialogs : public TChartDialogs {
 public:
  // Calls are kept in order and never cleared, so comparing the whole list also shows that nothing
  // else was opened.
  std::vector<std::string> opened;
  void SpecifyBasic(TPlotChartModel&, std::string_view code, bool expand) override {
    Note("basic", code, expand);
  }
  void SpecifyIndicator(TPlotChartModel&, std::string_view code, bool expand) override {
    Note("indicator", code, expand);
  }
  void SpecifyDiagram(TPlotChartModel&, std::string_view code, bool expand) override {
    Note("diagram", code, expand);
  }
  void SpecifyLines(TPlotChartModel&, std::string_view code, bool expand) override {
    Note("lines", code, expand);
  }
  void Layout(TPlotChartModel&) override { opened.push_back("layout"); }
  void Scales(TPlotChartModel&) override { opened.push_back("scales"); }

 private:
  // Entries read like "basic AVE2 open", where the last word appears only when the dialog was
  // asked to expand the item.
  void Note(const char* dialog, std::string_view code, bool expand) {
    opened.push_back(std::string(dialog) + " " + std::string(code) + (expand ? " open" : ""));
  }
};

TEST_F(ChartWindowTest, AToggleSwitchesTheItemAndItsLegendAndTicksIt) {
  Open(1);
  // Built before the toggle from the chart's own settings, so the search looks for the exact text
  // the chart should draw. FindText gives 0 when the text is absent.
  const std::string legend =
      ItemLegend(Name(1).Name, Chart().NameItems[1], itemcode::Average, 2, "");
  model.PlotBasicItem("AVE2");
  EXPECT_TRUE(Average(2).Shown);
  EXPECT_TRUE(Ticked(TChartItem::Average2));
  EXPECT_NE(Chart().FindText(legend), 0);
  EXPECT_EQ(model.Item(TChartItem::Average2).Hint,
            "Plot average for active name [simple average of 13, lagging]");
  model.PlotBasicItem("AVE2");
  EXPECT_FALSE(Average(2).Shown);
  EXPECT_FALSE(Ticked(TChartItem::Average2));
  EXPECT_EQ(Chart().FindText(legend), 0);
  // The price line is already on after Open(1), so a single call switches it off.
  model.PlotBasicItem("PRI");
  EXPECT_FALSE(Items().Price.Shown);
  EXPECT_FALSE(Ticked(TChartItem::Price));
  EXPECT_GT(repaints, 0);
}

TEST_F(ChartWindowTest, ASetterDrawsAgainOnlyWhatChangedAndStoresEveryEdit) {
  Open(5);
  // Drops the calls made by setting up the chart, so that the next check sees only what the
  // setters draw.
  Drawn();
  TItemRecord price = Items().Price;
  model.SetPlotItem(itemcode::Price, price);
  TAverageData average = Average(1);
  model.SetAverage(1, average);
  EXPECT_TRUE(Drawn().empty()) << "the same settings draw nothing";

  TItemRecord high = Items().High;
  // The high is not shown on this chart, which is why a new colour has nothing to redraw.
  high.Colours[1] = 0x0000FF;
  model.SetPlotItem(itemcode::High, high);
  EXPECT_EQ(Items().High.Colours[1], 0x0000FF);
  EXPECT_TRUE(Drawn().empty()) << "a hidden item's colour is stored, nothing drawn";

  // Average 1 is on in this chart, so the same kind of edit must now reach the surface.
  average.Colour = 0x00FF00;
  model.SetAverage(1, average);
  EXPECT_EQ(Average(1).Colour, 0x00FF00);
  EXPECT_TRUE(Average(1).Shown);
  EXPECT_FALSE(Drawn().empty()) << "a shown item's colour is drawn again";

  TLineData line;
  line.Date1 = 45100;
  line.Date2 = 45200;
  line.Value1 = line.Value2 = 100;
  line.Shown = true;
  model.SetLine(3, line);
  EXPECT_FALSE(Drawn().empty());
  line.Style = psDash;  // not a field a line is judged by
  // Style plays no part in deciding whether a line has changed, so nothing is drawn, yet the new
  // value must still be stored.
  model.SetLine(3, line);
  EXPECT_TRUE(Drawn().empty());
  EXPECT_EQ(Chart().Lines[3].Style, psDash) << "an edit is never dropped";

  TTextData text;
  text.SetCaption("Results day");
  text.AnchorDate = 45150;
  text.AnchorValue = 100;
  text.Shown = true;
  model.SetText(1, text);
  EXPECT_FALSE(Drawn().empty());
  // Setting an identical text again must draw nothing, as with the price and the average above.
  model.SetText(1, text);
  EXPECT_TRUE(Drawn().empty());
}

// The charts of the screen whose band a recorded drawing call reaches.
std::set<int> ChartsTouched(const std::vector<std::string>& calls, const TScreenData& screen) {
  std::set<int> charts;
  const auto touch = [&](int y) {
    // Bands are half-open: a chart owns the rows from the bottom of the one above up to, but not
    // including, its own bottom. A row on the border therefore belongs to exactly one chart.
    for (int i = 1; i <= screen.SafeCount(); ++i)
      if (y >= screen.BottomPx[i - 1] && y < screen.BottomPx[i]) charts.insert(i);
  };
  for (const std::string& call : calls) {
    std::istringstream words(call);
    std::string verb;
    words >> verb;
    std::vector<int> numbers;
    // Reading stops at the first word that is not a whole number, so the wording of a text call
    // does not end up among the coordinates.
    for (int n; words >> n;) numbers.push_back(n);
    if ((verb == "Line" || verb == "Fill" || verb == "Rectangle") && numbers.size() >= 4) {
      touch(numbers[1]);
      // A line's second y is a row it reaches, while the bottom of a box is one past its last row.
      // If chart 1 ends at 240, a fill down to 240 covers row 239 at most and must not count as
      // touching chart 2.
      touch(verb == "Line" ? numbers[3] : numbers[3] - 1);
    } else if ((verb == "Text" || verb == "Pixel") && numbers.size() >= 2) {
      touch(numbers[1]);
    }
  }
  return charts;
}

TEST_F(ChartWindowTest, AToggleDrawsOnlyTheChartItChanges) {
  model.SetScreenName(1, Name(1));
  model.PlotIndicatorChart(1, 4);
  model.ShowGrids();
  screen.Prepare();
  // Plotting both charts draws on both, so those calls are dropped before the toggle is measured.
  Drawn();
  model.PlotBasicItem("AVE1");
  EXPECT_EQ(ChartsTouched(Drawn(), screen), std::set<int>{1});
  model.SelectChart(2);
  // Selecting a chart may draw too, and that must not be charged to the toggle.
  Drawn();
  model.PlotIndicatorItem("RSI");
  // The RSI came on with the chart, so this toggle switches it off. Removing an item must be as
  // confined to its chart as adding one.
  EXPECT_FALSE(Items(2).RelativeStrength.Shown);
  EXPECT_EQ(ChartsTouched(Drawn(), screen), std::set<int>{2});
}

TEST_F(ChartWindowTest, AnItemWithTooFewPricesStaysOffAndTheUserIsTold) {
  struct Case {
    const char* what;
    int prices;
    bool on;
  };
  // MACD 12 and 26 needs 27 prices, point and figure 10, the price 2.
  const Case cases[] = {{"MACD", 26, false}, {"MACD", 27, true},  {"PAF", 9, false},
                        {"PAF", 10, true},   {"price", 1, false}, {"price", 2, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.what) + " " + std::to_string(c.prices));
    screen.Reset();
    ui.messages.clear();
    model.SetScreenName(1, Prices(c.prices));
    const std::string what = c.what;
    if (what == "MACD") {
      // The MACD is not on after this set-up, so the one toggle below is the attempt to switch it
      // on.
      model.PlotIndicatorChart(1, 13);
      model.SelectChart(2);
      model.PlotIndicatorItem("MAC");
      EXPECT_EQ(Items(2).Macd.Shown, c.on);
      EXPECT_EQ(Ticked(TChartItem::Macd), c.on);
    } else if (what == "PAF") {
      model.PlotDiagramChart(1);
      model.PlotDiagramItem("PAF");  // off: no check
      model.PlotDiagramItem("PAF");
      EXPECT_EQ(Items().PointAndFigure.Shown, c.on);
    } else {
      model.PlotBasicChart(1);
      ui.messages.clear();  // a single price: the set-up's own word on it
      // The first call switches the price off and the second tries to switch it on again, which is
      // where the number of prices is checked.
      model.PlotBasicItem("PRI");
      model.PlotBasicItem("PRI");
      EXPECT_EQ(Items().Price.Shown, c.on);
    }
    // The whole list is compared, so a second message for the same refusal would fail as well.
    EXPECT_EQ(Headings(),
              c.on ? std::vector<std::string>{} : std::vector<std::string>{"Not Enough Data"});
  }
}

// A name with a single price cannot be charted: the window says so in the
// words of the item it was set up for and goes, rather than stand blank
// under an empty header. Two prices are a chart with the name above it.
TEST_F(ChartWindowTest, AChartSetUpForASinglePriceSaysWhyAndClosesTheWindow) {
  struct Case {
    const char* setUp;
    // Plotting is held back in a function because the name with the right number of prices has to
    // be on the screen first.
    std::function<void()> plot;
    std::string item;
    int needed;
  };
  // The number in the message is the minimum of the item itself, 10 for point and figure. Still,
  // two prices are enough for each of these set-ups to stand without a message, including that
  // one.
  const Case cases[] = {
      {"price", [&] { model.PlotBasicChart(1); }, "the price", 2},
      {"candles", [&] { model.PlotBasicChart(3); }, "the price", 2},
      {"RSI under the price", [&] { model.PlotIndicatorChart(1, 4); }, "the price", 2},
      {"point and figure", [&] { model.PlotDiagramChart(1); }, "a Point and Figure diagram", 10},
  };
  int closes = 0;
  model.Links.CloseWindow = [&] { ++closes; };
  for (const Case& c : cases) {
    for (int prices : {1, 2}) {
      SCOPED_TRACE(std::string(c.setUp) + ", prices " + std::to_string(prices));
      screen.Reset();
      ui.messages.clear();
      // Both the count and the messages start afresh in each round, so the checks for exactly one
      // are not affected by the round before.
      closes = 0;
      model.SetScreenName(1, Prices(prices));
      c.plot();
      if (prices == 1) {
        ASSERT_EQ(ui.messages.size(), 1u);
        EXPECT_EQ(ui.messages[0].heading, "Not Enough Data");
        EXPECT_EQ(ui.messages[0].text, "There is not enough data to plot " + c.item +
                                           ".\r\rAt least " + std::to_string(c.needed) +
                                           " prices are needed and only one price has been "
                                           "entered.");
        EXPECT_EQ(closes, 1);
      } else {
        EXPECT_EQ(Headings(), std::vector<std::string>{});
        EXPECT_EQ(closes, 0);
        // Searching backwards from position 0 can match only at the start, so this tests that the
        // header begins with the name.
        EXPECT_EQ(Chart().HeaderCaption().rfind("ACM: Acme", 0), 0u) << Chart().HeaderCaption();
      }
    }
  }
}

// The Average chart switches on averages of 5 and of 13: one of 13 takes 14
// prices. A name with fewer is told of, as when that average is switched
// on by hand, and gets no line under its name; the other is drawn. A name
// with a single price is told of once, for the price, as its window goes.
TEST_F(ChartWindowTest, TheAverageChartDrawsOnlyTheAveragesTheNameHasPricesFor) {
  int closes = 0;
  model.Links.CloseWindow = [&] { ++closes; };
  screen.Reset();
  model.SetScreenName(1, Prices(1));
  model.PlotBasicChart(5);
  EXPECT_EQ(closes, 1);
  // The averages lack prices as well, but only the price is reported.
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_EQ(ui.messages[0].text.rfind("There is not enough data to plot the price.", 0), 0u);

  // Eight prices are enough for the average of 5 but not for 13, while 14 are just enough for
  // both.
  for (int prices : {8, 14}) {
    SCOPED_TRACE(std::to_string(prices) + " prices");
    screen.Reset();
    ui.messages.clear();
    const TNameRecord name = Prices(prices);
    model.SetScreenName(1, name);
    model.PlotBasicChart(5);
    model.ShowGrids();
    // The legend is built at each call, so it follows the chart's settings at that moment. Looking
    // for it checks what is drawn, apart from the Shown flag.
    const auto drawn = [&](int average) {
      return Chart().FindText(
                 ItemLegend(name.Name, Chart().NameItems[1], itemcode::Average, average, "")) != 0;
    };
    const bool enough = prices >= 14;
    EXPECT_TRUE(Average(1).Shown);
    EXPECT_TRUE(drawn(1));
    EXPECT_EQ(Average(2).Shown, enough);
    EXPECT_EQ(drawn(2), enough);
    EXPECT_EQ(Ticked(TChartItem::Average2), enough);
    if (enough) {
      EXPECT_TRUE(ui.messages.empty());
      continue;
    }
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].heading, "Not Enough Data");
    EXPECT_EQ(ui.messages[0].text,
              "There is not enough data to plot an average of 13.\r\rAt least 14 prices are "
              "needed and only 8 prices have been entered.");
  }
}

TEST_F(ChartWindowTest, CtrlOpensTheSpecifyDialogAtTheItemInsteadOfTogglingIt) {
  Open(1);
  const bool shown = Average(2).Shown;
  model.KeyDown(TChartKey::Ctrl);
  model.PlotBasicItem("AVE2");
  EXPECT_EQ(Average(2).Shown, shown) << "no dialogs yet: nothing at all";
  FakeDialogs dialogs;
  // The model is given a plain pointer, so the fake has to live until the last command of the
  // test.
  model.Dialogs = &dialogs;
  model.KeyDown(TChartKey::Ctrl);
  model.PlotBasicItem("AVE2");
  EXPECT_EQ(Average(2).Shown, shown);
  EXPECT_EQ(dialogs.opened, std::vector<std::string>{"basic AVE2 open"});
  // Releasing the key restores plain toggling. The list of opened dialogs must not grow from the
  // click that follows.
  model.KeyUp(TChartKey::Ctrl);
  model.PlotBasicItem("AVE2");
  EXPECT_NE(Average(2).Shown, shown) << "the next click without Ctrl toggles again";
  model.KeyDown(TChartKey::Ctrl);
  // The grid has no dialog of its own and opens the one for lines, at the code GRD.
  model.ToggleGrid();
  model.ToggleTool("FND");  // finding a price has no dialog: Ctrl only stops the snapping
  EXPECT_EQ(dialogs.opened, (std::vector<std::string>{"basic AVE2 open", "lines GRD open"}));
}

// A price chart whose active name is name 1 over an RSI chart whose active
// name is name 2: switched from either chart, the trigger-lines flag goes
// to each chart's own active name, never to the active chart's name number
// on the other chart.
TEST_F(ChartWindowTest, TheTriggerFlagReachesEachChartsOwnActiveName) {
  for (const int from : {1, 2}) {
    SCOPED_TRACE(from == 1 ? "from the price chart" : "from the indicator chart");
    screen.Reset();
    model.SetScreenName(1, Name(1));
    model.PlotIndicatorChart(1, 4);
    model.ShowGrids();
    // Name 2 is added after both charts exist and is made active with chart 2 selected. Chart 1
    // keeps name 1, and the assertion below confirms this before the flag is tested.
    model.SetScreenName(2, Name(2));
    model.SelectChart(2);
    screen.SetActiveName(2);
    ASSERT_EQ(Chart(1).Settings().ActiveName, 1);
    model.SelectChart(from);
    // Takes the chart first and then the name. As chart 1 has name 1 active and chart 2 has name
    // 2, equal numbers pick a chart's own active name and unequal ones the name that must stay
    // untouched.
    const auto flag = [this](int chart, int name) {
      return Chart(chart).NameItems[name].Items.TriggerLinesShown;
    };
    model.SetTriggers(true);
    EXPECT_TRUE(flag(1, 1));
    EXPECT_TRUE(flag(2, 2));
    EXPECT_FALSE(flag(1, 2)) << "name 2 is not chart 1's active name";
    EXPECT_FALSE(flag(2, 1)) << "name 1 is not chart 2's active name";
    EXPECT_TRUE(Ticked(TChartItem::Trigger));
    model.SetTriggers(false);
    EXPECT_FALSE(flag(1, 1));
    // This is the flag of the chart the command was given from, so from chart 1 it repeats the
    // check above.
    EXPECT_FALSE(flag(from, from));
    EXPECT_FALSE(Ticked(TChartItem::Trigger));
  }
}

TEST(AverageNumberOfCode, IsTheFourthCharacterWhenItIsOneToFive) {
  // A missing fourth character, a digit outside 1 to 5, a letter and a code of another item all
  // give 1, so the result can always be used as the number of an average.
  const std::pair<const char*, int> cases[] = {{"AVE", 1},  {"AVE1", 1}, {"AVE3", 3}, {"AVE5", 5},
                                               {"AVE7", 1}, {"AVE0", 1}, {"AVEx", 1}, {"PRI", 1}};
  for (const auto& [code, n] : cases) EXPECT_EQ(AverageNumberOfCode(code), n) << code;
}

TEST_F(ChartWindowTest, GridLogScaleAndBasisSwitchAndShowTheirState) {
  Open(1);
  // The starting state is read and not assumed, so the test holds whichever way the default is
  // set.
  const bool grid = Chart().Settings().GridsShown;
  model.ToggleGrid();
  EXPECT_NE(Chart().Settings().GridsShown, grid);
  EXPECT_EQ(Ticked(TChartItem::Grid), !grid);

  ASSERT_TRUE(Chart().Settings().LogScale);
  EXPECT_TRUE(Enabled(TChartItem::LogLin));
  model.ToggleLogScale();
  EXPECT_FALSE(Chart().Settings().LogScale);
  EXPECT_EQ(model.Item(TChartItem::LogLin).Hint,
            "Show prices with a logarithmic or linear scale (currently linear)");
  model.ToggleLogScale();
  EXPECT_EQ(model.Item(TChartItem::LogLin).Hint,
            "Show prices with a logarithmic or linear scale (currently logarithmic)");

  std::vector<int> bases;
  for (int step = 0; step < 3; ++step) {
    model.StepPriceBasis();
    bases.push_back(Chart().Settings().PriceBasis);
  }
  // The basis starts at 0 and goes through 1 and 2 back to 0, so three steps make a full round.
  EXPECT_EQ(bases, (std::vector<int>{1, 2, 0}));
}

TEST_F(ChartWindowTest, IndicatorChartsOfferNoLogScaleNorBasis) {
  model.SetScreenName(1, Name(1));
  model.PlotIndicatorChart(1, 4);
  model.ShowGrids();
  // The commands follow the selected chart. Going back to chart 1 below must enable them again,
  // which shows that they were not switched off for the whole window.
  model.SelectChart(2);
  EXPECT_FALSE(Enabled(TChartItem::LogLin));
  EXPECT_EQ(model.Item(TChartItem::LogLin).Hint, "");
  EXPECT_FALSE(Enabled(TChartItem::PriceBasis));
  model.SelectChart(1);
  EXPECT_TRUE(Enabled(TChartItem::LogLin));
  EXPECT_TRUE(Enabled(TChartItem::PriceBasis));
}

}  // namespace
}  // namespace tw
