/*
 * Draws chart headers on a recording canvas and checks them by counting exact call texts. HeaderOn
 * sets up one box, and the tests then vary the mode, the caption and the selection. Selection can
 * change in two ways: SetSelected paints at once and does nothing if the state is unchanged, while
 * setting the Selected field needs a Draw afterwards. Expected coordinates follow from the box,
 * whose right edge is 400 and bottom 240.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "charting/PlotHeader.h"
#include "charting/RecordingCanvas.h"

namespace tw {
namespace {

// Compares whole strings, so every coordinate and colour in the text has to match.
int CountOf(const TRecordingCanvas& canvas, const std::string& call) {
  const auto calls = canvas.Calls();
  return static_cast<int>(std::count(calls.begin(), calls.end(), call));
}

// The header keeps a pointer to the canvas, which must therefore outlive the returned copy.
TPlotHeader HeaderOn(TRecordingCanvas& canvas, int charts, bool full) {
  TPlotHeader header;
  header.Canvas = &canvas;
  header.Left = 100;
  header.Top = 40;
  header.Width = 300;
  header.BoxHeight = 200;
  header.ChartCount = charts;
  header.FullMode = full;
  return header;
}

TEST(PlotHeader, ButtonsShowOnlyInFullModeOnAScreenOfSeveralCharts) {
  const struct {
    int charts;
    bool full, sideLines, quarters;
    int buttons;
  } rows[] = {
      {1, true, false, false, 0}, {2, true, false, false, 3}, {2, false, false, false, 0},
      {5, true, true, false, 0},  {4, true, false, true, 0},
  };
  for (const auto& row : rows) {
    TRecordingCanvas canvas;
    TPlotHeader header = HeaderOn(canvas, row.charts, row.full);
    header.SideLines = row.sideLines;
    header.Quarters = row.quarters;
    header.Draw();
    // Each button sets this brush once, so the count of brush calls is the count of buttons.
    EXPECT_EQ(CountOf(canvas, "Brush F0F0F0"), row.buttons)
        << row.charts << " " << row.full << " " << row.sideLines << " " << row.quarters;
  }
  TRecordingCanvas canvas;
  HeaderOn(canvas, 2, true).Draw();
  // Close, maximise and minimise end 2, 14 and 26 pixels left of the right edge.
  EXPECT_EQ(CountOf(canvas, "Rectangle 387 44 398 54"), 1);
  EXPECT_EQ(CountOf(canvas, "Rectangle 375 44 386 54"), 1);
  EXPECT_EQ(CountOf(canvas, "Rectangle 363 44 374 54"), 1);
}

TEST(PlotHeader, ButtonHitBoxesIncludeTheirEdges) {
  TRecordingCanvas canvas;
  const TPlotHeader header = HeaderOn(canvas, 2, true);  // right edge 400, top 40
  // The close button answers for columns 387 to 398 and rows 42 to 52, both ends included. The
  // three boxes adjoin without a gap or overlap: 386 already belongs to maximise and 374 to
  // minimise.
  const struct {
    int x, y;
    bool close, maximise, minimise;
  } rows[] = {
      {387, 42, true, false, false},  {398, 52, true, false, false},
      {386, 42, false, true, false},  {399, 42, false, false, false},
      {387, 41, false, false, false}, {387, 53, false, false, false},
      {375, 50, false, true, false},  {374, 50, false, false, true},
      {363, 50, false, false, true},  {362, 50, false, false, false},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(std::to_string(row.x) + ", " + std::to_string(row.y));
    EXPECT_EQ(header.IsOnCloseButton(row.x, row.y), row.close);
    EXPECT_EQ(header.IsOnMaximiseButton(row.x, row.y), row.maximise);
    EXPECT_EQ(header.IsOnMinimiseButton(row.x, row.y), row.minimise);
  }
}

TEST(PlotHeader, HeightComesFromTheTextOnlyInFullModeOrWithACaption) {
  TRecordingCanvas canvas;
  TPlotHeader header = HeaderOn(canvas, 2, false);
  // The strip is 0 high with neither caption nor full mode, and 16 with either one.
  header.HasCaption = false;
  EXPECT_EQ(header.Height(), 0);
  header.HasCaption = true;
  EXPECT_EQ(header.Height(), 16);
  header.HasCaption = false;
  header.FullMode = true;
  EXPECT_EQ(header.Height(), 16);
}

TEST(PlotHeader, TheSelectedChartIsMarkedAndFramedInBlue) {
  TRecordingCanvas canvas;
  TPlotHeader header = HeaderOn(canvas, 2, true);
  // No Draw follows, so the pixels counted below come from SetSelected itself.
  header.SetSelected(true);
  // The mark: columns of 9, 7, 5, 3 and 1 pixels at left + 3 onwards.
  EXPECT_EQ(CountOf(canvas, "Pixel 103 44 7F7F7F"), 1);
  // The last column of the mark is the single pixel in row 48, the middle of the first column's
  // rows 44 to 52.
  EXPECT_EQ(CountOf(canvas, "Pixel 107 48 7F7F7F"), 1);
  EXPECT_EQ(CountOf(canvas, "Pixel 108 48 7F7F7F"), 0);
  canvas.ClearCalls();
  header.SetSelected(true);  // unchanged: nothing redrawn
  EXPECT_TRUE(canvas.Calls().empty());

  TRecordingCanvas frame;
  TPlotHeader notFull = HeaderOn(frame, 2, false);
  notFull.Selected = true;
  notFull.Draw();
  EXPECT_EQ(CountOf(frame, "Pen FF0000 1 solid"), 1);
  // The frame starts just under the strip: 40 + 16 + 1 = 57. It ends at 40 + 200 = 240, and its
  // right side is at 400 - 1.
  EXPECT_EQ(CountOf(frame, "Line 100 57 100 240"), 1);
  EXPECT_EQ(CountOf(frame, "Line 399 57 399 240"), 1);
  EXPECT_EQ(CountOf(frame, "Line 103 57 103 240"), 1);

  frame.ClearCalls();
  notFull.SetSelected(false);  // the frame goes in the header's own colour
  EXPECT_EQ(CountOf(frame, "Pen FF0000 1 solid"), 0);
  EXPECT_EQ(CountOf(frame, "Pen FFFFFF 1 solid"), 4);
}

TEST(PlotHeader, AChartWithoutAStripDrawsOnlyItsSelectionFrame) {
  TRecordingCanvas canvas;
  TPlotHeader header = HeaderOn(canvas, 3, false);
  header.HasCaption = false;
  header.Selected = true;
  header.Draw();
  for (const std::string& call : canvas.Calls()) {
    // A result of 0 means the call begins with that word, so no fill and no text may appear.
    EXPECT_NE(call.rfind("Fill", 0), 0u) << call;
    EXPECT_NE(call.rfind("Text ", 0), 0u) << call;
  }
  // With a strip height of 0 the frame moves up to row 40 + 0 + 1 = 41.
  EXPECT_EQ(CountOf(canvas, "Line 100 41 100 240"), 1);
  EXPECT_EQ(CountOf(canvas, "Line 100 40 400 40"), 0);
}

}  // namespace
}  // namespace tw
