/*
 * Drives the mouse and keyboard tools of a chart screen without a window, on a fake surface of
 * fixed size. Mouse calls go to the tools, which change the charts of the screen they were given;
 * the tests then read the charts, the tools' state and overlay, and the callbacks logged in order.
 * A tool holds the object it works on as points in pixels, while the chart keeps it as dates and
 * values, so many checks convert between the two. Mouse calls must come in their natural order,
 * move, press, move, release, because the release and the clicks carry no position of their own.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "charting/ChartTestNames.h"
#include "charting/ItemDescriptions.h"
#include "charting/ScreenFakes.h"
#include "charting/ScreenTools.h"

namespace tw {
namespace {

using test::TFakeSurface;

constexpr TMouseKeys kNoKeys{};
// The first flag is Shift and the second is Ctrl.
constexpr TMouseKeys kCtrl{false, true, false};
constexpr TMouseKeys kShift{true, false, false};

// Three stacked charts of 600 x 400 ending at rows 280, 340 and 400, each
// showing one name whose price rises a penny a day from 100; headers are
// 16 high.
class ScreenToolsTest : public ::testing::Test {
 protected:
  ScreenToolsTest() : surface_(600, 400), screen_(&surface_), tools_(screen_) {
    std::vector<std::pair<double, double>> points;
    // Prices run from 100 to 299 over 200 days, a straight line, so the value expected at a date
    // is easy to work out.
    for (int i = 0; i < 200; ++i) points.push_back({45000.0 + i, 100 + i});
    screen_.SetFullHeader(true);
    screen_.SetChartCount(3);
    screen_.StandardHeights();
    screen_.SetScreenName(1, test::PriceName(points, 1, "Acme", "ACM"));
    screen_.PaintingEnabled = true;
    screen_.LayoutCharts();
    for (int i = 1; i <= 3; ++i) {
      TChartData& chart = screen_.Chart(i);
      chart.NameItems[1].Items.Price.Shown = true;
      // On a linear scale equal distances in pixels are equal amounts in value; the test of the
      // log scale switches it back on for itself.
      chart.SetLogScale(false);
      chart.RecalcRanges();
    }
    screen_.SetActiveChart(1);
    // The callbacks write into one list, so a test can check their order as well as their number.
    screen_.OnZoomStart = [this] { events_.push_back("zoom start"); };
    screen_.OnZoomDone = [this] { events_.push_back("zoom done"); };
    screen_.OnLinePicked = [this] { events_.push_back("line picked"); };
    screen_.OnChartSelected = [this](int kind) {
      events_.push_back("selected after kind " + std::to_string(kind));
    };
    screen_.OnStatusText = [this](const std::string& text) { status_ = text; };
    screen_.OnShowChartBar = [this] { events_.push_back("chart bar"); };
    screen_.OnShowChartBar2 = [this] { events_.push_back("chart bar 2"); };
  }

  const TChartSettings& First() { return screen_.Chart(1).Settings(); }
  // The first move lets the tools find what lies under the mouse before the button goes down. With
  // equal start and end this is a press and release on the spot; Click and DoubleClick are
  // separate calls that a test adds itself.
  void Drag(TMouseKeys keys, int x1, int y1, int x2, int y2) {
    tools_.MouseMove(x1, y1);
    tools_.MouseDown(TMouseButton::Left, keys, x1, y1);
    tools_.MouseMove(x2, y2);
    tools_.MouseUp();
  }

  // The order of these members matters: the presets are in place before the screen is built, the
  // screen keeps a pointer to the surface, and the tools work on the screen. They are destroyed in
  // reverse, so none outlives what it uses.
  test::TScopedChartPresets presets_;
  TFakeSurface surface_;
  TScreenData screen_;
  TScreenTools tools_;
  std::vector<std::string> events_;
  std::string status_;
};

TEST_F(ScreenToolsTest, ALineMovesByTheEndGrabbedOrWholeByItsBody) {
  tools_.SetDrawLineMode(true);
  // A copy, since the drag changes the tool's points and the expected ones are worked out from the
  // old.
  const TToolPoints start = tools_.State().Points;
  const TLineData& line = screen_.Chart(1).Lines[First().CurrentLine];
  const double date2 = line.Date2;

  Drag(kNoKeys, start.X1 + 3, start.Y1 - 3, start.X1 + 23, start.Y1 + 7);
  EXPECT_EQ(tools_.State().Points, (TToolPoints{start.X1 + 20, start.Y1 + 10, start.X2, start.Y2}));
  EXPECT_EQ(line.Date1, screen_.Chart(1).DateAtX(start.X1 + 20));
  EXPECT_EQ(line.Date2, date2);

  const TToolPoints moved = tools_.State().Points;
  const int midX = (moved.X1 + moved.X2) / 2, midY = (moved.Y1 + moved.Y2) / 2;
  Drag(kNoKeys, midX, midY, midX - 10, midY + 5);
  EXPECT_EQ(tools_.State().Points,
            (TToolPoints{moved.X1 - 10, moved.Y1 + 5, moved.X2 - 10, moved.Y2 + 5}));
  // While the tool holds the line the stored one is hidden, or it would be drawn twice.
  EXPECT_FALSE(line.Shown);
  EXPECT_EQ(tools_.Overlay().Items.size(), 3u);  // the segment and two handles
}

TEST_F(ScreenToolsTest, ACtrlClickPicksTheLineUnderItAndNothingElsewhere) {
  TChartData& chart = screen_.Chart(1);
  tools_.SetDrawLineMode(true);
  const TToolPoints placed = tools_.State().Points;
  tools_.FinishLine();
  tools_.SetDrawLineMode(false);
  // Picks that differ from the line placed above, so a click that changed any of them would show
  // in the comparison.
  chart.SetCurrentLine(7);
  chart.SetCurrentText(4);
  chart.SetCurrentFibonacci(3);
  const TChartSettings before = chart.Settings();
  events_.clear();

  // This point is 40 pixels right of the line's start and 60 below it, too far away to pick
  // anything.
  Drag(kCtrl, placed.X1 + 40, placed.Y1 + 60, placed.X1 + 40, placed.Y1 + 60);
  EXPECT_FALSE(tools_.AnyToolActive());
  EXPECT_FALSE(tools_.State().TextDrag);
  EXPECT_EQ(chart.Settings(), before);
  EXPECT_TRUE(events_.empty());

  const int midX = (placed.X1 + placed.X2) / 2, midY = (placed.Y1 + placed.Y2) / 2;
  Drag(kCtrl, midX, midY, midX, midY);
  EXPECT_TRUE(tools_.State().LineTool);
  EXPECT_EQ(chart.Settings().CurrentLine, 1);
  EXPECT_FALSE(chart.Lines[1].Shown);  // the overlay stands for it now
  EXPECT_EQ(events_.front(), "line picked");
}

// Screen files keep a Fibonacci set's kind in its second parameter, so
// placing, storing and drawing must all use that one.
TEST_F(ScreenToolsTest, AFibonacciSetKeepsItsKindInTheSecondParameter) {
  TChartData& chart = screen_.Chart(1);
  tools_.SetFibonacciKind(2);
  tools_.SetFibonacciMode(true);
  tools_.FinishFibonacci();
  const TFibData& set = chart.Fibonacci[chart.Settings().CurrentFibonacci];
  EXPECT_EQ(set.Param2, 2);
  EXPECT_EQ(set.Param1, 0);
  chart.DrawFibonacci();
  EXPECT_EQ(chart.Plots.Fibonacci.FibKind, 2);
}

TEST_F(ScreenToolsTest, ABorderDraggedPastTheNextStopsOneHeaderShort) {
  tools_.MouseMove(300, 281);
  EXPECT_EQ(tools_.Cursor(), TScreenCursor::VSplit);
  Drag(kNoKeys, 300, 281, 300, 399);
  // The drag aims at row 399, but each chart below needs room for its header of 16. The second
  // border is pushed to 384 and the first stops at 368, which are 96 and 92 percent of 400.
  EXPECT_EQ(screen_.BottomPx[1], 400 - 2 * 16);
  EXPECT_EQ(screen_.BottomPx[2], 400 - 16);
  EXPECT_DOUBLE_EQ(screen_.GetChartBottomPercent(1), 92);
  EXPECT_DOUBLE_EQ(screen_.GetChartBottomPercent(2), 96);
}

TEST_F(ScreenToolsTest, AZoomRectangleNeedsAWidthAndAHeight) {
  tools_.SetMagnifyMode(true);
  const TChartSettings before = First();
  // Start and end share row 100, so the rectangle has no height: neither the settings nor the
  // events may change.
  Drag(kNoKeys, 200, 100, 300, 100);
  EXPECT_EQ(First(), before);
  EXPECT_TRUE(events_.empty());

  // Drawn from bottom right to top left, so the corners have to be put in order before they become
  // dates and values.
  Drag(kNoKeys, 300, 150, 200, 100);
  EXPECT_EQ(events_, (std::vector<std::string>{"zoom start", "zoom done"}));
  EXPECT_NEAR(First().DateFrom, screen_.Chart(1).Frame().DateFrom, 0);
  EXPECT_LT(First().DateTo - First().DateFrom, before.DateTo - before.DateFrom);
  EXPECT_LT(First().ValueTop, before.ValueTop);
  EXPECT_EQ(First().DateMode, kDatesChosen);
  EXPECT_EQ(First().StandardRange, 1);
  // Locked date scales take the other charts along.
  EXPECT_EQ(screen_.Chart(2).Settings().DateTo, First().DateTo);
}

TEST_F(ScreenToolsTest, CtrlDoubleClickOnTheSplitColumnCentresIt) {
  screen_.MutableSettings().XPercent = 30;
  screen_.SetQuarters(true);
  // 30 percent of 600 pixels is column 180. The mouse goes down one pixel beside it, which still
  // counts as on the split.
  ASSERT_EQ(screen_.SplitX, 180);
  tools_.MouseMove(181, 100);
  EXPECT_EQ(tools_.Cursor(), TScreenCursor::HSplit);
  tools_.MouseDown(TMouseButton::Left, kCtrl, 181, 100);
  tools_.MouseUp();
  tools_.DoubleClick();
  EXPECT_EQ(screen_.Settings().XPercent, 50);
  EXPECT_EQ(screen_.SplitX, 300);
}

TEST_F(ScreenToolsTest, AShiftClickLineWithoutLengthIsDeletedWhenFinished) {
  TChartData& chart = screen_.Chart(1);
  Drag(kShift, 200, 100, 200, 100);
  ASSERT_TRUE(tools_.State().LineTool);
  // Ends the test before the next check could read past the end of the list.
  ASSERT_GE(events_.size(), 2u);
  EXPECT_EQ(events_[1], "line picked");
  tools_.FinishLine();
  // Both ends lie on one point, so finishing empties the slot instead of keeping a line nobody
  // could see.
  EXPECT_EQ(chart.Lines[1], TLineData{});

  tools_.SetDrawLineMode(false);
  Drag(kShift, 200, 100, 260, 80);
  tools_.FinishLine();
  const TLineData& line = chart.Lines[1];
  EXPECT_TRUE(line.Shown);
  // Finishing a line with length also adds its yearly percentage as a text, found here as the
  // first text of the chart.
  EXPECT_EQ(
      chart.FindText(PercentPerAnnumText(line.Date1, line.Value1, line.Date2, line.Value2, false)),
      1);
}

TEST_F(ScreenToolsTest, ATextDraggedOnALogChartMovesItsAnchorAlongTheLogScale) {
  TChartData& chart = screen_.Chart(1);
  chart.SetLogScale(true);
  chart.RecalcRanges();
  chart.AddTextAt("Peak", 200, 100, 0);
  const TTextData text = chart.Texts[1];
  // Three pixels inside the text, so the press hits it and not just its corner.
  const int x = chart.XOfDate(text.AnchorDate) + 3, y = chart.YOfValue(text.AnchorValue) + 3;
  Drag(kCtrl, x, y, x + 30, y - 20);
  const TChartSettings& c = chart.Settings();
  const double share = 20.0 / (c.PlotBottom - c.PlotTop);
  // On a log scale equal distances are equal ratios. Moving up 20 rows adds that share of the plot
  // height, taken of the logarithms' range, to the logarithm of the old value. The date axis stays
  // linear and is checked by plain proportion below.
  EXPECT_NEAR(chart.Texts[1].AnchorValue,
              std::exp((std::log(c.ValueTop) - std::log(c.ValueBottom)) * share +
                       std::log(text.AnchorValue)),
              1e-9);
  EXPECT_NEAR(chart.Texts[1].AnchorDate,
              text.AnchorDate + 30.0 / (c.PlotRight - c.PlotLeft) * (c.DateTo - c.DateFrom), 1e-9);
  EXPECT_TRUE(chart.Texts[1].Fixed);
  EXPECT_FALSE(tools_.State().TextDrag);
}

TEST_F(ScreenToolsTest, TheChangeToolShowsThePercentChangeAndClearsIt) {
  tools_.SetPercentChangeMode(true);
  TChartData& chart = screen_.Chart(1);
  const TToolPoints p = tools_.State().Points;
  const double v1 = chart.Working.ValueAt(chart.DateAtX(p.X1));
  const double v2 = chart.Working.ValueAt(chart.DateAtX(p.X2));
  ASSERT_GT(v1, 100);
  char percent[32];
  // The change is measured from the first point: 120 to 180 would show as 50.0.
  std::snprintf(percent, sizeof percent, "%0.1f", (v2 - v1) / v1 * 100);
  EXPECT_EQ(status_.substr(0, status_.find('[')), std::string(percent) + "% ");
  EXPECT_EQ(status_.back(), ']');
  EXPECT_EQ(events_, (std::vector<std::string>{"chart bar 2"}));

  tools_.SetPercentChangeMode(false);
  EXPECT_EQ(status_, "");
  EXPECT_EQ(events_.back(), "chart bar");
}

TEST_F(ScreenToolsTest, TheCrossHairStaysInThePlotAndFollowsTheSeries) {
  tools_.SetFindDatePriceMode(true);
  const int right = First().PlotRight;
  for (int i = 0; i < 400; ++i) tools_.CrossHairKey(TArrowKey::Right);
  // Key presses beyond the right edge of the plot leave the cross hair standing on the edge.
  EXPECT_EQ(tools_.State().CrossX[1], right);
  const int row = tools_.State().CrossY[1];
  tools_.CrossHairKey(TArrowKey::Up);
  tools_.CrossHairKey(TArrowKey::Down);
  tools_.CrossHairKey(TArrowKey::Up);
  // While it snaps to the series, the row comes from the price at the column, so Up and Down have
  // no effect. With snapping off, one press of Down moves it one row.
  EXPECT_EQ(tools_.State().CrossY[1], row);
  EXPECT_EQ(tools_.Overlay().Items.size(), 6u);  // two lines on each chart

  tools_.MutableState().SnapToSeries = false;
  tools_.CrossHairKey(TArrowKey::Down);
  EXPECT_EQ(tools_.State().CrossY[1], row + 1);
}

TEST_F(ScreenToolsTest, AHeaderDroppedOnAnotherChartSwapsThem) {
  // The third chart gets a kind of its own, as a swap of equal charts could not be seen. The drop
  // at row 370 falls between 340 and 400, inside that chart.
  screen_.Chart(3).SetChartKind(kChartIndicator);
  Drag(kNoKeys, 300, 50, 300, 370);
  EXPECT_EQ(screen_.Chart(1).Settings().ChartKind, kChartIndicator);
  EXPECT_EQ(screen_.Chart(3).Settings().ChartKind, kChartPrice);
  EXPECT_EQ(screen_.Settings().SelectedChart, 3);
  EXPECT_EQ(events_, (std::vector<std::string>{"selected after kind 0"}));
  tools_.Click();  // the release of a drag is no click
  EXPECT_EQ(events_.size(), 1u);

  // One chart has nothing to swap with.
  screen_.SetChartCount(1);
  // The steps are written out instead of calling Drag so that state and overlay can be looked at
  // before the button is released.
  tools_.MouseMove(300, 50);
  tools_.MouseDown(TMouseButton::Left, kNoKeys, 300, 50);
  tools_.MouseMove(300, 370);
  EXPECT_FALSE(tools_.State().HeaderDrag);
  EXPECT_TRUE(tools_.Overlay().Empty());
  tools_.MouseUp();
  EXPECT_EQ(screen_.Chart(1).Settings().ChartKind, kChartIndicator);
}

TEST_F(ScreenToolsTest, AClickSelectsTheChartUnderTheMouse) {
  tools_.MouseMove(300, 300);
  tools_.MouseDown(TMouseButton::Left, kNoKeys, 300, 300);
  tools_.MouseUp();
  tools_.Click();
  EXPECT_EQ(screen_.Settings().SelectedChart, 2);
  EXPECT_EQ(events_, (std::vector<std::string>{"selected after kind 0"}));
}

TEST_F(ScreenToolsTest, ACtrlDoubleClickOnATextOpensItForEditing) {
  TChartData& chart = screen_.Chart(1);
  chart.AddTextAt("Top", 200, 100, 0);
  const int x = chart.XOfDate(chart.Texts[1].AnchorDate) + 2;
  const int y = chart.YOfValue(chart.Texts[1].AnchorValue) + 2;
  int starts = 0;
  screen_.OnTextEditStart = [&] { ++starts; };
  struct Case {
    std::string typed;
    std::string caption;  // empty: the text is gone
  };
  const Case cases[] = {{"  Top of range  ", "Top of range"}, {"", ""}};
  // Both rounds edit the same text. The first trims the typed caption and leaves the text in place
  // for the second, in which an empty entry removes it.
  for (const Case& c : cases) {
    Drag(kCtrl, x, y, x, y);
    tools_.DoubleClick();
    const TTextEditRequest& edit = tools_.TextEdit();
    ASSERT_TRUE(edit.Shown);
    EXPECT_EQ(edit.Text, chart.Texts[1].Caption);
    EXPECT_GE(edit.Width, 120);
    // The edit box has to stay left of the plot's right edge even at its least width of 120.
    EXPECT_LE(edit.X + edit.Width, First().PlotRight);
    EXPECT_FALSE(chart.Texts[1].Shown);
    tools_.FinishText(c.typed);
    EXPECT_FALSE(tools_.TextEdit().Shown);
    EXPECT_EQ(chart.Texts[1].Caption, c.caption);
  }
  EXPECT_EQ(starts, 2);
}

TEST_F(ScreenToolsTest, TheTrendToolFitsBetweenItsEndsAndFinishesAsATrendLine) {
  TChartData& chart = screen_.Chart(1);
  tools_.SetTrendLineMode(true);
  const TToolPoints p = tools_.State().Points;
  const TCanvasRect plot{First().PlotLeft, First().PlotTop, First().PlotRight, First().PlotBottom};
  EXPECT_EQ(p.X1, plot.Left + (plot.Right - plot.Left) / 10);
  // Prices rise a penny a day: the fitted line runs along them.
  EXPECT_NEAR(chart.ValueAtY(p.Y1), chart.Working.ValueAt(chart.DateAtX(p.X1)), 1.5);
  EXPECT_NE(status_.find("% pa"), std::string::npos);
  const TTrendData& trend = chart.NameItems[1].Trends[1];
  EXPECT_EQ(trend.Mode, 1);
  // Hidden while the tool holds it, like a line; finishing shows it.
  EXPECT_FALSE(trend.Shown);

  // Only the second end is dragged, 50 columns to the left, and its date must follow the new
  // column.
  Drag(kNoKeys, p.X2, p.Y2, p.X2 - 50, p.Y2);
  EXPECT_EQ(tools_.State().Points.X2, p.X2 - 50);
  EXPECT_NEAR(trend.Date2, chart.DateAtX(p.X2 - 50), 1e-9);
  tools_.FinishTrend();
  EXPECT_TRUE(trend.Shown);
}

TEST_F(ScreenToolsTest, UnplacedObjectsAreRemovedAndTheCurrentIndexesFollow) {
  TChartData& chart = screen_.Chart(1);
  auto line = [](double date1, double date2) {
    TLineData data;
    data.Date1 = date1;
    data.Date2 = date2;
    data.Value1 = data.Value2 = 150;
    data.Shown = true;
    return data;
  };
  chart.Lines[1] = line(45010, 45010);  // a point
  chart.Lines[2] = line(45010, 45050);
  // The current line is the second one. Removing the first, whose two dates are equal, moves it
  // down to slot 1, and the index has to move with it.
  chart.SetCurrentLine(2);
  chart.AddText("kept");
  chart.Texts[1].Shown = true;
  // Not shown, so it counts as unplaced and is removed although it has a caption.
  chart.Texts[2].Caption = "hidden";
  chart.NameItems[1].Trends[1].Shown = true;  // no dates
  tools_.RemoveUnplacedObjects();
  EXPECT_EQ(chart.Lines[1].Date2, 45050);
  EXPECT_EQ(chart.Lines[2], TLineData{});
  EXPECT_EQ(chart.Settings().CurrentLine, 1);
  EXPECT_EQ(chart.Texts[1].Caption, "kept");
  EXPECT_EQ(chart.Texts[2].Caption, "");
  EXPECT_FALSE(chart.NameItems[1].Trends[1].Shown);
}

}  // namespace
}  // namespace tw
