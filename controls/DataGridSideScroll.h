#pragma once
// Sideways scrolling of a data grid whose columns are wider than the grid.
// The columns left of the fixed columns stay in place; the others move
// together under them, titles and body alike, by a pixel offset. Fixed
// columns stay only while the room right of them shows the widest of the
// others whole; in a narrower grid every column scrolls. Columns that fit
// the grid exactly need no scrolling.
//
// Plain arithmetic without widgets so that every rule can be checked
// headless; the grid widget owns one and follows it when it paints, hit-
// tests and places its sort buttons and scroll bar.
#include <vector>

namespace tw {

class TGridSideScroll {
 public:
  // Takes the widths of the columns, each with its grid line, the number
  // of fixed columns and the grid's width in pixels. The offset is kept as
  // far as the new layout allows.
  void Layout(const std::vector<int>& columnWidths, int fixedCols, int viewWidth);

  // Pixels of the scrolling columns hidden at the left.
  int Offset() const { return offset_; }
  int MaxOffset() const;
  // The columns that stay in place: the fixed ones, or none.
  int FixedCount() const { return fixedCols_; }
  // True when the columns are wider than the grid.
  bool Needed() const { return MaxOffset() > 0; }
  // The left edge of the scrolling area (the right edge of the fixed
  // columns) and its width.
  int FixedRight() const { return Left(fixedCols_); }
  int ScrollingWidth() const;

  // A column's left edge in grid pixels after scrolling.
  int ColumnX(int col) const;

  // Each answers whether the offset changed.
  bool ScrollTo(int offset);
  bool ScrollBy(int pixels) { return ScrollTo(offset_ + pixels); }
  // Scrolls as little as needed to show the column whole; one wider than
  // the scrolling area shows its left part. Fixed columns always show.
  bool ShowColumn(int col);
  // Scrolls to the next column edge to the right (step 1) or to the left
  // (step -1), the way arrow keys move a grid without a current column.
  bool StepColumn(int step);

 private:
  int Left(int col) const;
  int Count() const { return int(lefts_.size()) - 1; }

  std::vector<int> lefts_{0};  // left edge of each column, then the total width
  int fixedCols_ = 0;
  int viewWidth_ = 0;
  int offset_ = 0;
};

}  // namespace tw
