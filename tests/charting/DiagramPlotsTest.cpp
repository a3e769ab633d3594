// Point-and-figure and Kagi diagrams on the recording canvas: where marks
// and lines go, in which colours and widths, and the label strip.
#include <gmock/gmock.h>

#include <algorithm>
#include <string>
#include <vector>

#include "SeriesFixture.h"
#include "charting/PlotKagi.h"
#include "charting/PlotPointFigure.h"
#include "charting/RecordingCanvas.h"

namespace tw {
namespace {

using testing::ElementsAre;

// A linear diagram chart from (10, 10) to (500, 210) showing 80..120: a
// level L sits at row 10 + 5 * (120 - L).
template <class TDiagram>
struct TOnChart {
  TRecordingCanvas canvas;
  TChartSeries series;
  TDiagram diagram;
  explicit TOnChart(const std::vector<double>& prices) {
    series.Active = test::SeriesOf(prices);
    diagram.SetCanvas(&canvas);
    diagram.SetSeries(series);
    diagram.PlotLeft = 10;
    diagram.PlotTop = 10;
    diagram.PlotRight = 500;
    diagram.PlotBottom = 210;
    diagram.DateFrom = test::kFirstDay;
    diagram.DateTo = test::kFirstDay + 1000;
    diagram.ValueBottom = 80;
    diagram.ValueTop = 120;
    diagram.LogScale = false;
    diagram.Step = 5;
    diagram.StepPerCent = false;
    diagram.Colour = 0x808080;
  }
  std::vector<std::string> Calls(const std::string& prefix) const {
    std::vector<std::string> found;
    for (const std::string& call : canvas.Calls())
      if (call.rfind(prefix, 0) == 0) found.push_back(call);
    return found;
  }
};

TEST(PointFigure, MarksAtEachBoxOfAColumnAndANewColumnOnAReversal) {
  TOnChart<TPlotPointFigure> chart({100, 104, 111, 96, 90});
  chart.diagram.Draw();
  // Small chevrons (7 x 4), columns 9 apart, each mark from one row above.
  EXPECT_THAT(chart.Calls("AndCopy"),
              ElementsAre("AndCopy 12 84 7 4", "AndCopy 12 59 7 4", "AndCopy 21 84 7 4",
                          "AndCopy 21 109 7 4", "AndCopy 21 134 7 4", "AndCopy 21 159 7 4"));
  // The label strip: two rows of the "123" text height (12) under the plot.
  EXPECT_THAT(chart.canvas.Calls(),
              testing::IsSupersetOf({"Line 500 222 10 222", "Line 500 234 10 234",
                                     "Line 10 210 10 234", "Line 500 210 500 234"}));

  chart.canvas.ClearCalls();
  chart.diagram.Erase();
  EXPECT_THAT(chart.Calls("AndCopy"), testing::IsEmpty());
  EXPECT_THAT(chart.Calls("Fill"), testing::Contains("Fill 12 84 19 88"));
}

TEST(PointFigure, MarkTypesSizesAndColours) {
  TOnChart<TPlotPointFigure> chart({100});
  TPlotPointFigure& pf = chart.diagram;
  struct Case {
    uint8_t style;
    int penWidth;
    int upWidth, upHeight, downWidth, downHeight;
  };
  for (const Case& c : {Case{0, 1, 7, 4, 7, 4}, Case{0, 2, 9, 5, 9, 5}, Case{2, 1, 5, 5, 5, 5},
                        Case{2, 3, 7, 7, 7, 7}}) {
    pf.LineStyle = c.style;
    pf.PenWidth = c.penWidth;
    const TSmallBitmap up = pf.MarkBitmap(true), down = pf.MarkBitmap(false);
    EXPECT_EQ(up.Width, c.upWidth);
    EXPECT_EQ(up.Height, c.upHeight);
    EXPECT_EQ(down.Width, c.downWidth);
    EXPECT_EQ(down.Height, c.downHeight);
  }
  pf.LineStyle = 0;
  pf.PenWidth = 1;
  // The up chevron's top row "oooXooo" is the down chevron's bottom row.
  EXPECT_EQ(pf.MarkBitmap(true).At(3, 0), pf.UpColour);
  EXPECT_EQ(pf.MarkBitmap(true).At(0, 0), 0xFFFFFF);
  EXPECT_EQ(pf.MarkBitmap(false).At(3, 3), pf.DownColour);
  // Inverted, the colours swap between the marks; a black mark takes the
  // scale colour.
  pf.Inverted = true;
  EXPECT_EQ(pf.MarkBitmap(false).At(3, 3), pf.UpColour);
  pf.UpColour = 0;
  EXPECT_EQ(pf.MarkBitmap(false).At(3, 3), 0x808080);
}

TEST(PointFigure, InvertedRisingColumnsUseTheDownMark) {
  TOnChart<TPlotPointFigure> chart({100, 111});
  chart.diagram.Inverted = true;
  chart.diagram.Draw();
  // Rows mirrored: 105 and 110 at 135 and 160.
  EXPECT_THAT(chart.Calls("AndCopy"), ElementsAre("AndCopy 12 134 7 4", "AndCopy 12 159 7 4"));
}

TEST(Kagi, YangLinesAreThickAndStepsThin) {
  TOnChart<TPlotKagi> chart({100, 111, 104});
  chart.diagram.PenWidth = 1;
  chart.diagram.Draw();
  std::vector<std::string> lines;  // the lines after the strip, with their pens
  const std::vector<std::string> calls = chart.canvas.Calls();
  for (auto call = std::find(calls.begin(), calls.end(), "Line 500 210 500 234") + 1;
       call != calls.end(); ++call)
    if (call->rfind("Line", 0) == 0) lines.push_back(*(call - 1) + ", " + *call);
  EXPECT_THAT(lines, ElementsAre(
                         // up to the first shoulder (100) in yin: no length
                         "Pen 0000FF 1 solid, Line 15 110 15 110",
                         // on up to 110, yang and one pixel wider
                         "Pen FF0000 2 solid, Line 15 110 15 60",
                         // the step in the width of 1 the last line left
                         "Pen FF0000 1 solid, Line 15 60 24 60",
                         // down a box to 105, still yang
                         "Pen FF0000 2 solid, Line 24 60 24 85"));
  // Month and year under the first line, the month again after the year.
  EXPECT_THAT(chart.Calls("Text "),
              ElementsAre("Text 11 210 J", "Text 14 222 24", "Text 20 210 J"));
}

TEST(Kagi, EqualColoursForceThickLinesAndInversionMirrorsOnce) {
  TOnChart<TPlotKagi> chart({100, 111});
  chart.diagram.Thick = false;
  chart.diagram.DownColour = chart.diagram.UpColour;
  chart.diagram.Inverted = true;
  chart.diagram.Draw();
  EXPECT_TRUE(chart.diagram.Thick);
  // 100 and 110 at rows 110 and 60, mirrored to 110 and 160.
  EXPECT_THAT(chart.canvas.Calls(), testing::Contains("Line 15 110 15 160"));
}

TEST(Diagrams, NothingOnOrAfterTheLeftDateDrawsOnlyTheStrip) {
  TOnChart<TPlotKagi> chart({100, 111});
  chart.diagram.DateFrom = test::kFirstDay + 5;
  chart.diagram.Draw();
  EXPECT_THAT(chart.Calls("Line"), testing::SizeIs(4));
}

}  // namespace
}  // namespace tw
