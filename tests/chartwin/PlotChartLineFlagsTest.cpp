// The buy/sell and trigger lines' flags of the chart window: how switching
// them on one chart reaches the names of the others, whether the open
// Portfolio lets the active name have buy/sell lines, and what the lines
// dialog and the screen files do with the flags.
#include <gtest/gtest.h>

#include <filesystem>
#include <set>

#include "chartwin/ChartDialogCopies.h"
#include "chartwin/ChartWindowFixture.h"
#include "chartwin/PortfolioPort.h"

namespace tw {
namespace {

namespace fs = std::filesystem;

// A Portfolio that holds the names given, loaded or not; opening it loads
// it when told to.
class FakePortfolio : public TPortfolioPort {
 public:
  bool loaded = false;
  bool openLoads = false;
  int opened = 0;
  std::set<std::string> held;

  bool Loaded() const override { return loaded; }
  bool OpenQuietly() override {
    ++opened;
    loaded = openLoads;
    return loaded;
  }
  bool Holds(const std::string& name, const std::string&) const override {
    return loaded && held.contains(name);
  }
};

class LineFlagsTest : public test::ChartWindowTest {
 protected:
  LineFlagsTest() {
    model.PortfolioFile = &portfolio;
    model.Links.ShowChartBar = [this] { ++chartBars; };
  }

  // Name 1 on five charts, four of them shown: a price chart, two
  // indicator charts and a volume chart, with a price chart left over.
  void OpenFiveCharts() {
    Open(1);
    screen.SetChartCount(4);
    const uint8_t kinds[] = {kChartPrice, kChartIndicator, kChartIndicator, kChartVolume,
                             kChartPrice};
    for (int i = 1; i <= 5; ++i) Chart(i).SetChartKind(kinds[i - 1]);
  }
  std::string Name1() const { return Name(1).Name; }

  FakePortfolio portfolio;
  int chartBars = 0;
};

// Charts 1 to 5 are price, indicator, indicator, volume, and a price chart
// not shown; each chart's name has the flag on ("1") or off ("0").
TEST_F(LineFlagsTest, EachFlagSpreadsFromTheActiveChartByItsKind) {
  struct Case {
    const char* what;
    int active;
    const char* before;
    bool on;
    const char* after;
  };
  const Case cases[] = {
      {"price: on for every shown price and indicator chart", 1, "00000", true, "11100"},
      {"price: off for them", 1, "11111", false, "00011"},
      {"indicator: on, another indicator chart lacks it", 2, "00000", true, "01000"},
      {"indicator: on, every indicator chart has it", 2, "00100", true, "11100"},
      {"indicator: off for the price charts too", 2, "11111", false, "00111"},
      {"volume: nothing changes", 4, "00000", true, "00000"},
  };
  struct Flag {
    const char* name;
    bool TNameItemsRecord::*field;
    void (TPlotChartModel::*set)(bool);
    TChartItem item;
  };
  const Flag flags[] = {
      {"buy/sell", &TNameItemsRecord::BuySellLinesShown, &TPlotChartModel::SetBuySell,
       TChartItem::BuySell},
      {"trigger", &TNameItemsRecord::TriggerLinesShown, &TPlotChartModel::SetTriggers,
       TChartItem::Trigger},
  };
  OpenFiveCharts();
  for (const Flag& flag : flags) {
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(flag.name) + ": " + c.what);
      for (int i = 1; i <= 5; ++i) Items(i).*flag.field = c.before[i - 1] == '1';
      model.SelectChart(c.active);
      (model.*flag.set)(c.on);
      std::string after;
      for (int i = 1; i <= 5; ++i) after += Items(i).*flag.field ? '1' : '0';
      EXPECT_EQ(after, c.after);
      EXPECT_EQ(Ticked(flag.item), c.after[c.active - 1] == '1');
    }
  }
}

TEST_F(LineFlagsTest, TheBuySellCheckAsksForAPortfolioAndNamesANameItDoesNotHold) {
  const std::string question =
      "This will plot buy and sell dates for securities in a Portfolio file.\r\r"
      "There is no Portfolio file currently open.\r\r"
      "Do you want to open a Portfolio file now?";
  const std::string notHeld =
      "Active name: " + Name1() + "\r\rThis security is not in the current Portfolio.";
  struct Case {
    const char* what;
    bool loaded, openLoads, holds, ask;
    int answer;  // to the question, when asked
    bool available;
    int opened;
    std::vector<std::string> texts;  // the messages shown
  };
  const Case cases[] = {
      {"none open, No", false, true, true, true, mrNo, false, 0, {question}},
      {"Yes, opened with it", false, true, true, true, mrYes, true, 1, {question}},
      {"Yes, none chosen", false, false, true, true, mrYes, false, 1, {question}},
      {"Yes, opened without it", false, true, false, true, mrYes, false, 1, {question, notHeld}},
      {"open without it", true, false, false, true, 0, false, 0, {notHeld}},
      {"open with it", true, false, true, true, 0, true, 0, {}},
      {"none open, not asking", false, true, true, false, 0, false, 0, {}},
      {"open without it, not asking", true, false, false, false, 0, false, 0, {}},
  };
  Open(1);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ui.messages.clear();
    portfolio = {};
    portfolio.loaded = c.loaded;
    portfolio.openLoads = c.openLoads;
    if (c.holds) portfolio.held.insert(Name1());
    if (c.answer) ui.QueueAnswer(c.answer);
    chartBars = 0;
    EXPECT_EQ(model.CheckBuySellAvailable(c.ask), c.available);
    std::vector<std::string> texts;
    for (const MessageRequest& m : ui.messages) {
      texts.push_back(m.text);
      const bool asking = m.text == question;
      EXPECT_EQ(m.heading, asking ? "Plot Buy and Sell Dates" : "Active Name");
      EXPECT_EQ(m.kind, asking ? MsgKind::Confirmation : MsgKind::Warning);
      EXPECT_EQ(m.buttons, asking ? mbYesNo : mbOK);
    }
    EXPECT_EQ(texts, c.texts);
    EXPECT_EQ(portfolio.opened, c.opened);
    EXPECT_EQ(chartBars, c.opened) << "the chart bar shows again after the Open dialog";
  }
  model.PortfolioFile = nullptr;
  ui.messages.clear();
  EXPECT_FALSE(model.CheckBuySellAvailable(true)) << "no Portfolio to ask";
  EXPECT_TRUE(ui.messages.empty());
}

// The command plots nothing from the Portfolio in this edition: with the
// name in it, it ends the running drawing tool; without, the tool runs on.
TEST_F(LineFlagsTest, TheBuySellCommandEndsTheDrawingToolsOnlyForANameThePortfolioHolds) {
  Open(1);
  portfolio.loaded = true;
  model.ToggleTool("LNE");
  for (const bool holds : {false, true}) {
    SCOPED_TRACE(holds ? "held" : "not held");
    if (holds) portfolio.held.insert(Name1());
    ui.messages.clear();
    ASSERT_TRUE(Ticked(TChartItem::DrawLine));
    model.PortBuySell();
    EXPECT_EQ(Ticked(TChartItem::DrawLine), !holds);
    EXPECT_EQ(Headings(),
              holds ? std::vector<std::string>{} : std::vector<std::string>{"Active Name"});
    EXPECT_FALSE(Items().BuySellLinesShown);
  }
}

// The lines dialog hands the name's flag back as it came; applied, the
// flag stays on only for a name the open Portfolio holds.
TEST_F(LineFlagsTest, TheLinesDialogKeepsBuySellLinesOnlyForANameInTheOpenPortfolio) {
  struct Case {
    const char* what;
    bool bound, loaded, holds, wanted, kept;
  };
  const Case cases[] = {
      {"held", true, true, true, true, true},
      {"off on the name", true, true, true, false, false},
      {"no Portfolio open", true, false, true, true, false},
      {"not held", true, true, false, true, false},
      {"no Portfolio bound", false, true, true, true, false},
  };
  Open(1);
  screen.SetChartCount(2);
  Chart(2).SetChartKind(kChartIndicator);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    portfolio = {};
    portfolio.loaded = c.loaded;
    if (c.holds) portfolio.held.insert(Name1());
    model.PortfolioFile = c.bound ? &portfolio : nullptr;
    model.SelectChart(1);
    model.SetBuySell(c.wanted);
    TAskPlotLines dialog;
    FillLines(dialog, model);
    ApplyLinesDialog(model, model, dialog);
    EXPECT_EQ(Items(1).BuySellLinesShown, c.kept);
    EXPECT_EQ(Items(2).BuySellLinesShown, c.kept) << "spread to the indicator chart";
    EXPECT_EQ(Ticked(TChartItem::BuySell), c.kept);
    EXPECT_TRUE(ui.messages.empty()) << "applying asks nothing";
  }
}

// Screen files keep their fixed layout: the names' flags are not stored,
// and a screen loaded shows them off.
TEST_F(LineFlagsTest, AScreenSavedWithTheFlagsOnIsTheScreenWithoutThemAndLoadsWithThemOff) {
  fs::create_directories(dir / "screens");
  DataPaths[fkScreen] = (dir / "screens").string();
  Open(1);
  portfolio.loaded = true;
  portfolio.held.insert(Name1());
  ASSERT_TRUE(model.SaveScreenByName("plain"));
  model.SetBuySell(true);
  model.SetTriggers(true);
  ASSERT_TRUE(Ticked(TChartItem::BuySell) && Ticked(TChartItem::Trigger));
  ASSERT_TRUE(model.SaveScreenByName("flags"));
  const fs::path flags = dir / "screens" / ("flags" + DottedExtension(fkScreen));
  EXPECT_TRUE(test::ReadBytes(flags) ==
              test::ReadBytes(dir / "screens" / ("plain" + DottedExtension(fkScreen))));
  ASSERT_TRUE(model.LoadScreenFile(flags));
  EXPECT_FALSE(Items().BuySellLinesShown || Items().TriggerLinesShown);
  EXPECT_FALSE(Ticked(TChartItem::BuySell));
  EXPECT_FALSE(Ticked(TChartItem::Trigger));
}

}  // namespace
}  // namespace tw
