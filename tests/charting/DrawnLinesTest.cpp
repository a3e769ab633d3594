// Drawn lines and sets: the geometry that the sets and the screen's mouse
// tools share, and what each set draws on the recording canvas.
#include <gmock/gmock.h>

#include <algorithm>
#include <string>
#include <vector>

#include "charting/LineGeometry.h"
#include "charting/PlotBuySell.h"
#include "charting/PlotFibonacci.h"
#include "charting/PlotGannAngles.h"
#include "charting/PlotSpeedLines.h"
#include "charting/RecordingCanvas.h"

namespace tw {
namespace {

using testing::ElementsAre;
using testing::Optional;

// Pixels 0..100 across, 0..200 down; on the linear charts below a value v
// sits at row 200 - v and a date d at column d.
const TPlotRect kPlot{0, 0, 100, 200};

// Rows grow downwards, so a rising line has falling row numbers. A fan's ratio is a percentage of
// the base's slope, a Gann ratio a multiple of it. In the first case the base climbs 2.5 rows a
// column; half of that over the 80 columns to the right edge is 100 rows, from row 100 to row 0.
TEST(LineGeometry, FanAndGannLinesRunFromThePlotEdgeBackToTheLeftEnd) {
  struct Case {
    std::string name;
    TPixelSegment base;
    double ratio;
    bool gann;
    TPixelSegment expected;
  };
  const std::vector<Case> cases{
      {"half the rise reaches the top edge", {20, 100, 60, 0}, 50, false, {100, 0, 20, 100}},
      {"the left end is the start whichever end is first",
       {60, 0, 20, 100},
       50,
       false,
       {100, 0, 20, 100}},
      {"a shallow line leaves through the side: it ends at the right edge",
       {20, 100, 60, 90},
       50,
       false,
       {100, 90, 20, 100}},
      {"a falling line heads for the bottom", {20, 100, 60, 150}, 50, false, {100, 150, 20, 100}},
      {"a flat base runs to the right edge", {20, 100, 60, 100}, 50, false, {100, 100, 20, 100}},
      {"one column: end 2 starts, straight down", {50, 100, 50, 50}, 50, false, {50, 200, 50, 50}},
      {"one column off the plot: a fan heads for its edge",
       {150, 20, 150, 80},
       50,
       false,
       {100, 0, 150, 80}},
      {"one column off the plot: a Gann line takes the bottom",
       {150, 20, 150, 80},
       2,
       true,
       {100, 200, 150, 80}},
      {"Gann 1x2 doubles the slope", {20, 100, 60, 80}, 2, true, {100, 20, 20, 100}},
  };
  for (const Case& c : cases) {
    const auto line =
        c.gann ? GannLineEnd(c.base, c.ratio, kPlot) : FanLineEnd(c.base, c.ratio, kPlot);
    // Optional also fails when no line comes back, so each case needs a line as well as the right
    // ends.
    EXPECT_THAT(line, Optional(c.expected)) << c.name;
  }
}

// The drawing item of a set on the linear chart above.
template <class TSet>
struct TDrawnOnChart {
  // Declared before the set, so it is built first and destroyed last, and the pointer the set
  // keeps stays valid for the set's whole life.
  TRecordingCanvas canvas;
  TSet set;
  TDrawnOnChart() {
    set.SetCanvas(&canvas);
    set.PlotLeft = kPlot.Left;
    set.PlotTop = kPlot.Top;
    set.PlotRight = kPlot.Right;
    set.PlotBottom = kPlot.Bottom;
    // The date and value ranges match the pixel size of kPlot, which makes a day one column and a
    // unit of value one row. The expected strings below depend on this.
    set.DateFrom = 0;
    set.DateTo = 100;
    set.ValueBottom = 0;
    set.ValueTop = 200;
    set.LogScale = false;
    set.Colour = 0x123456;
  }
  void Ends(double d1, double v1, double d2, double v2) {
    set.Date1 = d1;
    set.Value1 = v1;
    set.Date2 = d2;
    set.Value2 = v2;
  }
  // Leaves out the pen calls and empties the recording, so each Draw is seen by itself. A second
  // call without drawing in between returns nothing. Tests that look at pens read canvas.Calls()
  // and clear it themselves.
  std::vector<std::string> Drawn() {
    std::vector<std::string> drawn;
    for (const std::string& call : canvas.Calls())
      if (call.rfind("Pen", 0) != 0) drawn.push_back(call);
    canvas.ClearCalls();
    return drawn;
  }
};

TEST(DrawnLines, RetracementsFromTheLeftEndToTheRightEdgeWhicheverEndCameFirst) {
  TDrawnOnChart<TPlotFibonacci> chart;
  chart.set.FibKind = kFibRetracement;
  // Values 100, 138.2, 150, 161.8 and 200 at rows 100, 62, 50, 38 and 0.
  const std::vector<std::string> expected{"Line 20 100 60 0",  "Line 20 100 100 100",
                                          "Line 20 62 100 62", "Line 20 50 100 50",
                                          "Line 20 38 100 38", "Line 20 0 100 0"};
  chart.Ends(20, 100, 60, 200);
  chart.set.Draw();
  EXPECT_EQ(chart.Drawn(), expected);
  // With the ends swapped, the same six lines must come in the same order, still starting at the
  // left end in column 20.
  chart.Ends(60, 200, 20, 100);
  chart.set.Draw();
  std::vector<std::string> swapped = expected;
  swapped[0] = "Line 20 100 60 0";
  EXPECT_EQ(chart.Drawn(), swapped);
}

TEST(DrawnLines, ArcsAroundEndTwoOnTheSideOfEndOne) {
  TDrawnOnChart<TPlotFibonacci> chart;
  chart.set.FibKind = kFibArcs;
  // The ends lie 30 columns and 40 rows apart, hence the length 50. The radii are 38.2, 50 and
  // 61.8 per cent of it, rounded to 19, 25 and 31. End 1 lies below end 2, so the lower halves are
  // drawn, each within its own clip.
  chart.Ends(20, 100, 50, 140);  // end 2 above end 1: (50, 60); length 50
  chart.set.Draw();
  EXPECT_THAT(chart.Drawn(),
              ElementsAre("Line 20 100 50 60", "Clip 0 0 101 201", "Arc 50 60 19 lower", "Clip off",
                          "Clip 0 0 101 201", "Arc 50 60 25 lower", "Clip off", "Clip 0 0 101 201",
                          "Arc 50 60 31 lower", "Clip off"));
  // Mirroring moves end 2 from row 60 to row 140 and leaves end 1 at row 100, so the arcs change
  // to the upper side.
  chart.set.Inverted = true;  // mirrored, end 2 is below end 1
  chart.set.Draw();
  EXPECT_THAT(chart.Drawn(), testing::Contains("Arc 50 140 25 upper"));
}

TEST(DrawnLines, SpeedLinesAtAThirdAndTwoThirds) {
  TDrawnOnChart<TPlotSpeedLines> chart;
  // The base climbs 60 rows in 40 columns, 1.5 a column. A third of that is 0.5, or 40 rows over
  // the 80 columns to the right edge (row 60); two thirds make 80 rows (row 20).
  chart.Ends(20, 100, 60, 160);  // rows 100 and 40
  chart.set.Draw();
  EXPECT_THAT(chart.Drawn(),
              ElementsAre("Line 20 100 60 40", "Line 20 100 100 60", "Line 20 100 100 20"));
}

TEST(DrawnLines, AGannSetDrawsTheBaseAndEachShownTableAngle) {
  TDrawnOnChart<TPlotGannAngles> chart;
  // The base climbs 20 rows in 40 columns. The two angle lines climb 10 and 80 rows over the 80
  // columns to the right edge, a quarter of its slope and twice its slope.
  chart.Ends(20, 100, 60, 120);
  chart.set.SetAngleShown(2, true);   // "1x2"
  chart.set.SetAngleShown(14, true);  // "4x1"
  chart.set.SetAngleShown(5, true);   // travels with the set, draws nothing
  chart.set.SetAngleShown(19, true);  // no such flag
  chart.set.Draw();
  EXPECT_THAT(chart.Drawn(),
              ElementsAre("Line 20 100 60 80", "Line 20 100 100 90", "Line 20 100 100 20"));
  // Setting a number without a flag is ignored, and reading it back gives false.
  EXPECT_FALSE(chart.set.AngleShown(19));
}

TEST(DrawnLines, ALogChartDrawsNoLineWithAnEndValueOfZero) {
  TDrawnOnChart<TPlotFibonacci> chart;
  chart.set.LogScale = true;
  // The bottom of the range has to be above 0 before a logarithm can place anything on the chart.
  chart.set.ValueBottom = 1;
  chart.Ends(20, 0, 60, 100);
  chart.set.Draw();
  EXPECT_THAT(chart.Drawn(), testing::IsEmpty());
  // On the log scale from 1 to 200, 10 lies at ln 10 / ln 200 = 0.435 of the height, 87 rows up,
  // which is row 113.
  chart.Ends(20, 10, 60, 100);
  chart.set.Draw();
  EXPECT_THAT(chart.Drawn(), testing::Contains("Line 20 113 60 26"));
}

TEST(DrawnLines, BuySellMarksInTheirThreeLooks) {
  TDrawnOnChart<TPlotBuySell> chart;
  // Only the first date places the mark: a vertical line in column 40, running from 4 rows above
  // the bottom of the plot to 2 below its top.
  chart.Ends(40, 0, 0, 0);
  chart.set.PenWidth = 3;
  // A dotted mark of width 3 is made of three lines one pixel wide, side by side in columns 40, 39
  // and 38. The pen is solid again afterwards.
  chart.set.LineStyle = 1;
  chart.set.Draw();
  EXPECT_THAT(chart.canvas.Calls(),
              ElementsAre("Pen 123456 1 dotted", "Line 40 196 40 2", "Line 39 196 39 2",
                          "Line 38 196 38 2", "Pen 123456 1 solid"));
  chart.canvas.ClearCalls();
  chart.set.LineStyle = 2;  // 194 pixels in steps of about 6: 32 + 1 squares
  chart.set.Draw();
  // Kept in a variable because Drawn empties the recording, and both checks below need the calls.
  const std::vector<std::string> drawn = chart.Drawn();
  EXPECT_EQ(std::count_if(drawn.begin(), drawn.end(),
                          [](const std::string& c) { return c.rfind("Fill", 0) == 0; }),
            33);
  EXPECT_THAT(drawn, testing::Contains("Fill 38 194 41 197"));
  // A solid mark is a single line with a pen of the full width. Erase uses its own pen colour
  // here, not the set's Colour.
  chart.set.LineStyle = 0;
  chart.set.Erase();
  EXPECT_THAT(chart.canvas.Calls(),
              ElementsAre("Pen 0000FF 3 solid", "Line 40 196 40 2", "Pen 0000FF 1 solid"));
}

}  // namespace
}  // namespace tw
