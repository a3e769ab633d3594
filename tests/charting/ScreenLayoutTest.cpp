#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "base/DateSerial.h"
#include "charting/ScreenData.h"
#include "charting/ScreenFakes.h"
#include "charting/ScreenFixture.h"

namespace tw {
namespace {

using test::TFakeSurface;

class ScreenLayoutTest : public ::testing::Test {
 protected:
  // A screen on a panel of the given size with charts ending at the given
  // percentages (the count is their number).
  TScreenData& Screen(int width, int height, std::vector<double> bottoms = {100}) {
    surface_ = std::make_unique<TFakeSurface>(width, height, 2000);
    screen_ = std::make_unique<TScreenData>(surface_.get());
    screen_->SetChartCount(static_cast<int>(bottoms.size()));
    for (std::size_t i = 0; i < bottoms.size(); ++i)
      screen_->SetChartBottomPercent(static_cast<int>(i) + 1, bottoms[i]);
    screen_->LayoutCharts();
    return *screen_;
  }
  std::vector<double> Bottoms() const {
    std::vector<double> bottoms;
    for (int i = 1; i <= screen_->SafeCount(); ++i)
      bottoms.push_back(screen_->GetChartBottomPercent(i));
    return bottoms;
  }
  std::vector<int> BottomRows() const {
    return {screen_->BottomPx.begin() + 1, screen_->BottomPx.begin() + 1 + screen_->SafeCount()};
  }

  test::TScopedChartPresets presets_;
  std::unique_ptr<TFakeSurface> surface_;
  std::unique_ptr<TScreenData> screen_;
};

TEST_F(ScreenLayoutTest, APanelBelowTheSmallestSizeIsLaidOutAtIt) {
  TScreenData& screen = Screen(100, 50);
  EXPECT_EQ(screen.LaidOutWidth, 150);
  EXPECT_EQ(screen.LaidOutHeight, 80);
  EXPECT_EQ(surface_->BitmapWidth, 150);
  EXPECT_EQ(surface_->BitmapHeight, 80);
}

TEST_F(ScreenLayoutTest, StackedChartsEndAtTheirPercentagesAndTheLastAtTheBottom) {
  struct Case {
    std::vector<double> bottoms;
    std::vector<int> rows;
  };
  const Case cases[] = {
      {{70, 85, 100}, {280, 340, 400}},
      {{70, 85, 90}, {280, 340, 400}},
      // Ends that go backwards or leave 0..100 are put in order first.
      {{85, 70, 100}, {340, 340, 400}},
      {{-20, 150, 100}, {0, 400, 400}},
  };
  for (const Case& c : cases) {
    Screen(300, 400, c.bottoms);
    EXPECT_EQ(BottomRows(), c.rows);
    EXPECT_EQ(screen_->Chart(3).Header.Top, c.rows[1]);
    EXPECT_EQ(screen_->Chart(3).Header.BoxHeight, 400 - c.rows[1]);
  }
}

TEST_F(ScreenLayoutTest, QuartersSplitAtThePercentagesAndLeaveChartFiveAlone) {
  TScreenData& screen = Screen(500, 400, {20, 40, 60, 80, 100});
  const TPlotHeader before = screen.Chart(5).Header;
  screen.MutableSettings().XPercent = 30;
  screen.MutableSettings().YPercent = 250;  // clamped to 100
  screen.SetQuartersFlag(true);
  screen.LayoutCharts();
  EXPECT_EQ(screen.SplitX, 150);
  EXPECT_EQ(screen.SplitY, 400);
  const TPlotHeader& second = screen.Chart(2).Header;
  EXPECT_EQ((std::vector<int>{second.Left, second.Top, second.Width, second.BoxHeight}),
            (std::vector<int>{150, 0, 350, 400}));
  EXPECT_EQ(screen.Chart(4).Header.Left, 150);
  EXPECT_EQ(screen.Chart(5).Header.Top, before.Top);
  EXPECT_EQ(screen.Chart(5).Header.BoxHeight, before.BoxHeight);
  EXPECT_TRUE(screen.Chart(3).Settings().InQuarters);
  EXPECT_FALSE(screen.Chart(5).Settings().InQuarters);
}

// With the recording canvas a screen 400 wide has font size 8, text 12
// high, headers 16 high and scales 37 wide.
TEST_F(ScreenLayoutTest, PlotRectanglesLeaveRoomForScalesHeadersAndDateLabels) {
  TScreenData& screen = Screen(400, 300, {50, 100});
  screen.SetScalePosition(kScaleBoth);
  const TChartSettings& first = screen.Chart(1).Settings();
  EXPECT_EQ((std::vector<int>{first.PlotLeft, first.PlotTop, first.PlotRight, first.PlotBottom}),
            (std::vector<int>{40, 23, 360, 150 - 31}));
  // The second chart has no header of its own and shows no date scale, so
  // its plot runs nearly from its top to its bottom.
  const TChartSettings& second = screen.Chart(2).Settings();
  EXPECT_EQ(second.PlotTop, 150 + 7);
  EXPECT_EQ(second.PlotBottom, 300 - 7);
  screen.SetScalePosition(kScaleRight);
  screen.SetDateStyle(1);
  EXPECT_EQ(first.PlotLeft, 3 + 5);
  EXPECT_EQ(first.PlotBottom, 150 - 15 - 6);
  EXPECT_FALSE(first.TooSmall);
  screen.SetChartBottomPercent(1, 5);
  screen.LayoutCharts();
  EXPECT_TRUE(first.TooSmall);
  EXPECT_EQ(first.PlotBottom, first.PlotTop);
}

TEST_F(ScreenLayoutTest, StandardHeightsGiveTheSecondaryChartsTheirSteps) {
  struct Case {
    int count;
    std::vector<double> bottoms;
  };
  const Case cases[] = {
      {1, {100}},
      {2, {80, 100}},
      {3, {70, 85, 100}},
      {5, {40, 55, 70, 85, 100}},
  };
  for (const Case& c : cases) {
    Screen(400, 400, std::vector<double>(c.count, 100.0));
    screen_->StandardHeights();
    EXPECT_EQ(Bottoms(), c.bottoms) << c.count;
  }
}

TEST_F(ScreenLayoutTest, MinimiseLeavesTheHeaderAndMaximiseTogglesTheLargeShare) {
  // Headers 16 high in 400 rows: 4 percent.
  Screen(400, 400, {70, 85, 100}).SetFullHeader(true);
  screen_->MinimiseChart(2);
  EXPECT_EQ(Bottoms(), (std::vector<double>{81, 85, 100}));
  screen_->MinimiseChart(1);
  EXPECT_EQ(Bottoms(), (std::vector<double>{4, 85, 100}));
  // Chart 2 already has the large share.
  screen_->MaximiseChart(2);
  EXPECT_EQ(Bottoms(), (std::vector<double>{70, 85, 100}));
  screen_->MaximiseChart(2);
  EXPECT_EQ(Bottoms(), (std::vector<double>{15, 85, 100}));
  screen_->MaximiseChart(2);
  EXPECT_EQ(Bottoms(), (std::vector<double>{70, 85, 100}));

  Screen(400, 400, {100});
  screen_->MinimiseChart(1);
  screen_->MaximiseChart(1);
  EXPECT_EQ(Bottoms(), (std::vector<double>{100}));
}

TEST_F(ScreenLayoutTest, CompactingMovesLaterChartsUpIntoAnEmptyOne) {
  TScreenData& screen = Screen(400, 400, {40, 70, 100});
  screen.Chart(1).SetDrawable(true);
  screen.Chart(3).SetDrawable(true);
  screen.Chart(3).SetChartKind(kChartIndicator);
  screen.SetActiveChart(3);
  screen.CompactCharts();
  EXPECT_EQ(screen.Settings().ChartCount, 2);
  EXPECT_EQ(screen.Chart(2).Settings().ChartKind, kChartIndicator);
  EXPECT_TRUE(screen.Chart(2).Settings().Drawable);
  EXPECT_FALSE(screen.Chart(3).Settings().Drawable);
  EXPECT_EQ(screen.Settings().SelectedChart, 1);
  EXPECT_TRUE(screen.Chart(1).Settings().Selected);
  EXPECT_EQ(Bottoms(), (std::vector<double>{80, 100}));
}

TEST_F(ScreenLayoutTest, FitPercentagesKeepsSmallSharesAndCapsLargeOnes) {
  Screen(400, 400, {20, 90, 95, 99, 60});
  screen_->FitPercentages();
  EXPECT_EQ(Bottoms(), (std::vector<double>{20, 55, 70, 85, 100}));
  Screen(400, 400, {50, 60});
  screen_->FitPercentages();
  EXPECT_EQ(Bottoms(), (std::vector<double>{80, 100}));
}

TEST_F(ScreenLayoutTest, FontSizeAndPenWidthFollowTheWindowWidth) {
  struct Case {
    int width, thickness, penWidth, fontSize;
  };
  // The display is 2000 wide: below 800 lines are thin.
  const Case cases[] = {
      {700, 2, 1, 11}, {900, 2, 2, 13}, {900, 1, 1, 8}, {1500, 2, 2, 14}, {100, 2, 1, 5},
  };
  for (const Case& c : cases) {
    TScreenData& screen = Screen(c.width, 300);
    screen.SetLineThickness(c.thickness);
    screen.LayoutCharts();
    EXPECT_EQ(screen.Chart(1).Frame().LineThickness, c.penWidth) << c.width;
    EXPECT_EQ(screen.FontSize, c.fontSize) << c.width;
  }
}

// Every text of a painted screen, scale labels, legends and chart headers
// alike, is written in the screen's font, whatever the width and the line
// thickness make it: one font, so a header or a legend never changes size
// with what happened to be drawn before it.
TEST_F(ScreenLayoutTest, EveryTextIsWrittenInTheScreensFont) {
  struct Case {
    int width, thickness;
  };
  for (const Case c : {Case{700, 1}, Case{1500, 2}, Case{300, 1}}) {
    SCOPED_TRACE(c.width);
    TScreenData& screen = Screen(c.width, 600);
    screen.SetLineThickness(c.thickness);
    screen.PaintingEnabled = true;
    screen.LayoutCharts();
    surface_->Canvas.ClearCalls();
    test::FillScreen(screen, 3, 120);
    std::set<std::string> fonts;
    for (const std::string& call : surface_->Canvas.Calls())
      if (call.rfind("Font ", 0) == 0) fonts.insert(call);
    EXPECT_EQ(fonts, std::set<std::string>{"Font " + std::to_string(screen.FontSize)});
  }
}

// Legends are anchored at a date and a value; a new font or a new plot
// rectangle must not leave them overlapping, drifting apart or above the
// plot: they stand in a column one line apart from its top-left corner.
TEST_F(ScreenLayoutTest, LegendsStayOneLineApartAfterTheFontOrThePlotChanges) {
  struct Case {
    const char* change;
    int width, height, thickness;
  };
  const Case cases[] = {
      {"thick lines", 1500, 600, 2},
      {"a shorter window", 1500, 300, 1},
      {"a taller window", 1500, 900, 1},
      {"a narrower window", 1200, 600, 1},
      {"thick lines in a shorter window", 1500, 350, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.change);
    TScreenData& screen = Screen(1500, 600);
    screen.PaintingEnabled = true;
    test::FillScreen(screen, 1, 120);
    TChartData& chart = screen.Chart(1);
    ASSERT_GE(chart.FreeText(), 4);  // the price's and two averages' legends

    screen.SetLineThickness(c.thickness);
    surface_->Resize(c.width, c.height);
    screen.Paint();

    const TChartSettings& plot = chart.Settings();
    const int h = surface_->Canvas.TextHeight("123");
    for (int i = 1; i < chart.FreeText(); ++i) {
      const TTextData& text = chart.Texts[i];
      EXPECT_EQ(chart.XOfDate(text.AnchorDate), plot.PlotLeft + 2) << text.Caption;
      EXPECT_EQ(chart.YOfValue(text.AnchorValue), plot.PlotTop + 2 + (i - 1) * h) << text.Caption;
    }
  }
}

// The value labels drawn, as the recording canvas keeps them: each with
// its left column and its text.
std::vector<std::pair<int, std::string>> ValueLabels(const std::vector<std::string>& calls,
                                                     const TChartSettings& plot, int textHeight) {
  std::vector<std::pair<int, std::string>> labels;
  for (const std::string& call : calls) {
    int x = 0, y = 0, used = 0;
    if (std::sscanf(call.c_str(), "Text %d %d %n", &x, &y, &used) != 2 || used == 0) continue;
    const std::string text = call.substr(used);
    char* end = nullptr;
    std::strtod(text.c_str(), &end);
    const int row = y + textHeight / 2;
    if (*end == '\0' && end != text.c_str() && row >= plot.PlotTop && row <= plot.PlotBottom)
      labels.emplace_back(x, text);
  }
  return labels;
}

// A price between 101.25 and 102.50 on a tall chart is labelled to two
// decimals, "102.50", a figure wider than the "12345" a scale is given
// room for: the scale takes the room its widest label needs, on whichever
// side it stands, and gives it back when the labels narrow again.
TEST_F(ScreenLayoutTest, ValueLabelsStayInsideTheChart) {
  std::vector<double> prices;
  for (int day = 0; day < 60; ++day) prices.push_back(101.25 + 1.25 * (day % 12) / 11);
  const std::pair<const char*, uint8_t> positions[] = {
      {"left", kScaleLeft}, {"right", kScaleRight}, {"both sides", kScaleBoth}};
  for (const auto& [side, position] : positions) {
    SCOPED_TRACE(side);
    constexpr int kWidth = 700;
    TScreenData& screen = Screen(kWidth, 900);
    screen.PaintingEnabled = true;
    screen.SetScalePosition(position);
    screen.SetScreenName(1, test::PriceName(test::Daily(DMYToSerial(1, 3, 13), prices), 2));
    TChartData& chart = screen.Chart(1);
    chart.NameItems[1].Items.Price.Shown = true;
    chart.RecalcRanges();
    surface_->Canvas.ClearCalls();
    screen.Paint();

    const int h = surface_->Canvas.TextHeight("123");
    const auto inside = [&](const char* when) {
      SCOPED_TRACE(when);
      const auto labels = ValueLabels(surface_->Canvas.Calls(), chart.Settings(), h);
      EXPECT_FALSE(labels.empty());
      std::size_t widest = 0;
      for (const auto& [x, text] : labels) {
        EXPECT_GE(x, 0) << text;
        EXPECT_LE(x + surface_->Canvas.TextWidth(text), kWidth) << text;
        widest = std::max(widest, text.size());
      }
      return widest;
    };
    EXPECT_EQ(inside("101.25 to 102.50"), 6u) << "two decimals";

    const int standard = screen.FontSize / 2 + surface_->Canvas.TextWidth("12345") + 3;
    chart.SetValueBottom(10);
    chart.SetValueTop(200);
    surface_->Canvas.ClearCalls();
    chart.ClearAndPaint();
    EXPECT_LE(inside("10 to 200"), 5u);
    const TChartSettings& plot = chart.Settings();
    EXPECT_EQ(plot.PlotLeft, position == kScaleRight ? 5 : standard);
    EXPECT_EQ(plot.PlotRight, kWidth - (position == kScaleLeft ? 5 : standard));
  }
}

TEST_F(ScreenLayoutTest, LineThicknessOtherThanTwoIsThin) {
  TScreenData& screen = Screen(1500, 300);
  screen.SetLineThickness(2);
  EXPECT_EQ(screen.Settings().LineThickness, 2);
  screen.SetLineThickness(3);
  EXPECT_EQ(screen.Settings().LineThickness, 1);
}

TEST_F(ScreenLayoutTest, ChartCountsAndSelectionsOutsideTheScreenFallBack) {
  TScreenData& screen = Screen(400, 400, {50, 100});
  screen.SetActiveChart(4);
  EXPECT_EQ(screen.Settings().SelectedChart, 1);
  screen.SetChartCount(3);
  screen.SetActiveChart(3);
  screen.SetChartCount(1);
  EXPECT_EQ(screen.Settings().SelectedChart, 1);
  EXPECT_TRUE(screen.Chart(1).Settings().Selected);
  EXPECT_FALSE(screen.Chart(3).Settings().Selected);

  // A count or selection set straight into the block is made safe where
  // it is used.
  screen.MutableSettings().ChartCount = 9;
  screen.MutableSettings().SelectedChart = 7;
  screen.LayoutCharts();
  EXPECT_EQ(screen.SafeCount(), 5);
  EXPECT_EQ(screen.SafeSelected(), 1);
  EXPECT_EQ(screen.BottomPx[5], 400);
  screen.MutableSettings().ChartCount = -3;
  EXPECT_EQ(screen.SafeCount(), 1);
}

TEST_F(ScreenLayoutTest, LockedDateScalesMoveEveryOtherShownChart) {
  TScreenData& screen = Screen(400, 400, {40, 70, 100});
  screen.SetLockDateScales(false);
  screen.SyncLockedDateScales(45100, 45000);
  EXPECT_EQ(screen.Chart(2).Settings().DateTo, 0);

  screen.SetLockDateScales(true);
  screen.Chart(3).AddText("note");
  screen.SyncLockedDateScales(45100, 45000);
  for (int i : {2, 3}) {
    EXPECT_EQ(screen.Chart(i).Settings().DateTo, 45100) << i;
    EXPECT_EQ(screen.Chart(i).Settings().DateFrom, 45000) << i;
    EXPECT_EQ(screen.Chart(i).Settings().DateMode, kDatesChosen) << i;
  }
  EXPECT_EQ(screen.Chart(1).Settings().DateTo, 0);
  EXPECT_EQ(screen.Chart(4).Settings().DateTo, 0);
}

TEST_F(ScreenLayoutTest, ChartOneTakesTheCaptionRoleExceptOnScreenKind27) {
  TScreenData& screen = Screen(400, 400, {50, 100});
  screen.SwapCharts(1, 2);
  EXPECT_TRUE(screen.Chart(1).Header.HasCaption);
  EXPECT_FALSE(screen.Chart(2).Header.HasCaption);
  screen.ScreenKind = 27;
  screen.SetFirstChart();
  EXPECT_FALSE(screen.Chart(1).Header.HasCaption);
}

}  // namespace
}  // namespace tw
