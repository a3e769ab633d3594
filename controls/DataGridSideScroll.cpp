/*
 * Keeps the sideways scroll position of a grid whose first columns may stay fixed. Layout turns
 * widths into running left edges, and the other methods measure against these, so it must run
 * again when widths or view change. Moves end in ScrollTo, which limits the offset and tells
 * whether it changed.
 */
#include "controls/DataGridSideScroll.h"

#include <algorithm>

namespace tw {

void TGridSideScroll::Layout(const std::vector<int>& columnWidths, int fixedCols, int viewWidth) {
  // Holds one edge more than there are columns: widths 50 and 80 give 0, 50, 130.
  lefts_.assign(1, 0);
  for (int width : columnWidths) lefts_.push_back(lefts_.back() + std::max(width, 0));
  fixedCols_ = std::clamp(fixedCols, 0, Count());
  viewWidth_ = std::max(viewWidth, 0);
  int widest = 0;
  for (int col = fixedCols_; col < Count(); ++col)
    widest = std::max(widest, Left(col + 1) - Left(col));
  // Fixed columns are given up when they leave too little room for the widest other column. This
  // precedes the clamp, as MaxOffset depends on fixedCols_.
  if (ScrollingWidth() < widest) fixedCols_ = 0;
  offset_ = std::clamp(offset_, 0, MaxOffset());
}

int TGridSideScroll::Left(int col) const { return lefts_[std::clamp(col, 0, Count())]; }

int TGridSideScroll::MaxOffset() const {
  if (fixedCols_ >= Count()) return 0;  // nothing that could move
  return std::max(lefts_.back() - viewWidth_, 0);
}

int TGridSideScroll::ScrollingWidth() const { return std::max(viewWidth_ - FixedRight(), 0); }

int TGridSideScroll::ColumnX(int col) const {
  return col < fixedCols_ ? Left(col) : Left(col) - offset_;
}

bool TGridSideScroll::ScrollTo(int offset) {
  const int old = offset_;
  offset_ = std::clamp(offset, 0, MaxOffset());
  return offset_ != old;
}

bool TGridSideScroll::ShowColumn(int col) {
  if (col < fixedCols_ || col >= Count()) return false;
  // Edges within the scrolling columns, as the offset counts them.
  const int left = Left(col) - FixedRight();
  const int right = Left(col + 1) - FixedRight();
  int offset = offset_;
  if (right - offset > ScrollingWidth()) offset = right - ScrollingWidth();
  // Tested last, so a column wider than the room shows its left edge.
  if (left < offset) offset = left;
  return ScrollTo(offset);
}

bool TGridSideScroll::StepColumn(int step) {
  const int edge = FixedRight() + offset_;
  if (step > 0) {
    for (int col = fixedCols_ + 1; col <= Count(); ++col)
      if (Left(col) > edge) return ScrollTo(Left(col) - FixedRight());
    return false;
  }
  // From within a column, stepping back stops at its own left edge: with edges 0, 50, 130, none
  // fixed, offset 60 goes to 50.
  for (int col = Count(); col >= fixedCols_; --col)
    if (Left(col) < edge) return ScrollTo(Left(col) - FixedRight());
  return false;
}

}  // namespace tw
