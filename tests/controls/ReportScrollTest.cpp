#include <gmock/gmock.h>

#include "controls/ReportScroll.h"
#include "controls/ReportTestSupport.h"

namespace tw {

namespace {

// Normal font 10 points at 96 dpi: 13 pixels, so a line is 14 pixels and a
// character 7; the 14-point title needs 3 lines.
class ReportScrollTest : public ::testing::Test {
 protected:
  TReportMeasures Measure(int zoom = 100) {
    return MeasureReport(report_, device_, ScreenFonts(report_, device_, zoom), true);
  }

  // A report of `columns` body columns of `width` characters and `lines`
  // body lines under one upper line and one column-title line.
  void Build(int columns, int width, int lines) {
    report_.Clear();
    report_.Title = "Title";
    report_.TitleSize = 14;
    report_.AddUpperLabel("Type", 0);
    report_.EndUpperLine();
    for (int c = 0; c < columns; ++c) report_.AddTitleLeft("Col");
    report_.EndTitleLine();
    for (int c = 0; c < columns; ++c) report_.AddBodyText("", width);
    report_.EndBodyLineHidden();
    for (int i = 0; i < lines; ++i) {
      for (int c = 0; c < columns; ++c) report_.AddBodyText("x", 0);
      report_.EndBodyLine();
    }
  }

  test::TFakeReportDevice device_;
  TReportContent report_;
  TReportScroll scroll_;
};

TEST_F(ReportScrollTest, MeasuresFollowTheFontsAndTheZoom) {
  Build(2, 10, 5);
  const TReportMeasures m = Measure();
  EXPECT_EQ(m.lineHeight, 14);
  EXPECT_EQ(m.charWidth, 7);
  EXPECT_EQ(m.gap, 1);
  EXPECT_EQ(m.titleLines, 3);
  EXPECT_EQ(m.headingLines, 5);
  EXPECT_EQ(m.totalLines, 11);
  EXPECT_EQ(ScreenFonts(report_, device_, 150).normal.pixelSize, 20);  // 15 points
  EXPECT_EQ(ScreenFonts(report_, device_, 150).title.pixelSize, 28);   // 21 points
}

TEST_F(ReportScrollTest, ANarrowReportIsLaidOutEightyWideAndCentred) {
  Build(3, 10, 5);  // 30 characters
  const TReportMeasures m = Measure();
  EXPECT_EQ(m.reportPixelWidth, 84 * 7);
  scroll_.Layout(report_, m, 800, 600);
  EXPECT_FALSE(scroll_.HorizontalBar().shown);
  EXPECT_FALSE(scroll_.VerticalBar().shown);
  EXPECT_EQ(scroll_.PageLeft(), (800 - 81 * 7) / 2);
  EXPECT_EQ(scroll_.PageRight(), scroll_.PageLeft() + 81 * 7);
  // A title 70 pixels wide (10 characters) is centred over the 80.
  EXPECT_EQ(TitleColumn(report_, 70, 7), 35);
  EXPECT_EQ(TitleColumn(report_, 10000, 7), 1);
}

TEST_F(ReportScrollTest, SmartScrollingKeepsHeadingsAndLeadingColumns) {
  Build(12, 10, 100);  // 120 characters, 100 lines
  report_.LeadingColumns = 2;
  const TReportMeasures m = Measure();
  scroll_.Layout(report_, m, 600, 400);
  ASSERT_TRUE(scroll_.SmartMode());
  ASSERT_TRUE(scroll_.HorizontalBar().shown);
  // Columns scroll one at a time over the ten after the leading ones.
  EXPECT_EQ(scroll_.HorizontalBar().maximum, 9);
  EXPECT_EQ(scroll_.HorizontalBar().top, 21 * 7);

  EXPECT_TRUE(scroll_.WheelSideways(20));
  EXPECT_EQ(scroll_.HorizontalPosition(), scroll_.HorizontalBar().LastPosition() + 1);
  EXPECT_TRUE(scroll_.WheelSideways(-20));
  EXPECT_TRUE(scroll_.Key(TScrollKey::Right));
  EXPECT_EQ(scroll_.SideScroll(report_.LeadingColumns).position, 2);
  EXPECT_TRUE(scroll_.ScrollVertical(10));
  const auto lines = scroll_.VisibleLines(report_, m, 400);
  ASSERT_GE(lines.size(), 6u);
  EXPECT_EQ(lines[0], (TPlacedLine{TReportPart::Title, 0, 2}));
  EXPECT_EQ(lines[1], (TPlacedLine{TReportPart::Upper, 0, 4}));
  EXPECT_EQ(lines[2], (TPlacedLine{TReportPart::ColumnTitle, 0, 5}));
  EXPECT_EQ(lines[3], (TPlacedLine{TReportPart::Body, 10, 6}));
  EXPECT_EQ(lines.back().line, 29);  // the last line that starts inside 400 pixels
}

TEST_F(ReportScrollTest, AWindowTooShortForTheHeadingsFallsBackToPlainScrolling) {
  Build(12, 10, 100);
  const TReportMeasures m = Measure();
  scroll_.Layout(report_, m, 600, 400);
  scroll_.ScrollVertical(10);
  scroll_.Key(TScrollKey::Right);
  ASSERT_EQ(scroll_.VerticalPosition(), 11);

  // Five heading lines and two body lines need 7 * 14 + 2 pixels, and the
  // horizontal bar a line more.
  scroll_.Layout(report_, m, 600, 8 * 14 + 1);
  EXPECT_TRUE(scroll_.TooSmall());
  EXPECT_FALSE(scroll_.SmartMode());
  EXPECT_EQ(scroll_.VerticalPosition(), 1);
  EXPECT_EQ(scroll_.HorizontalPosition(), 1);

  // Plain scrolling moves the whole page: the title goes first.
  scroll_.ScrollVertical(4);
  const auto lines = scroll_.VisibleLines(report_, m, 8 * 14 + 1);
  // Scrolled four lines: the upper block's line is gone as well.
  ASSERT_EQ(lines.size(), 9u);
  EXPECT_EQ(lines[0], (TPlacedLine{TReportPart::ColumnTitle, 0, 1}));
  for (int i = 1; i < 9; ++i) EXPECT_EQ(lines[i], (TPlacedLine{TReportPart::Body, i - 1, i + 1}));
}

TEST_F(ReportScrollTest, KeysAndWheelMoveWithinTheRange) {
  Build(2, 10, 100);
  const TReportMeasures m = Measure();
  scroll_.Layout(report_, m, 700, 400);
  const TReportScrollBar& bar = scroll_.VerticalBar();
  ASSERT_TRUE(bar.shown);
  EXPECT_FALSE(scroll_.HorizontalBar().shown);
  // 100 body lines + 1 positions; (400 - 5 * 14) / 14 - 1 = 22 lines a page.
  EXPECT_EQ(bar.maximum, 100);
  EXPECT_EQ(bar.page, 22);
  EXPECT_EQ(bar.LastPosition(), 79);

  EXPECT_TRUE(scroll_.Key(TScrollKey::PageDown));
  EXPECT_EQ(scroll_.VerticalPosition(), 22);
  EXPECT_TRUE(scroll_.Wheel(3));
  EXPECT_EQ(scroll_.VerticalPosition(), 25);
  EXPECT_TRUE(scroll_.Key(TScrollKey::End));
  EXPECT_EQ(scroll_.VerticalPosition(), 80);
  EXPECT_FALSE(scroll_.Key(TScrollKey::PageDown));
  EXPECT_FALSE(scroll_.Wheel(3));
  EXPECT_FALSE(scroll_.Key(TScrollKey::Right));  // no horizontal bar
  EXPECT_FALSE(scroll_.WheelSideways(3));
  EXPECT_TRUE(scroll_.Key(TScrollKey::Home));
  EXPECT_EQ(scroll_.VerticalPosition(), 1);
  EXPECT_FALSE(scroll_.Key(TScrollKey::Other));

  // A taller window pulls a position past the new end back.
  scroll_.Key(TScrollKey::End);
  scroll_.Layout(report_, m, 700, 1000);
  EXPECT_EQ(scroll_.VerticalPosition(), bar.LastPosition() + 1);
  EXPECT_EQ(bar.LastPosition(), 36);
}

TEST_F(ReportScrollTest, SwitchingSmartScrollingResetsThePositions) {
  Build(2, 10, 100);
  const TReportMeasures m = Measure();
  scroll_.Layout(report_, m, 700, 400);
  scroll_.ScrollVertical(30);
  scroll_.SetSmartScroll(false);
  scroll_.Layout(report_, m, 700, 400);
  EXPECT_FALSE(scroll_.SmartMode());
  EXPECT_EQ(scroll_.VerticalPosition(), 1);
  // Plain scrolling counts every line of the report.
  EXPECT_EQ(scroll_.VerticalBar().maximum, m.totalLines);
  EXPECT_EQ(scroll_.VerticalBar().page, 400 / 14);
}

}  // namespace
}  // namespace tw
