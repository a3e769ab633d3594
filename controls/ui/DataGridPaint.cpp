// Painting of the data grid: header cells (classic or by the platform
// style), body cells with their stop and target marks, and the sort arrow.
#include <QPaintEvent>
#include <QPainter>
#include <QStyleOptionHeader>

#include "base/Numbers.h"
#include "base/TextHelpers.h"
#include "base/ui/Cp1252.h"
#include "controls/DataGridCell.h"
#include "controls/ui/DataGrid.h"
#include "controls/ui/DataGridGlyphs.h"
#include "controls/ui/ListGridColors.h"

namespace tw {
namespace {

const QColor kSilver(192, 192, 192);
const QColor kGrey(128, 128, 128);

// Rows higher than 15 pixels start their text 2 pixels below the top, lower ones 1 pixel.
int TextTop(const QRect& rect) { return rect.top() + 1 + (rect.height() > 15 ? 1 : 0); }

// Bold digits are not twice as wide as a space, so a number padded for the
// plain font is nudged by up to 3 pixels to keep its decimal points lined up.
int BoldNumberShift(const std::string& text) {
  double value = 0;
  // Text that does not parse as a number is drawn without a shift.
  if (!ParseReal(TrimSpaces(text), value)) return 0;
  const int spaces = static_cast<int>(std::min(text.find_first_not_of(' '), text.size()));
  // The shift repeats every seven leading spaces: none gives 3 - 6 / 2 = 0, one or two give 3,
  // three or four give 2, five or six give 1, and seven give 0 again.
  return 3 - ((spaces + 6) % 7) / 2;
}

// Splits the visible text at tabs and drops what lies beyond the last allowed line: "Date", "Time"
// and "Zone" parted by tabs give just the first two when most is 2. An empty cell still gives one
// empty line.
std::vector<std::string> HeaderLinesOf(const std::string& cell, int most) {
  const std::string text = VisibleCellText(cell);
  std::vector<std::string> lines;
  std::size_t start = 0;
  while (static_cast<int>(lines.size()) < most) {
    const std::size_t tab = text.find('\t', start);
    lines.push_back(text.substr(start, tab == std::string::npos ? std::string::npos : tab - start));
    if (tab == std::string::npos) break;
    start = tab + 1;
  }
  return lines;
}

}  // namespace

// Position without any sideways scrolling. Each column is followed by its grid line: widths 50 and
// 30 with a 1 pixel line put column 2 at 82. An index past the last column gives the full width.
int TDataGrid::ColumnLeft(int col) const {
  int x = 0;
  for (int c = 0; c < col && c < colCount_; ++c) x += colWidths_[c] + GridLineWidth();
  return x;
}

// An index past the last row gives the height of all rows, which paintEvent uses as the bottom of
// the cells; RowTop(HeaderRows()) is the height of the headers.
int TDataGrid::RowTop(int row) const {
  int y = 0;
  for (int r = 0; r < row && r < RowCount(); ++r) y += rowHeights_[r] + GridLineWidth();
  return y;
}

QRect TDataGrid::CellRect(int col, int row) const {
  // A cell outside the grid gives an empty rectangle, which lets the mouse code pass the (-1, -1)
  // of a miss on to RepaintCell.
  if (col < 0 || col >= colCount_ || row < 0 || row >= RowCount()) return {};
  return {ColumnX(col), RowTop(row), colWidths_[col], rowHeights_[row]};
}

bool TDataGrid::IsCellSelected(int col, int row) const {
  // Fixed columns are never selected. While cells are edited one cell is selected, otherwise the
  // rest of the current row.
  if (row != Row() || col < fixedCols_) return false;
  return cellEditing_ ? col == col_ : true;
}

void TDataGrid::paintEvent(QPaintEvent* event) {
  QPainter painter(this);
  const int fixedRight = sideScroll_.FixedRight();
  const int right = ColumnX(colCount_);
  const int bottom = RowTop(RowCount());
  // The scrolling columns first, kept right of the fixed ones.
  const QRect scrollingArea(fixedRight, 0, std::max(width() - fixedRight, 0), height());
  painter.save();
  // Without the clip, a column partly scrolled under the fixed ones would paint over their area.
  painter.setClipRect(scrollingArea);
  PaintColumns(painter, sideScroll_.FixedCount(), colCount_,
               event->rect().intersected(scrollingArea));
  painter.restore();
  PaintColumns(painter, 0, sideScroll_.FixedCount(), event->rect());
  // Comes after the cells, because it redraws the line under the headers that the header cells
  // have already painted.
  PaintSurroundings(painter, QRect(0, 0, right, bottom));
}

void TDataGrid::PaintColumns(QPainter& painter, int first, int end, const QRect& dirty) {
  for (int col = first; col < end; ++col) {
    const int x = ColumnX(col);
    // The grid line counts as part of the column, so a column is still drawn when only its line
    // needs repainting.
    if (x > dirty.right() || x + colWidths_[col] + GridLineWidth() <= dirty.left()) continue;
    for (int row = 0; row < RowCount(); ++row) {
      const QRect rect = CellRect(col, row);
      const QRect withLines = rect.adjusted(0, 0, GridLineWidth(), GridLineWidth());
      if (withLines.intersects(dirty)) DrawCell(painter, col, row, rect);
    }
  }
}

void TDataGrid::PaintSurroundings(QPainter& painter, const QRect& cellsArea) {
  // The y of the line under the headers. Without header rows it is -1, so the background fill
  // below starts at 0 and takes the full height.
  const int headerBottom = RowTop(HeaderRows()) - 1;
  if (HeaderRows() > 0) {
    const int fixedRight = sideScroll_.FixedRight();
    painter.setPen(FixedColor);
    painter.drawLine(0, headerBottom, fixedRight - 1, headerBottom);
    painter.setPen(Qt::white);
    painter.drawLine(fixedRight, headerBottom, cellsArea.right(), headerBottom);
  }
  // right() is the last pixel of the cells, so the free space starts one further on.
  const int right = cellsArea.right() + 1;
  if (right < width()) {
    if (HeaderRows() > 0) painter.fillRect(right, 0, width() - right, headerBottom + 1, FixedColor);
    painter.fillRect(right, headerBottom + 1, width() - right, height() - headerBottom - 1,
                     ListGridBackground(palette()));
  }
  const int bottom = cellsArea.bottom() + 1;
  if (bottom < height())
    painter.fillRect(0, bottom, right, height() - bottom, ListGridBackground(palette()));
}

void TDataGrid::DrawCell(QPainter& painter, int col, int row, const QRect& rect) {
  const bool header = row < HeaderRows();
  const bool selected = IsCellSelected(col, row);
  if (!header) {
    DrawBodyCell(painter, col, row, rect, selected);
  } else if (themed_) {
    DrawThemedHeader(painter, col, row, rect);
  } else {
    DrawClassicHeader(painter, col, row, rect);
  }
  if (selected && window_.NewlySelected) {
    // Cleared before the call is queued, so one selection is reported once however many paints
    // follow. The grid is the receiver, so the call is dropped if the grid is destroyed first.
    window_.NewlySelected = false;
    // Told after the paint: a listener that repaints at once (the status
    // bar) would otherwise paint the window inside this paint.
    QMetaObject::invokeMethod(
        this,
        [this] {
          if (OnNewlySelectedCell) OnNewlySelectedCell();
        },
        Qt::QueuedConnection);
  }
}

void TDataGrid::DrawBodyCell(QPainter& painter, int col, int row, const QRect& rect,
                             bool selected) {
  const std::string& cell = Cell(col, row);
  // The cell also carries its mark data: the visible part is drawn as text, while DrawMarks gets
  // the whole cell.
  const std::string text = VisibleCellText(cell);
  const bool fixed = col < fixedCols_;
  // With HighlightSelection off a selected cell looks like any other, though DrawCell still
  // reports it.
  const bool highlight = selected && HighlightSelection;
  const QColor body = ListGridBackground(palette());
  QColor background = fixed ? FixedColor : body;
  QColor ink = ListGridText(palette());
  if (highlight) {
    background = palette().color(QPalette::Highlight);
    ink = palette().color(QPalette::HighlightedText);
  }
  painter.fillRect(rect, background);
  const int shift = BoldFont() ? BoldNumberShift(text) : 0;
  painter.save();
  // Intersecting keeps the clip set by paintEvent; replacing it would let the text of a
  // half-hidden column run over the fixed ones.
  painter.setClipRect(rect, Qt::IntersectClip);
  painter.setPen(ink);
  painter.drawText(QRect(rect.left() + 2 + shift, TextTop(rect), rect.width(), rect.height()),
                   Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, FromCp1252(text));
  painter.restore();
  DrawMarks(painter, cell, rect);
  // Without header rows the first body row carries the sort arrow.
  if (HeaderRows() == 0 && row == 0 && col == sortColumn_) DrawSortArrow(painter, rect, themed_);

  // Grid lines on the right and at the bottom of the cell.
  painter.setPen(body == kSilver ? kGrey : kSilver);
  // rect ends inside the cell, so these lines lie one pixel beyond it, in the space that
  // ColumnLeft and RowTop leave between cells.
  painter.drawLine(rect.right() + 1, rect.top(), rect.right() + 1, rect.bottom() + 1);
  painter.drawLine(rect.left(), rect.bottom() + 1, rect.right() + 1, rect.bottom() + 1);
}

void TDataGrid::DrawMarks(QPainter& painter, const std::string& cell, const QRect& rect) {
  const TCellMarks marks = CellMarks(cell);
  // A value other than 1 or 2 draws no mark.
  const QImage* stop = marks.Stop == 1 ? &glyphStop1_ : marks.Stop == 2 ? &glyphStop2_ : nullptr;
  const QImage* target = marks.Target == 1   ? &glyphTarg1_
                         : marks.Target == 2 ? &glyphTarg2_
                                             : nullptr;
  const int right = rect.right() + 1 - 4;
  const int top = rect.top() + 4;
  if (stop) painter.drawImage(right - stop->width(), top, *stop);
  if (target) {
    // With 7 pixel glyphs in a cell whose last pixel is 99, right is 96: the stop takes 89 to 95
    // and the target 82 to 88. A target alone takes the stop's place.
    const int shift = stop ? glyphTarg1_.width() : 0;
    painter.drawImage(right - target->width() - shift, top, *target);
  }
}

void TDataGrid::DrawHeaderLines(QPainter& painter, const std::string& cell, QPoint origin,
                                const QRect& clip) {
  const int step = painter.fontMetrics().height() + 2;
  // A HeaderLines below 1 still shows one line.
  const std::vector<std::string> lines = HeaderLinesOf(cell, std::max(HeaderLines, 1));
  painter.save();
  painter.setClipRect(clip, Qt::IntersectClip);
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const int y = origin.y() + static_cast<int>(i) * step;
    painter.drawText(QRect(origin.x(), y, clip.right() - origin.x() + 1, step),
                     Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, FromCp1252(lines[i]));
  }
  painter.restore();
}

void TDataGrid::DrawClassicHeader(QPainter& painter, int col, int row, const QRect& rect) {
  painter.fillRect(rect, FixedColor);
  // A raised edge like a classic push button.
  painter.setPen(Qt::white);
  painter.drawLine(rect.topLeft(), rect.topRight());
  painter.drawLine(rect.topLeft(), rect.bottomLeft());
  painter.setPen(kGrey);
  painter.drawLine(rect.right() + 1, rect.top(), rect.right() + 1, rect.bottom() + 1);
  painter.drawLine(rect.left(), rect.bottom() + 1, rect.right() + 1, rect.bottom() + 1);
  painter.setPen(palette().color(QPalette::WindowText));
  DrawHeaderLines(painter, Cell(col, row), QPoint(rect.left() + 2, TextTop(rect)), rect);
  if (col == sortColumn_) DrawSortArrow(painter, rect, false);
}

void TDataGrid::DrawThemedHeader(QPainter& painter, int col, int row, const QRect& rect) {
  QStyleOptionHeader option;
  option.initFrom(this);
  // The style's section covers the grid lines as well, since no separate lines are drawn for a
  // themed header.
  option.rect = rect.adjusted(0, 0, GridLineWidth(), GridLineWidth());
  option.state = QStyle::State_Enabled | QStyle::State_Raised | QStyle::State_Horizontal;
  const QPoint cell(col, row);
  // The pressed and hover looks appear only in sort mode, where a click on the header can sort.
  const bool pressed = sortMode_ && leftButtonDown_ && pressCell_ == cell;
  if (pressed) option.state |= QStyle::State_Sunken;
  if (sortMode_ && hotCell_ == cell) option.state |= QStyle::State_MouseOver;
  style()->drawControl(QStyle::CE_HeaderSection, &option, &painter, this);
  if (!sortMode_ || IsColumnSortable(col)) {
    painter.setPen(palette().color(QPalette::ButtonText));
    // A pressed header moves its text one pixel right and down, along with the sunken look.
    const QPoint origin(rect.left() + 4 + (pressed ? 1 : 0), TextTop(rect) + (pressed ? 1 : 0));
    DrawHeaderLines(painter, Cell(col, row), origin, rect);
  }
  if (col == sortColumn_) DrawSortArrow(painter, rect, true);
}

// Four pixel rows 7, 5, 3 and 1 wide, pointing down when the order is
// descending.
void TDataGrid::DrawSortArrow(QPainter& painter, const QRect& rect, bool themed) {
  // In a cell whose last pixel is 99, the themed arrow ends before 95 and the classic one before
  // 91.
  PaintSortArrow(painter, rect, SortDescending, themed ? 5 : 9, palette().color(QPalette::Dark));
}

void TDataGrid::RepaintCell(int col, int row) {
  const QRect rect = CellRect(col, row);
  // The grid lines are included because DrawCell paints them with the cell. update only queues the
  // paint, so state changed right after this call is still seen by it.
  if (!rect.isEmpty()) update(rect.adjusted(0, 0, GridLineWidth(), GridLineWidth()));
}

}  // namespace tw
