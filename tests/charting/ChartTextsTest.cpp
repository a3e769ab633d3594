// A chart's texts and legends: adding, placing without overlap, drawing,
// finding and deleting, and the header's caption.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "charting/ChartColours.h"
#include "charting/ChartData.h"
#include "charting/ChartTestNames.h"
#include "charting/RecordingCanvas.h"
#include "settings/ChartDefaults.h"

namespace tw {
namespace {

// Used to work out the rows at which stacked texts are expected.
constexpr int kH = 12;  // a line of 8-point text on the recording canvas
constexpr int32_t kRed = 0x0000FF;

// Gives each test a chart of 600 by 400 pixels on a recording canvas, with known chart defaults.
// The defaults are global, so they are saved before a test and put back after it; otherwise a test
// that changes them would affect those that run later.
class ChartTextsTest : public testing::Test {
 protected:
  void SetUp() override {
    // The copy has to be taken before the reset on the next line, or TearDown would restore the
    // reset values.
    saved_ = ChartDefaults;
    SetDefaultChartOptions(ChartDefaults);
    chart = std::make_unique<TChartData>();
    chart->SetCanvas(&canvas);
    // One day and one value a pixel: 40000 at column 50, 410 at row 20.
    chart->SetPlotLeft(50);
    chart->SetPlotRight(650);
    chart->SetPlotTop(20);
    chart->SetPlotBottom(420);
    chart->SetDateFrom(40000);
    chart->SetDateTo(40600);
    chart->SetValueBottom(10);
    chart->SetValueTop(410);
    chart->SetLogScale(false);
    chart->SetDrawable(true);
  }
  void TearDown() override { ChartDefaults = saved_; }

  // A text's place is stored as a date and a value, not in pixels, so the tests convert it back
  // with the chart's own scaling.
  int XOf(int i) const { return chart->XOfDate(chart->Texts[i].AnchorDate); }
  int YOf(int i) const { return chart->YOfValue(chart->Texts[i].AnchorValue); }

  std::vector<std::string> TextCalls() const {
    std::vector<std::string> texts;
    for (const std::string& call : canvas.Calls())
      if (call.rfind("Text ", 0) == 0) texts.push_back(call);
    return texts;
  }

  // Declared before the chart, so it is destroyed after it and the pointer given to the chart
  // stays good throughout.
  TRecordingCanvas canvas;
  std::unique_ptr<TChartData> chart;

 private:
  TOptChartDefaults saved_;
};

TEST_F(ChartTextsTest, LegendsStackDownFromTheTopLeftCornerAndAreDrawnThere) {
  chart->AddLegend("Acme", kRed);
  chart->AddLegend("Acme: Ave of 20; lagging", kRed);
  chart->AddLegend("Acme: High from 10", kRed);
  for (int i = 1; i <= 3; ++i) {
    // The stack starts 2 pixels inside the corner at column 50 and row 20, and each legend goes
    // one text line lower: 22, 34, 46.
    EXPECT_EQ(XOf(i), 52) << i;
    EXPECT_EQ(YOf(i), 22 + (i - 1) * kH) << i;
    EXPECT_TRUE(chart->Texts[i].Shown);
  }
  EXPECT_EQ(chart->Settings().CurrentText, 3);
  EXPECT_EQ(TextCalls(),
            (std::vector<std::string>{"Text 52 22 Acme", "Text 52 34 Acme: Ave of 20; lagging",
                                      "Text 52 46 Acme: High from 10"}));
}

TEST_F(ChartTextsTest, ALegendWiderThanThePlotStartsAtTheRightEdgeLessItsWidth) {
  chart->SetPlotRight(200);
  // The plot is now 150 pixels wide, so the date range shrinks to 150 days to keep one day a
  // pixel.
  chart->SetDateTo(40150);
  chart->AddLegend(std::string(30, 'W'), kRed);  // 180 pixels
  // 200 - 180 = 20, which is left of the plot's own edge at 50: the end of the legend stays in
  // view, not its start.
  EXPECT_EQ(XOf(1), 20);
}

TEST_F(ChartTextsTest, AFullColumnFillsUpFromTheBottom) {
  chart->SetPlotBottom(80);  // room for rows 22, 34, 46, 58 and 68
  chart->SetValueBottom(350);
  for (const char* caption : {"one", "two", "three", "four", "five", "six"})
    chart->AddText(caption);
  // After row 58 the next line would end at 70 + 12 = 82, below the edge at 80, so the fifth text
  // sits on the bottom at 68. No free row is left for the sixth, which goes back to the top and
  // overlaps the first.
  const int rows[] = {22, 34, 46, 58, 80 - kH, 22};
  for (int i = 1; i <= 6; ++i) EXPECT_EQ(YOf(i), rows[i - 1]) << i;
}

TEST_F(ChartTextsTest, TextsAreTrimmedCutAndOnlyAddedToAFreeSlot) {
  chart->AddText("   ");
  chart->AddText("");
  // Texts that are empty after trimming take no slot, so the first one is still free.
  EXPECT_EQ(chart->FreeText(), 1);
  chart->AddText("  padded  ");
  EXPECT_EQ(chart->Texts[1].Caption, "padded");
  chart->AddText(std::string(70, 'x'));
  EXPECT_EQ(chart->Texts[2].Caption, std::string(60, 'x'));

  // A slot counts as taken once it has a caption, so filling in the captions is enough to use up
  // the room.
  for (int i = 3; i <= TChartData::kTexts; ++i) chart->Texts[i].Caption = "used";
  chart->AddLegend("no room", kRed);
  EXPECT_EQ(chart->FindText("no room"), 0);
  // Still the last text that was really added; the failed one didn't move it.
  EXPECT_EQ(chart->Settings().CurrentText, 2);
}

TEST_F(ChartTextsTest, LegendsTakeTheItemColourOrTheTextColourOfTheDefaults) {
  ChartDefaults.TextSameColor = true;
  chart->AddLegend("same", kRed);
  ChartDefaults.TextSameColor = false;
  ChartDefaults.TextColor = 4;
  chart->AddLegend("own", kRed);
  // The colour is settled when the legend is added, so changing the defaults afterwards leaves the
  // first legend red.
  EXPECT_EQ(chart->Texts[1].Colour, kRed);
  EXPECT_EQ(chart->Texts[2].Colour, ChartColours(4));
}

TEST_F(ChartTextsTest, ATextAtAPointIsFixedThereDrawnOnceAndKeptByARestack) {
  chart->AddTextAt("fixed", 52, 22, kRed);
  EXPECT_TRUE(chart->Texts[1].Fixed);
  EXPECT_EQ(XOf(1), 52);
  EXPECT_EQ(YOf(1), 22);
  EXPECT_EQ(TextCalls(), (std::vector<std::string>{"Text 52 22 fixed"}));

  chart->AddText("loose");
  EXPECT_EQ(YOf(2), 34);  // the fixed text is in the way
  const TTextData fixed = chart->Texts[1];
  // Moves the loose text to column 350 and row 330, so that the restack has something to put back.
  // The whole fixed record is compared, not just its place.
  chart->Texts[2].AnchorDate = 40300;
  chart->Texts[2].AnchorValue = 100;
  chart->RestackTexts();
  EXPECT_EQ(chart->Texts[1], fixed);
  EXPECT_EQ(XOf(2), 52);
  EXPECT_EQ(YOf(2), 34);
}

TEST_F(ChartTextsTest, ATextAtTheTopValueIsNotDrawnButCountsAsShown) {
  chart->Texts[1].Caption = "at the top";
  chart->Texts[1].AnchorDate = 40100;
  chart->Texts[1].AnchorValue = 410;
  chart->Texts[2].Caption = "just below";
  chart->Texts[2].AnchorDate = 40100;
  chart->Texts[2].AnchorValue = 409;
  // Value 410 is row 20, the top edge itself, and is left undrawn; 409 is row 21 and is drawn.
  // Shown is set for both, so it doesn't prove that a text was painted.
  for (int i : {1, 2}) {
    chart->SetCurrentText(i);
    chart->DrawText();
    EXPECT_TRUE(chart->Texts[i].Shown);
  }
  EXPECT_EQ(TextCalls(), (std::vector<std::string>{"Text 150 21 just below"}));
}

TEST_F(ChartTextsTest, TextsAreFoundByTheirTrimmedCaptionAndDeletedOneAtATime) {
  for (const char* caption : {"Acme", "acme", "Acme", "Buzz"}) chart->AddText(caption);
  EXPECT_EQ(chart->FindText("  Acme  "), 1);
  EXPECT_EQ(chart->FindText("acme"), 2);
  // Free slots have empty captions too, but an empty search must give 0 and not the first free
  // slot.
  EXPECT_EQ(chart->FindText(""), 0);
  EXPECT_EQ(chart->FindText("Nothing"), 0);

  chart->DeleteTextByCaption(" Acme");
  // Deleting the first match moves the later texts down one slot and empties the last one used, so
  // indexes held from before no longer point to the same texts.
  EXPECT_EQ(chart->Texts[1].Caption, "acme");
  EXPECT_EQ(chart->Texts[2].Caption, "Acme");  // the second price legend stays
  EXPECT_EQ(chart->Texts[3].Caption, "Buzz");
  EXPECT_TRUE(chart->Texts[4].Caption.empty());

  chart->SetCurrentText(2);
  chart->DeleteTextByCaption("Nothing");
  // A caption that isn't found leaves no text current, even though text 2 was current before.
  EXPECT_EQ(chart->Settings().CurrentText, 0);
  EXPECT_EQ(chart->Texts[3].Caption, "Buzz");
}

TEST_F(ChartTextsTest, TheHeaderCaptionNamesEachNameInUseWithWhatItShows) {
  chart->Names[1] = test::PriceName(test::Daily(40000, {1, 2}), 1, "Acme Plc", "ACM");
  chart->Names[2] = test::PriceName(test::Daily(40000, {1, 2}), 1, "Buzz", "");
  // Has prices but shows no item, so it doesn't count as in use and is missing from both captions
  // below.
  chart->Names[3] = test::PriceName(test::Daily(40000, {1, 2}), 1, "Idle", "IDL");
  chart->NameItems[1].Items.Price.Shown = true;
  chart->NameItems[2].Averages[1].Shown = true;
  chart->NameItems[2].Averages[1].Period = 20;

  // The first name stands bare and the next in brackets. An empty code is dropped together with
  // its colon.
  EXPECT_EQ(chart->HeaderCaption(), "ACM: Acme Plc: Price  [Buzz: Ave of 20]");
  chart->SetItemTextsInHeader(false);
  EXPECT_EQ(chart->HeaderCaption(), "ACM: Acme Plc  [Buzz]");
  chart->SetDrawable(false);
  EXPECT_EQ(chart->HeaderCaption(), "");
}

TEST_F(ChartTextsTest, UpdateHeaderDrawsTheCaptionInTheChartBox) {
  chart->Names[1] = test::PriceName(test::Daily(40000, {1, 2}), 1, "Acme", "ACM");
  chart->NameItems[1].Items.Price.Shown = true;
  chart->SetBox(10, 5, 300, 200);
  chart->SyncHeaderBounds();
  chart->SetFirstChart(true);
  chart->UpdateHeader();
  EXPECT_EQ(chart->Header.Caption, "ACM: Acme: Price");
  // One line of text plus 4 pixels; the caption is drawn 2 pixels below the top of the box, at row
  // 7.
  EXPECT_EQ(chart->HeaderHeight(), kH + 4);
  EXPECT_EQ(TextCalls(), (std::vector<std::string>{"Text 22 7 ACM: Acme: Price"}));
}

TEST_F(ChartTextsTest, CurrentIndexesOutsideTheirRangeDrawAndEraseNothing) {
  // Every slot gets a caption and a place inside the plot, so an empty call list below can only
  // come from the index check.
  for (int i = 1; i <= TChartData::kTexts; ++i) {
    chart->Texts[i].Caption = "t" + std::to_string(i);
    chart->Texts[i].AnchorDate = 40100;
    chart->Texts[i].AnchorValue = 100;
  }
  // The literals 211 here and 210 below are tied to the number of texts a chart holds and have to
  // change with it.
  for (int bad : {0, 211, -1}) {
    chart->SetCurrentText(bad);
    chart->DrawText();
    chart->EraseText();
    chart->PlaceText(bad);
  }
  EXPECT_TRUE(canvas.Calls().empty());
  for (int edge : {1, 210}) {
    chart->SetCurrentText(edge);
    chart->DrawText();
    EXPECT_TRUE(chart->Texts[edge].Shown);
  }
  EXPECT_EQ(TextCalls(), (std::vector<std::string>{"Text 150 330 t1", "Text 150 330 t210"}));
}

TEST_F(ChartTextsTest, ColourIndexesOutsideTheTableReadAsBlack) {
  // The setting keeps the index, while the scales and the logo get the colour looked up from it.
  // One call sets both scales.
  chart->SetScaleColour(-1);
  chart->SetLogoColour(17);
  EXPECT_EQ(chart->HorzScale.LineColour, 0);
  EXPECT_EQ(chart->VertScale.LineColour, 0);
  EXPECT_EQ(chart->Logo.TextColour, 0);
  EXPECT_EQ(chart->Settings().ScaleColour, -1);  // stored as given
  chart->SetScaleColour(16);
  EXPECT_EQ(chart->VertScale.LineColour, ChartColours(16));
}

}  // namespace
}  // namespace tw
