// The drawing every plot item shares: clipped and mirrored segments in the
// three line styles, the mapping of a series to pixels and the trigger
// lines, seen through the recording canvas.
#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "SeriesFixture.h"
#include "charting/PlotItem.h"
#include "charting/RecordingCanvas.h"

namespace tw {
namespace {

using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::IsEmpty;

// A price line on a plot from (10, 10) to (110, 60), its segments and
// level lines open to the tests.
struct TProbe : TPlotItem {
  using TCustomPlot::DrawSegment;
  using TCustomPlot::SetPen;
  using TPlotItem::DrawLevelLine;
  // The plot is 100 columns wide and 50 rows high, which keeps the expected cuts and mappings
  // below easy to work out by hand. Only the pointer to the canvas is handed over, so the canvas
  // has to outlive the probe.
  TProbe(TRecordingCanvas& canvas, TChartSeries& series) {
    SetCanvas(&canvas);
    SetSeries(series);
    PlotLeft = 10;
    PlotRight = 110;
    PlotTop = 10;
    PlotBottom = 60;
    Colour = 0x112233;
  }
};

// The calls that draw, without the pen settings.
std::vector<std::string> Drawn(const TRecordingCanvas& canvas) {
  // Searching backwards from position 0 can match only at the start, so this drops the calls that
  // begin with Pen and keeps the rest in order.
  std::vector<std::string> drawn;
  for (const std::string& call : canvas.Calls())
    if (call.rfind("Pen", 0) != 0) drawn.push_back(call);
  return drawn;
}

class PlotDrawing : public testing::Test {
 protected:
  // The probe is declared last because its constructor uses the canvas and the series; members are
  // built in this order and destroyed in reverse.
  TRecordingCanvas canvas;
  TChartSeries series;
  TProbe probe{canvas, series};
};

TEST_F(PlotDrawing, SegmentsAreCutAtThePlotEdges) {
  struct Case {
    std::string name;
    int x1, y1, x2, y2;
    std::vector<std::string> drawn;
  };
  // Cuts follow the slope: from (0, 20) to (20, 40) the line meets the left edge, column 10, at
  // row 30. The last case shows a segment given right to left coming out left to right.
  const std::vector<Case> cases{
      {"wholly left", 0, 20, 5, 30, {}},
      {"wholly right", 120, 20, 130, 30, {}},
      {"wholly above", 20, 0, 40, 5, {}},
      {"wholly below", 20, 70, 40, 65, {}},
      {"inside", 20, 20, 40, 30, {"Line 20 20 40 30"}},
      {"across the left edge", 0, 20, 20, 40, {"Line 10 30 20 40"}},
      {"across the right edge", 100, 20, 120, 40, {"Line 100 20 110 30"}},
      {"across the bottom", 20, 50, 40, 70, {"Line 20 50 30 60"}},
      {"across the top and the bottom", 20, 0, 20, 80, {"Line 20 10 20 60"}},
      {"drawn from its left end", 40, 30, 20, 20, {"Line 20 20 40 30"}},
  };
  for (const Case& c : cases) {
    canvas.ClearCalls();
    probe.DrawSegment(c.x1, c.y1, c.x2, c.y2);
    EXPECT_THAT(Drawn(canvas), ElementsAreArray(c.drawn)) << c.name;
  }
}

TEST_F(PlotDrawing, AnInvertedPlotMirrorsTheRows) {
  probe.Inverted = true;
  // The slope is 2.5 rows a column, so row 60 is met at column 36. Mirroring takes row y to 10 +
  // 60 - y, which turns 20 into 50 and 60 into 10.
  probe.DrawSegment(20, 20, 40, 70);  // cut at the bottom (60), then mirrored
  EXPECT_THAT(Drawn(canvas), ElementsAre("Line 20 50 36 10"));
}

TEST_F(PlotDrawing, PixelStylesSpaceTheirPixelsAlongTheSegment) {
  auto columns = [&](uint8_t style) {
    canvas.ClearCalls();
    probe.LineStyle = style;
    probe.SetPen(0x112233, 1);
    probe.DrawSegment(20, 30, 30, 30);
    std::vector<int> xs;
    for (const std::string& call : Drawn(canvas)) {
      EXPECT_THAT(call, testing::EndsWith(" 30 112233")) << "a pixel in the pen's colour";
      // The column starts after the six characters of "Pixel ", and stoi stops at the space behind
      // it.
      xs.push_back(std::stoi(call.substr(6)));
    }
    return xs;
  };
  // Offsets from column 20 decide: broken draws two and skips one, dotted draws the even ones. The
  // end column, 30, is included here.
  EXPECT_THAT(columns(1), ElementsAre(20, 21, 23, 24, 26, 27, 29, 30)) << "broken";
  EXPECT_THAT(columns(2), ElementsAre(20, 22, 24, 26, 28, 30)) << "dotted";
  EXPECT_THAT(columns(3), IsEmpty()) << "no line";
}

TEST_F(PlotDrawing, TriggerLinesOnlyWithinTheValueRange) {
  // Values 0 to 100 span rows 60 to 10, so 50 falls on row 35. The top value itself still gets a
  // line, the bottom value does not.
  probe.ValueBottom = 0;
  probe.ValueTop = 100;
  const std::vector<std::pair<double, std::vector<std::string>>> cases{
      {50, {"Line 10 35 110 35"}}, {100, {"Line 10 10 110 10"}}, {0, {}}, {150, {}}, {-5, {}}};
  for (const auto& [level, drawn] : cases) {
    canvas.ClearCalls();
    probe.DrawLevelLine(0x00FF00, psDash, true, true, level);
    EXPECT_THAT(Drawn(canvas), ElementsAreArray(drawn)) << level;
  }
  canvas.ClearCalls();
  // With the fourth argument false not even a pen is set, so the canvas needs no clearing before
  // the next call.
  probe.DrawLevelLine(0x00FF00, psDash, true, false, 50);
  EXPECT_THAT(canvas.Calls(), IsEmpty()) << "not shown";
  probe.DrawLevelLine(0x00FF00, psDash, false, true, 50);
  EXPECT_THAT(canvas.Calls().front(), "Pen 0000FF 1 dashed") << "erased in the erase colour";
}

TEST_F(PlotDrawing, MappingSkipsPointsWithoutAValueAndOnALogScaleTheNegativeOnes) {
  // The 0 stands for a day without a value. On the log scale -5 goes too, which leaves days 1 and
  // 3.
  series.Active = test::SeriesOf({-5, 10, 0, 100});
  probe.DateFrom = test::kFirstDay;
  probe.DateTo = test::kFirstDay + 3;
  probe.ValueBottom = 1;
  probe.ValueTop = 100;
  probe.LogScale = true;
  probe.MapSeries();
  ASSERT_EQ(probe.PointCount, 2);
  // Points are numbered from 1. Day 1 of 3 lies at 10 + 100 / 3, column 43, and 10 is halfway
  // between 1 and 100 on a log scale, so row 35.
  EXPECT_EQ(series.Points.X[1], 43);
  EXPECT_EQ(series.Points.Y[1], 35);
  EXPECT_EQ(series.Points.X[2], 110);
  EXPECT_EQ(series.Points.Y[2], 10);

  probe.LogScale = false;
  // The bottom has to drop below -5 for that point to fit; the 0 is still skipped.
  probe.ValueBottom = -10;
  probe.MapSeries();
  EXPECT_EQ(probe.PointCount, 3) << "a linear scale maps the negative point";
}

TEST_F(PlotDrawing, DrawPaintsTheSeriesInItsColourAndAWidthOfOneAfter) {
  series.Active = test::SeriesOf({10, 20, 30});
  probe.DateFrom = test::kFirstDay;
  probe.DateTo = test::kFirstDay + 2;
  probe.ValueBottom = 10;
  probe.ValueTop = 30;
  probe.LogScale = false;
  probe.PenWidth = 2;
  // Draw does the mapping itself. The three days fall on columns 10, 60 and 110 and the values on
  // rows 60, 35 and 10. Width 2 must not leak into whatever is drawn next, hence the closing pen
  // call.
  probe.Draw();
  EXPECT_THAT(canvas.Calls(), ElementsAre("Pen 112233 2 solid", "Line 10 60 60 35",
                                          "Line 60 35 110 10", "Pen 112233 1 solid"));
  canvas.ClearCalls();
  probe.Drawable = false;
  probe.Draw();
  EXPECT_THAT(Drawn(canvas), IsEmpty()) << "nothing while the chart's ranges are not valid";
}

}  // namespace
}  // namespace tw
