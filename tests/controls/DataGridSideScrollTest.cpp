#include <gtest/gtest.h>

#include "controls/DataGridSideScroll.h"

namespace tw {
namespace {

// Ten columns of 100 pixels with their grid lines in a grid 350 wide.
TGridSideScroll TenColumns(int fixedCols = 0, int viewWidth = 350) {
  TGridSideScroll scroll;
  scroll.Layout(std::vector<int>(10, 100), fixedCols, viewWidth);
  return scroll;
}

TEST(DataGridSideScroll, OnlyColumnsWiderThanTheGridScroll) {
  const struct {
    int viewWidth;
    bool needed;
    int maxOffset;
  } cases[] = {{350, true, 650}, {999, true, 1}, {1000, false, 0}, {1200, false, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.viewWidth);
    const TGridSideScroll scroll = TenColumns(0, c.viewWidth);
    EXPECT_EQ(scroll.Needed(), c.needed);
    EXPECT_EQ(scroll.MaxOffset(), c.maxOffset);
  }
}

TEST(DataGridSideScroll, OffsetStaysWithinTheColumnsAndAcrossLayouts) {
  TGridSideScroll scroll = TenColumns();
  EXPECT_TRUE(scroll.ScrollTo(5000));
  EXPECT_EQ(scroll.Offset(), 650);
  EXPECT_EQ(scroll.ColumnX(9), 250);  // the last column ends at the grid's edge
  EXPECT_FALSE(scroll.ScrollBy(10));
  EXPECT_TRUE(scroll.ScrollBy(-700));
  EXPECT_EQ(scroll.Offset(), 0);
  scroll.ScrollTo(400);
  scroll.Layout(std::vector<int>(10, 100), 0, 800);  // a wider window pulls it back
  EXPECT_EQ(scroll.Offset(), 200);
  scroll.Layout(std::vector<int>(3, 100), 0, 800);
  EXPECT_EQ(scroll.Offset(), 0);
}

TEST(DataGridSideScroll, FixedColumnsStayWhileTheOthersMoveUnderThem) {
  TGridSideScroll scroll = TenColumns(2);
  EXPECT_EQ(scroll.FixedRight(), 200);
  EXPECT_EQ(scroll.ScrollingWidth(), 150);
  scroll.ScrollTo(300);
  EXPECT_EQ(scroll.ColumnX(0), 0);
  EXPECT_EQ(scroll.ColumnX(1), 100);
  EXPECT_EQ(scroll.ColumnX(5), 200);  // the first column in view starts under the fixed ones
  EXPECT_FALSE(scroll.ShowColumn(1));
  EXPECT_FALSE(TenColumns(10).Needed());
}

// Fixed columns that leave too little room for the widest of the others
// scroll with them: in a narrow grid every column can be shown whole.
TEST(DataGridSideScroll, FixedColumnsScrollTooWhereTheyLeaveNoRoomForAnother) {
  const std::vector<int> oneWide = {100, 100, 100, 300, 100};
  const struct {
    std::vector<int> widths;
    int viewWidth;
    int fixedCount;
  } cases[] = {{std::vector<int>(10, 100), 300, 2},
               {std::vector<int>(10, 100), 299, 0},
               {oneWide, 500, 2},
               {oneWide, 499, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.widths.size() << " columns in " << c.viewWidth);
    TGridSideScroll scroll;
    scroll.Layout(c.widths, 2, c.viewWidth);
    EXPECT_EQ(scroll.FixedCount(), c.fixedCount);
    scroll.ScrollTo(150);
    EXPECT_EQ(scroll.ColumnX(0), c.fixedCount > 0 ? 0 : -150);
    scroll.ShowColumn(int(c.widths.size()) - 1);
    EXPECT_EQ(scroll.ColumnX(int(c.widths.size())), c.viewWidth) << "the last column whole";
  }
}

TEST(DataGridSideScroll, ShowingAColumnScrollsAsLittleAsNeeded) {
  const struct {
    int fixedCols;
    int viewWidth;
    int start;
    int col;
    int offset;
  } cases[] = {
      {0, 350, 0, 2, 0},                          // already whole
      {0, 350, 0, 3, 50},                         // its right edge comes to the grid's edge
      {0, 350, 0, 9, 650},                        // the last column whole
      {0, 350, 650, 4, 400},                      // its left edge comes to the grid's left
      {2, 350, 0, 4, 150},                        // right of fixed columns the area is narrower
      {2, 350, 650, 2, 0},   {0, 60, 0, 3, 300},  // wider than the grid: its left part shows
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message() << "column " << c.col << " from " << c.start);
    TGridSideScroll scroll = TenColumns(c.fixedCols, c.viewWidth);
    scroll.ScrollTo(c.start);
    scroll.ShowColumn(c.col);
    EXPECT_EQ(scroll.Offset(), c.offset);
  }
}

TEST(DataGridSideScroll, ArrowStepsGoFromColumnEdgeToColumnEdge) {
  TGridSideScroll scroll = TenColumns(1);
  EXPECT_FALSE(scroll.StepColumn(-1));
  EXPECT_TRUE(scroll.StepColumn(1));
  EXPECT_EQ(scroll.Offset(), 100);
  scroll.ScrollBy(30);
  EXPECT_TRUE(scroll.StepColumn(-1));
  EXPECT_EQ(scroll.Offset(), 100);
  for (int i = 0; i < 20; ++i) scroll.StepColumn(1);
  EXPECT_EQ(scroll.Offset(), scroll.MaxOffset());
  EXPECT_FALSE(scroll.StepColumn(1));
}

}  // namespace
}  // namespace tw
