// Sideways scrolling of the data grid: its horizontal bar, the wheel, and
// the current column kept in view while cells are edited.
#include <QApplication>
#include <QScrollBar>
#include <QStyleHints>
#include <QWheelEvent>

#include "controls/ui/DataGrid.h"
#include "controls/ui/DataGridEditor.h"

namespace tw {

void TDataGrid::LayOutColumns() {
  std::vector<int> widths;
  widths.reserve(colWidths_.size());
  for (int width : colWidths_) widths.push_back(width + GridLineWidth());
  int fixed = fixedCols_;
  // A follower uses its own number of fixed columns, but only while its leader has fixed ones;
  // otherwise all its columns scroll.
  if (leader_) fixed = leader_->sideScroll_.FixedCount() > 0 ? followerFixedCols_ : 0;
  sideScroll_.Layout(widths, fixed, width());
  if (leader_) sideScroll_.ScrollTo(leader_->HorizontalOffset());
  SyncHorizontalBar();
  // The follower comes last, because its layout copies the offset settled above.
  if (follower_) {
    follower_->LayOutColumns();
    follower_->update();
  }
}

void TDataGrid::LeadSideways(TDataGrid& follower, int firstScrolling) {
  follower_ = &follower;
  follower.leader_ = this;
  follower.followerFixedCols_ = firstScrolling;
  follower.LayOutColumns();
}

// A follower shows no bar of its own, as it moves with its leader.
bool TDataGrid::SideBarShown() const { return sideScroll_.Needed() && !leader_; }

void TDataGrid::SyncHorizontalBar() {
  // Setting the range and value would otherwise emit valueChanged while the bar is only being
  // matched to the offset.
  const QSignalBlocker quiet(hBar_);
  hBar_->setRange(0, sideScroll_.MaxOffset());
  hBar_->setPageStep(std::max(sideScroll_.ScrollingWidth(), 1));
  hBar_->setSingleStep(fontMetrics().height());
  hBar_->setValue(sideScroll_.Offset());
  const int barHeight = hBar_->sizeHint().height();
  hBar_->setGeometry(0, height() - barHeight, width(), barHeight);
  hBar_->setVisible(SideBarShown());
}

int TDataGrid::RowsHeight() const {
  return height() - (SideBarShown() ? hBar_->sizeHint().height() : 0);
}

void TDataGrid::SetHorizontalOffset(int offset) {
  if (sideScroll_.ScrollTo(offset)) SideScrolled();
}

void TDataGrid::SideScrolled() {
  SyncHorizontalBar();
  if (sortMode_ && !themed_) LayOutSortButtons();
  // The editor is a child widget and does not move with the painted cells, so it is placed again.
  if (IsEditorOpen()) editor_->setGeometry(CellRect(col_, Row()));
  update();
  // The follower goes through the same steps and passes the offset on to any follower of its own.
  if (follower_) follower_->SetHorizontalOffset(HorizontalOffset());
}

void TDataGrid::ShowCurrentColumn() {
  if (cellEditing_ && sideScroll_.ShowColumn(col_)) SideScrolled();
}

void TDataGrid::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  LayOutColumns();
  if (sortMode_ && !themed_) LayOutSortButtons();
}

// A notch moves the desktop's number of rows (a page where the desktop
// scrolls by pages) through the record window, or that many bar steps
// sideways.
void TDataGrid::wheelEvent(QWheelEvent* event) {
  const int lines = QApplication::styleHints()->wheelScrollLines();
  const int rowStep = RowHeight(HeaderRows()) + GridLineWidth();
  // With 3 lines, rows of 20 pixels and a 1 pixel grid line, a notch is 3 * 21 = 63 pixels.
  const int notchDown = lines < 0 ? RowsHeight() : lines * rowStep;
  const int notchSideways = std::abs(lines) * hBar_->singleStep();
  const TWheelMove move = wheel_.Take(*event, QPoint(notchSideways, notchDown));
  if (move.down != 0) WheelRows(move.down);
  // A follower moves its leader, which moves it.
  TDataGrid& sideways = leader_ ? *leader_ : *this;
  // The move is counted in notches, so it is turned back into pixels here.
  if (move.right != 0)
    sideways.SetHorizontalOffset(sideways.HorizontalOffset() + move.right * notchSideways);
  event->accept();
}

void TDataGrid::WheelRows(int notches) {
  const int lines = QApplication::styleHints()->wheelScrollLines();
  const TGridKey page = notches > 0 ? TGridKey::PageDown : TGridKey::PageUp;
  const TGridKey line = notches > 0 ? TGridKey::Down : TGridKey::Up;
  for (int notch = 0; notch < std::abs(notches); ++notch) {
    if (lines < 0) {
      window_.HandleKey(page, false);
    } else {
      // Rows are stepped one at a time through the same call as the arrow keys, so the record
      // window applies its own limits. Two notches of 3 lines make six steps.
      for (int i = 0; i < lines; ++i) window_.HandleKey(line, false);
    }
  }
  update();
}

}  // namespace tw
