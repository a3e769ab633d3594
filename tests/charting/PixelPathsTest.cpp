/*
 * Pins down which pixels a line, a pen pattern and a half circle touch. LinePixels returns a list
 * in drawing order, while VisitLinePixels hands a callback the pixels inside a window, with each
 * one's step number counted from the line's own start. PatternDraws takes such a number and says
 * whether a pixel is drawn. The tests hold lines to being half open, so that joined segments never
 * touch a shared corner twice.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <set>
#include <utility>
#include <vector>

#include "charting/PixelPaths.h"

namespace tw {
namespace {

using testing::ElementsAreArray;

std::vector<TPixelPoint> Points(std::initializer_list<std::pair<int, int>> xy) {
  std::vector<TPixelPoint> points;
  for (auto [x, y] : xy) points.push_back({x, y});
  return points;
}

TEST(PixelPaths, LinesCoverTheirFirstPointAndStopBeforeTheLast) {
  const struct {
    const char* what;
    int x1, y1, x2, y2;
    std::vector<TPixelPoint> pixels;
  } rows[] = {
      {"across", 2, 5, 6, 5, Points({{2, 5}, {3, 5}, {4, 5}, {5, 5}})},
      {"leftwards", 6, 5, 2, 5, Points({{6, 5}, {5, 5}, {4, 5}, {3, 5}})},
      {"down", 1, 1, 1, 4, Points({{1, 1}, {1, 2}, {1, 3}})},
      {"diagonal up", 0, 3, 3, 0, Points({{0, 3}, {1, 2}, {2, 1}})},
      // Rises by 1 over 4: the tie at the middle step goes to the last row.
      {"shallow", 0, 0, 4, 1, Points({{0, 0}, {1, 0}, {2, 1}, {3, 1}})},
      {"shallow backwards", 4, 1, 0, 0, Points({{4, 1}, {3, 1}, {2, 0}, {1, 0}})},
      {"steep", 0, 0, 1, 3, Points({{0, 0}, {0, 1}, {1, 2}})},
      {"one pixel long", 7, 7, 8, 8, Points({{7, 7}})},
      {"no length", 7, 7, 7, 7, {}},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.what);
    EXPECT_THAT(LinePixels(row.x1, row.y1, row.x2, row.y2), ElementsAreArray(row.pixels));
  }
}

// A pixel touched twice would show wherever repainting matters, so the path is gathered whole and
// checked for repeats, corners included.
TEST(PixelPaths, JoinedSegmentsTouchEveryPixelOnce) {
  const struct {
    const char* what;
    std::vector<std::pair<int, int>> corners;
  } paths[] = {
      {"closed rectangle", {{0, 0}, {9, 0}, {9, 6}, {0, 6}, {0, 0}}},
      {"zigzag of every slope", {{0, 10}, {5, 13}, {12, 11}, {14, 20}, {2, 25}, {1, 40}}},
  };
  for (const auto& path : paths) {
    SCOPED_TRACE(path.what);
    // A multiset keeps duplicates; a plain set would hide a corner drawn by both of its segments.
    std::multiset<std::pair<int, int>> touched;
    std::size_t steps = 0;
    for (std::size_t i = 1; i < path.corners.size(); ++i) {
      const auto [x1, y1] = path.corners[i - 1];
      const auto [x2, y2] = path.corners[i];
      for (TPixelPoint p : LinePixels(x1, y1, x2, y2)) touched.insert({p.X, p.Y});
      // A line takes one step per pixel along its longer axis. The rectangle gives 9 + 6 + 9 + 6 =
      // 30 steps, the zigzag 5 + 7 + 9 + 12 + 15 = 48.
      steps += static_cast<std::size_t>(std::max(std::abs(x2 - x1), std::abs(y2 - y1)));
    }
    EXPECT_EQ(touched.size(), steps);
    for (const auto& pixel : touched) EXPECT_EQ(touched.count(pixel), 1u);
    // The last corner is left out: on the open path it stays undrawn, and on the closed one it is
    // the first corner again.
    for (std::size_t i = 0; i + 1 < path.corners.size(); ++i)
      EXPECT_EQ(touched.count(path.corners[i]), 1u);
  }
  // An open path leaves its very last point alone.
  EXPECT_EQ(LinePixels(14, 20, 2, 25).back(), (TPixelPoint{3, 25}));
}

TEST(PixelPaths, OnlyTheStepsInsideTheWindowAreVisitedWithTheirOwnNumbers) {
  std::vector<std::pair<TPixelPoint, long long>> visited;
  // The window's right edge is exclusive, so columns 10, 11 and 12 are visited. Column 10 lies
  // 1000010 steps from the start at -1000000, and clipping must not renumber it, or a dash pattern
  // would shift with the window.
  VisitLinePixels(-1000000, 3, 1000000, 3, TCanvasRect{10, 0, 13, 10},
                  [&](TPixelPoint p, long long step) {
                    visited.push_back({p, step});
                  });
  ASSERT_EQ(visited.size(), 3u);
  EXPECT_EQ(visited[0].first, (TPixelPoint{10, 3}));
  EXPECT_EQ(visited[0].second, 1000010);
  EXPECT_EQ(visited[2].first, (TPixelPoint{12, 3}));

  // The widest line an int allows is still exact and stays in its rows.
  visited.clear();
  // The span is 2^32 - 1, more than an int holds, so the differences need a wider type. Columns -2
  // to 1 give the four visits.
  VisitLinePixels(INT_MIN, INT_MIN, INT_MAX, INT_MAX, TCanvasRect{-2, -2, 2, 2},
                  [&](TPixelPoint p, long long) {
                    visited.push_back({p, 0});
                  });
  ASSERT_EQ(visited.size(), 4u);
  for (const auto& [p, step] : visited) EXPECT_EQ(p.X, p.Y);
}

TEST(PixelPaths, DashesAndDotsStartOnTheFirstPixel) {
  std::string dashed, dotted, solid;
  // Twenty pixels cover two dash periods of six on and three off, plus two pixels of a third.
  // Style 4 has no gaps.
  for (int n = 0; n < 20; ++n) {
    dashed += PatternDraws(psDash, n) ? 'x' : '.';
    dotted += PatternDraws(psDot, n) ? 'x' : '.';
    solid += PatternDraws(4, n) ? 'x' : '.';
  }
  EXPECT_EQ(dashed, "xxxxxx...xxxxxx...xx");
  EXPECT_EQ(dotted, "x.x.x.x.x.x.x.x.x.x.");
  EXPECT_EQ(solid, std::string(20, 'x'));
}

TEST(PixelPaths, HalfCirclesMeetOnTheCentresRowAndStayOnTheirSide) {
  for (int radius : {1, 2, 5, 17}) {
    SCOPED_TRACE(radius);
    const auto upper = HalfCirclePixels(50, 40, radius, TArcHalf::Upper);
    const auto lower = HalfCirclePixels(50, 40, radius, TArcHalf::Lower);
    std::set<std::pair<int, int>> upperSet, lowerSet;
    for (TPixelPoint p : upper) {
      EXPECT_LE(p.Y, 40);
      upperSet.insert({p.X, p.Y});
    }
    for (TPixelPoint p : lower) {
      EXPECT_GE(p.Y, 40);
      lowerSet.insert({p.X, p.Y});
    }
    EXPECT_EQ(upperSet.size(), upper.size());  // each pixel once
    // Both halves own the two end pixels: for radius 5 these are (45, 40) and (55, 40).
    for (auto end : {std::pair{50 - radius, 40}, std::pair{50 + radius, 40}}) {
      EXPECT_TRUE(upperSet.count(end));
      EXPECT_TRUE(lowerSet.count(end));
    }
    EXPECT_TRUE(upperSet.count({50, 40 - radius}));
    EXPECT_TRUE(lowerSet.count({50, 40 + radius}));
    // The two halves mirror each other about the centre's row.
    for (auto [x, y] : upperSet) EXPECT_TRUE(lowerSet.count({x, 80 - y}));
  }
  // A radius of zero or less gives no pixels, and neither does INT_MAX, where 5 + radius would
  // overflow an int.
  EXPECT_TRUE(HalfCirclePixels(5, 5, 0, TArcHalf::Upper).empty());
  EXPECT_TRUE(HalfCirclePixels(5, 5, -3, TArcHalf::Lower).empty());
  EXPECT_TRUE(HalfCirclePixels(5, 5, INT_MAX, TArcHalf::Lower).empty());
}

}  // namespace
}  // namespace tw
