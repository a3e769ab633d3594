/*
 * Feeds hand-picked pixels to the tool geometry functions and compares the results with worked
 * numbers. The grab and drag tests pass bare points, while the text and zoom tests first fill a
 * TChartFrame, whose plot edges and ranges turn pixels into dates and values. Each test builds its
 * own inputs and shares nothing with the others.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "charting/ChartFrame.h"
#include "charting/ToolGeometry.h"

namespace tw {
namespace {

TEST(ToolGeometryTest, AnEndWithinReachIsGrabbedElseTheBodyNearTheLine) {
  // The line is x + 2y = 500, so a point lies |x + 2y - 500| / sqrt(5) pixels off it. For (200,
  // 160) that is 20 / 2.236 = 8.9, just beyond the reach of 8.
  const TToolPoints line{100, 200, 300, 100};
  struct Case {
    int x, y;
    TGrab grab;
  };
  const Case cases[] = {
      {104, 196, {1, false}},                         // within 8 of end 1
      {292, 108, {2, false}}, {200, 150, {0, true}},  // on the line between the ends
      {200, 155, {0, true}},                          // 4.5 pixels off it
      {200, 160, {0, false}}, {400, 50, {0, true}},   // the straight line runs on beyond the ends
      {109, 200, {0, true}},  // one pixel beyond reach of end 1, near the line
  };
  for (const Case& c : cases) EXPECT_EQ(GrabTest(line, c.x, c.y, 8), c.grab) << c.x << "," << c.y;
  // Ends that coincide: the later one wins.
  EXPECT_EQ(GrabTest({50, 50, 52, 50}, 51, 50, 8), (TGrab{2, false}));
}

TEST(ToolGeometryTest, DragsMoveTheGrabbedPointsAndStayInThePlot) {
  const TCanvasRect plot{10, 10, 200, 100};
  const TToolPoints p{50, 50, 150, 80};
  EXPECT_EQ(DragPoints(p, {1, false}, 5, -5, plot), (TToolPoints{55, 45, 150, 80}));
  EXPECT_EQ(DragPoints(p, {2, false}, 100, 100, plot), (TToolPoints{50, 50, 200, 100}));
  // Each point is held in the plot by itself: 150 + 60 = 210 stops at 200 while 50 + 60 reaches
  // 110, so a line pushed against the edge gets shorter.
  EXPECT_EQ(DragPoints(p, {0, true}, 60, 0, plot), (TToolPoints{110, 50, 200, 80}));
}

TEST(ToolGeometryTest, ABorderStopsOneHeaderShortOfItsNeighbours) {
  // Three charts in 400 rows, headers 16: border 1 keeps 16 from the top
  // and leaves 32 below for charts 2 and 3.
  EXPECT_EQ(BorderLimit(390, 1, 3, 400, 16), 368);
  EXPECT_EQ(BorderLimit(2, 1, 3, 400, 16), 16);
  EXPECT_EQ(BorderLimit(390, 2, 3, 400, 16), 384);
  std::array<int, 6> bottom{0, 368, 340, 400, 0, 0};
  // Border 2 at 340 lies above border 1 at 368, so it moves down to 368 + 16 = 384.
  PushBorders(bottom, 1, 3, 16);
  EXPECT_EQ(bottom[2], 384);
  bottom = {0, 100, 40, 400, 0, 0};
  // Pushing works upwards too: border 1 goes from 100 to 40 - 16 = 24.
  PushBorders(bottom, 2, 3, 16);
  EXPECT_EQ(bottom[1], 24);
}

TEST(ToolGeometryTest, ADraggedTextMovesItsAnchorAlongTheChartsScale) {
  TChartFrame frame;
  frame.PlotLeft = 0;
  frame.PlotRight = 200;
  frame.PlotTop = 0;
  frame.PlotBottom = 100;
  frame.DateFrom = 45000;
  frame.DateTo = 45400;
  frame.ValueTop = 1000;
  // Each drags 50 pixels up, half the axis; 50 pixels right is a quarter of
  // the dates.
  const struct {
    const char* name;
    double bottom;
    bool log, inverted;
    double value, moved;
  } rows[] = {
      {"log", 10, true, false, 20, 200},
      {"linear", 10, false, false, 20, 20 + 990 * 0.5},
      {"log over a zero bottom, drawn linearly", 0, true, false, 20, 20 + 1000 * 0.5},
      {"upside down: up lowers the value", 0, false, true, 600, 600 - 1000 * 0.5},
      {"a value of 0 is no value", 10, false, false, 0, 0},
      {"a value the log axis cannot place", 10, true, false, -5, -5},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    frame.ValueBottom = row.bottom;
    frame.LogScale = row.log;
    frame.Inverted = row.inverted;
    // The drag goes from (100, 80) to (150, 30). The date gains 50 / 200 of 400 days in every row,
    // even where the value stays put. On the log axis from 10 to 1000 half the height is a factor
    // of 10, which takes 20 to 200.
    const TAnchor moved = MoveTextAnchor({45100, row.value}, 150, 30, 100, 80, frame);
    EXPECT_DOUBLE_EQ(moved.Date, 45200);
    EXPECT_NEAR(moved.Value, row.moved, 1e-9);
  }
}

TEST(ToolGeometryTest, AZoomOrdersItsEndsAndWidensATinyRange) {
  TChartFrame frame;
  frame.PlotLeft = 0;
  frame.PlotRight = 100;
  frame.PlotTop = 0;
  frame.PlotBottom = 100;
  frame.DateFrom = 45000;
  frame.DateTo = 45100;
  frame.ValueBottom = 0;
  frame.ValueTop = 100;
  frame.LogScale = false;
  EXPECT_EQ(ZoomDates(80, 20, frame), (TRange{45020, 45080}));
  // A range of no width has its lower end moved back a day.
  EXPECT_EQ(ZoomDates(50, 50, frame), (TRange{45049, 45050}));
  // Rows count down from ValueTop, so row 60 is 100 - 60 = 40 and row 20 is 80.
  const TRange values = ZoomValues(60, 20, frame);
  EXPECT_NEAR(values.Low, 40, 1e-9);
  EXPECT_NEAR(values.High, 80, 1e-9);
}

TEST(ToolGeometryTest, DottedOverlaysTakeEveryOtherPixelFromTwoOn) {
  EXPECT_EQ(DottedSpan(10, 20), (std::array<int, 2>{12, 20}));
  EXPECT_EQ(DottedSpan(10, 21), (std::array<int, 2>{12, 20}));
  EXPECT_EQ(DottedSpan(10, 11), (std::array<int, 2>{12, 10}));  // nothing
}

TEST(ToolGeometryTest, StatusTextsOfTheChangeAndFindTools) {
  EXPECT_EQ(ChangeStatusText(200, 250, "10.0 % pa"), "25.0% [10.0 % pa]");
  EXPECT_EQ(ChangeStatusText(200, 150, "x"), "-25.0% [x]");
  EXPECT_EQ(ChangeStatusText(0, 150, "x"), "0.0% [x]");
  struct Case {
    double value;
    const char* text;
  };
  // Texts are padded to seven characters and a longer number runs over. 1000 still gets a decimal,
  // 1234.56 none.
  const Case cases[] = {
      {1234.56, "   1235"}, {1000, " 1000.0"},    {123.456, "  123.5"},
      {12.3456, "  12.35"}, {1.23456, "  1.235"}, {12345678, "12345678"},
  };
  for (const Case& c : cases) EXPECT_EQ(FoundValueText(c.value), c.text) << c.value;
}

}  // namespace
}  // namespace tw
