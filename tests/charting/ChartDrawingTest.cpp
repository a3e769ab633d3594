// How a chart draws its items, lines, texts and triggers, and their legends.
#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "charting/ChartData.h"
#include "charting/ChartTestNames.h"
#include "charting/ItemDescriptions.h"
#include "charting/RecordingCanvas.h"
#include "settings/ChartDefaults.h"

namespace tw {
namespace {

using test::Daily;
using test::PriceName;

// The prices step by 7 modulo 13 and stay between 100 and 112: 100, 107, 101, 108 and so on.
// Neighbouring days always differ, so the line has no flat stretch.
std::vector<double> Prices(int n) {
  std::vector<double> prices;
  for (int i = 0; i < n; ++i) prices.push_back(100 + (i * 7) % 13);
  return prices;
}

// Gives the start of a recorded pen call. The tests compare it as a prefix, so the rest of the
// call does not matter, and a colour used by one item alone identifies what that item drew.
std::string PenOf(int32_t colour) {
  char text[16];
  std::snprintf(text, sizeof text, "Pen %06X", static_cast<unsigned>(colour));
  return text;
}

// Sets up a chart ready to draw, 700 by 440 with its plot at 50 to 650 and 20 to 420, and two
// names with the same 30 days of prices. The tests read the order and content of the recorded
// canvas calls. The global defaults are saved and restored around each test.
class ChartDrawingTest : public testing::Test {
 protected:
  void SetUp() override {
    saved_ = ChartDefaults;
    SetDefaultChartOptions(ChartDefaults);
    chart = std::make_unique<TChartData>();
    chart->SetCanvas(&canvas);
    chart->SetBox(0, 0, 700, 440);
    chart->SyncHeaderBounds();
    chart->SetFirstChart(true);
    chart->SetPlotLeft(50);
    chart->SetPlotRight(650);
    chart->SetPlotTop(20);
    chart->SetPlotBottom(420);
    // A price chart resets to a log scale; the tests work on a linear one.
    chart->SetLogScale(false);
    chart->Names[1] = PriceName(Daily(40000, Prices(30)), 1, "Alpha", "ALP");
    chart->Names[2] = PriceName(Daily(40000, Prices(30)), 1, "Beta", "BET");
  }
  void TearDown() override { ChartDefaults = saved_; }

  // The index of the first call starting with the text; -1 for none.
  int FirstCall(const std::string& start) const {
    const std::vector<std::string> calls = canvas.Calls();
    for (std::size_t i = 0; i < calls.size(); ++i)
      if (calls[i].rfind(start, 0) == 0) return static_cast<int>(i);
    return -1;
  }
  int FirstCallEnding(const std::string& end) const {
    const std::vector<std::string> calls = canvas.Calls();
    // The size is checked first because the subtraction is unsigned and would wrap for a call
    // shorter than the text.
    for (std::size_t i = 0; i < calls.size(); ++i)
      if (calls[i].size() >= end.size() &&
          calls[i].compare(calls[i].size() - end.size(), end.size(), end) == 0)
        return static_cast<int>(i);
    return -1;
  }
  int TextsCaptioned(const std::string& caption) const {
    int n = 0;
    for (const TTextData& text : chart->Texts) n += text.Caption == caption;
    return n;
  }

  TRecordingCanvas canvas;
  std::unique_ptr<TChartData> chart;

 private:
  TOptChartDefaults saved_;
};

// Every kind of drawing has a colour of its own, so its first pen call marks where it begins in
// the recording. Later drawings cover earlier ones, which makes this order visible on the chart.
TEST_F(ChartDrawingTest, ItemsOfEachNameThenLinesTextsAndTriggersInThatOrder) {
  chart->NameItems[1].Items.Price.Shown = true;
  chart->NameItems[1].Items.Price.Colours[1] = 0x000011;
  TAverageData& average = chart->NameItems[2].Averages[1];
  average.Shown = true;
  average.Period = 3;
  average.Colour = 0x000022;
  chart->RecalcRanges();
  ASSERT_TRUE(chart->Settings().Drawable);
  TLineData& line = chart->Lines[1];
  line = {};
  line.Date1 = 40002;
  line.Date2 = 40020;
  line.Value1 = line.Value2 = 105;
  line.Colour = 0x000033;
  line.Shown = true;
  chart->AddText("Note");
  chart->DrawText();
  TTriggerData& trigger = chart->Triggers[1];
  trigger.Date1 = trigger.Date2 = 40010;
  trigger.Colour = 0x000044;
  trigger.Name = "Sell here";
  trigger.Shown = true;
  // Only the calls of DrawAllItems should be searched, not those of the setup above.
  canvas.ClearCalls();

  chart->DrawAllItems();

  const int header = FirstCall("Text 12 2 ALP: Alpha: Price  [BET: Beta: Ave of 3]");
  const int price = FirstCall(PenOf(0x000011));
  const int averageLine = FirstCall(PenOf(0x000022));
  const int drawnLine = FirstCall(PenOf(0x000033));
  const int note = FirstCallEnding(" Note");
  const int triggerLine = FirstCall(PenOf(0x000044));
  // One check for presence is enough: a missing call gives -1, which breaks one of the comparisons
  // that follow.
  ASSERT_GE(header, 0);
  EXPECT_LT(header, price);
  EXPECT_LT(price, averageLine);
  EXPECT_LT(averageLine, drawnLine);
  EXPECT_LT(drawnLine, note);
  EXPECT_LT(note, triggerLine);
  // Each name's own series is loaded before its items draw.
  const std::vector<std::string> calls = canvas.Calls();
  // Counts the marks between the first pen of the price and the first pen of the average. More
  // than 20 for 30 days shows that a series was really there to draw.
  int priceMarks = 0;
  for (int i = price; i < averageLine; ++i)
    priceMarks += calls[i].rfind("Pixel", 0) == 0 || calls[i].rfind("Line", 0) == 0;
  EXPECT_GT(priceMarks, 20);
  // Drawing name 2 makes it active for a while, so the active name and the current average must be
  // back at their former values at the end.
  EXPECT_EQ(chart->Settings().ActiveName, 1);
  EXPECT_EQ(chart->Settings().CurrentAverage, 1);
  // Items already shown were plotted before: their legends stand.
  EXPECT_EQ(TextsCaptioned("Alpha"), 0);
}

// The two flags stop the drawing at different points: TooSmall before anything, a chart that is
// not drawable after the header.
TEST_F(ChartDrawingTest, TooSmallDrawsNothingAndNotDrawableOnlyItsHeader) {
  chart->NameItems[1].Items.Price.Shown = true;
  chart->RecalcRanges();
  chart->SetTooSmall(true);
  canvas.ClearCalls();
  chart->RedisplayChart();
  EXPECT_TRUE(canvas.Calls().empty());

  chart->SetTooSmall(false);
  chart->SetDrawable(false);
  canvas.ClearCalls();
  // The header is drawn alone to get the calls to compare with, and the check that it is not empty
  // keeps two empty recordings from passing as equal.
  chart->UpdateHeader();
  const std::vector<std::string> header = canvas.Calls();
  canvas.ClearCalls();
  chart->RedisplayChart();
  EXPECT_FALSE(header.empty());
  EXPECT_EQ(canvas.Calls(), header);
}

// The first PlotItem turns the item on and adds its legend; the second finds it shown and adds
// none. With rebuilding on, a legend is added even for a shown item, which makes two here, and
// HideItem then takes away one of them and not both.
TEST_F(ChartDrawingTest, LegendsAreAddedOnceUnlessRebuiltAndHidingRemovesOne) {
  chart->RecalcRanges();
  chart->PlotItem(itemcode::Price);
  chart->PlotItem(itemcode::Price);
  EXPECT_EQ(TextsCaptioned("Alpha"), 1);
  chart->SetRebuildLegends(true);
  chart->PlotItem(itemcode::Price);
  EXPECT_EQ(TextsCaptioned("Alpha"), 2);

  chart->HideItem(itemcode::Price);
  EXPECT_FALSE(chart->NameItems[1].Items.Price.Shown);
  EXPECT_EQ(TextsCaptioned("Alpha"), 1);
}

// Legends are ordinary texts among the user's own, so they have to be recognised by their caption.
// \"Beta\" would be a legend of name 2 and must survive the removal for name 1.
TEST_F(ChartDrawingTest, RemovingANamesLegendsLeavesOtherTexts) {
  chart->RecalcRanges();
  chart->PlotItem(itemcode::Price);
  chart->SetCurrentAverage(2);
  chart->PlotItem(itemcode::Average);
  TTrendData& trend = chart->NameItems[1].Trends[1];
  trend.Date1 = 40002;
  trend.Date2 = 40020;
  chart->PlotTrendLine();
  chart->AddText("Beta");  // the second name's legend text, and a user's text
  chart->AddText("Remember");
  int texts = 0;
  for (const TTextData& text : chart->Texts) texts += !text.Caption.empty();
  ASSERT_EQ(texts, 5);  // three legends and the two texts

  // Index 0 names nothing, and the call must do no harm before the real one.
  chart->RemoveNameLegends(0);
  chart->RemoveNameLegends(1);
  std::vector<std::string> left;
  for (const TTextData& text : chart->Texts)
    if (!text.Caption.empty()) left.push_back(text.Caption);
  EXPECT_EQ(left, (std::vector<std::string>{"Beta", "Remember"}));
  EXPECT_EQ(chart->Settings().ActiveName, 1);
}

// The line ends one pixel inside the plot, at rows 21 and 419 of 20 to 420, so it does not draw
// over the edges. Drawing it a second time finds the label by its name and adds no other.
TEST_F(ChartDrawingTest, TriggerLinesSpanThePlotInsideItsEdgesAndAreLabelledOnce) {
  chart->NameItems[1].Items.Price.Shown = true;
  chart->RecalcRanges();
  TTriggerData& trigger = chart->Triggers[1];
  trigger.Date1 = trigger.Date2 = 40010;
  trigger.Colour = 0x000044;
  trigger.Style = psSolid;
  trigger.Name = "Sell here";
  chart->SetCurrentTrigger(1);
  canvas.ClearCalls();
  chart->DrawTrigger();
  chart->DrawTrigger();
  EXPECT_EQ(chart->Plots.Trigger.Value1, chart->ValueAtY(21));
  EXPECT_EQ(chart->Plots.Trigger.Value2, chart->ValueAtY(419));
  EXPECT_EQ(TextsCaptioned("Sell here"), 1);
  const int label = chart->FindText("Sell here");
  // The label is stored as a date and a value, so the test maps it back to pixels. It ends two
  // pixels left of the line, and its row is 34, 14 below the top of the plot.
  EXPECT_EQ(chart->XOfDate(chart->Texts[label].AnchorDate),
            chart->XOfDate(40010) - canvas.TextWidth("Sell here") - 2);
  EXPECT_EQ(chart->YOfValue(chart->Texts[label].AnchorValue), 20 + 14);

  // Trigger 0 means none is current, and drawing is then a silent no-op.
  chart->SetCurrentTrigger(0);
  canvas.ClearCalls();
  chart->DrawTrigger();
  EXPECT_TRUE(canvas.Calls().empty());
}

// The names have closing prices but no candle or volume data. The choice is kept, so the item can
// appear once there is data, but no legend may speak of something that is not drawn. FindText
// gives 0 for a caption it does not find.
TEST_F(ChartDrawingTest, ItemsWithoutDataKeepTheirFlagButDrawAndSayNothing) {
  chart->RecalcRanges();
  // The scales are drawn before the recording is cleared, so a call found later could come only
  // from the two items.
  chart->PrepareScales();
  canvas.ClearCalls();
  chart->PlotItem(itemcode::Candles);
  chart->PlotItem(itemcode::Volume);
  EXPECT_TRUE(chart->NameItems[1].Items.Candles.Shown);
  EXPECT_TRUE(chart->NameItems[1].Items.Volume.Shown);
  EXPECT_EQ(chart->FindText("Alpha"), 0);
  EXPECT_EQ(chart->FindText("Alpha: Volume"), 0);
  EXPECT_TRUE(canvas.Calls().empty());
}

// A redisplay repeats the grids only while GridsShown is set. The recording made before the first
// DrawGrids is the reference, and after EraseGrids the calls must match it exactly.
TEST_F(ChartDrawingTest, ErasedGridsAreNotRedrawn) {
  chart->NameItems[1].Items.Price.Shown = true;
  chart->RecalcRanges();
  chart->PrepareScales();
  canvas.ClearCalls();
  chart->RedisplayChart();
  const std::vector<std::string> withoutGrids = canvas.Calls();

  chart->DrawGrids();
  canvas.ClearCalls();
  chart->RedisplayChart();
  EXPECT_NE(canvas.Calls(), withoutGrids);

  chart->EraseGrids();
  EXPECT_FALSE(chart->Settings().GridsShown);
  canvas.ClearCalls();
  chart->RedisplayChart();
  EXPECT_EQ(canvas.Calls(), withoutGrids);
}

// The pen is red, 0x0000FF with red in the low byte. Setting the same date again draws nothing. A
// new date first draws the old marker in the background colour, then redisplays the chart to mend
// what that wiped out, and draws the new marker last.
TEST_F(ChartDrawingTest, TheDateMarkerMovesOnlyForANewDate) {
  chart->NameItems[1].Items.Price.Shown = true;
  chart->RecalcRanges();
  canvas.ClearCalls();
  chart->SetMarkerDate(40010);
  EXPECT_GE(FirstCall(PenOf(0x0000FF)), 0);
  canvas.ClearCalls();
  chart->SetMarkerDate(40010);
  EXPECT_TRUE(canvas.Calls().empty());

  chart->SetMarkerDate(40015);
  const int erased = FirstCall(PenOf(chart->Settings().BackColour));
  ASSERT_GE(erased, 0);
  // The new marker comes after the old one's erasing and the redisplay.
  std::string lastPen;
  for (const std::string& call : canvas.Calls())
    if (call.rfind("Pen", 0) == 0) lastPen = call;
  EXPECT_EQ(lastPen.rfind(PenOf(0x0000FF), 0), 0u);
  EXPECT_EQ(chart->MarkerDate(), 40015);
}

// Mode 0 ties a trend line to the whole date range, so its own 40005 to 40010 is replaced by the
// chosen 40003 to 40025. The reference to the trend stays valid, as the chart changes it in place.
TEST_F(ChartDrawingTest, WholeRangeTrendLinesFollowTheDatesAndWriteTheirLegendOnce) {
  TPlotNameData& items = chart->NameItems[1];
  items.Items.Price.Shown = true;
  TTrendData& trend = items.Trends[1];
  trend.Mode = 0;
  trend.Date1 = 40005;
  trend.Date2 = 40010;
  trend.Shown = true;
  chart->RecalcRanges();
  chart->DrawAllItems();

  chart->SetDateMode(kDatesChosen);
  chart->SetDateFrom(40003);
  chart->SetDateTo(40025);
  chart->FitTrendLinesToDates();
  EXPECT_EQ(trend.Date1, 40003);
  EXPECT_EQ(trend.Date2, 40025);
  // Drawing twice shows that the legend is not added again with each pass.
  chart->DrawAllItems();
  chart->DrawAllItems();
  int trendLegends = 0;
  for (const TTextData& text : chart->Texts)
    trendLegends += text.Caption.rfind("Alpha: Trend [", 0) == 0;
  EXPECT_EQ(trendLegends, 1);
  // The prefix alone would also match a legend written for the old dates, so the text is compared
  // with the one built from the trend as it is now.
  EXPECT_EQ(chart->FindText(TrendLegend("Alpha", items, 1, false)) > 0, true);
}

// An extension adds two lines, one at each end, and a positive channel offset adds two beside the
// fitted line, so both together give 1 + 2 + 2 = 5. A negative offset counts as no channel.
TEST_F(ChartDrawingTest, TrendChannelsAndExtensionsDrawBesideTheLine) {
  TPlotNameData& items = chart->NameItems[1];
  items.Items.Price.Shown = true;
  chart->RecalcRanges();
  TTrendData& trend = items.Trends[1];
  trend.Date1 = 40005;
  trend.Date2 = 40020;
  trend.Colour = 0x000055;
  const struct {
    bool extend;
    int offset;
    int lines;  // the fitted line, two extensions, two channel lines
  } rows[] = {{false, 0, 1}, {true, 0, 3}, {false, 10, 3}, {true, 150, 5}, {false, -5, 1}};
  // The number of pen calls for one line is taken from the first row, so the test depends on how
  // many lines there are and not on how a line sets its pen.
  int pensOfOneLine = 0;
  for (const auto& row : rows) {
    SCOPED_TRACE(std::to_string(row.extend) + " " + std::to_string(row.offset));
    trend.Option = row.extend;
    trend.ChannelOffset = row.offset;
    // Plotting marks the trend as shown, so the flag is cleared to start each row from the same
    // state.
    trend.Shown = false;
    canvas.ClearCalls();
    chart->PlotTrendLine();
    int pens = 0;
    for (const std::string& call : canvas.Calls()) pens += call.rfind(PenOf(0x000055), 0) == 0;
    if (pensOfOneLine == 0) pensOfOneLine = pens;  // the first row draws the line alone
    EXPECT_EQ(pens, row.lines * pensOfOneLine);
  }
}

}  // namespace
}  // namespace tw
