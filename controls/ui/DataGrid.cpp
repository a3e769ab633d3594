/*
 * Keeps the grid's cell texts, sizes and column formats, while window_ maps the visible rows to
 * the owner's records. Changes of size and window moves end in WindowChanged, where the owner
 * refills the cells through OnLoadCells. Typed setters format a value by its column's descriptor
 * and store it through SetCell; the getters parse the stored text back. Columns therefore need
 * their descriptors before their cells are filled, and the header settings and font before their
 * titles and widths.
 */
#include "controls/ui/DataGrid.h"

#include <QFontMetrics>
#include <QScrollBar>
#include <algorithm>
#include <cmath>

#include "base/ui/Cp1252.h"
#include "controls/DataGridCell.h"
#include "controls/DataGridDate.h"
#include "controls/DataGridTitle.h"
#include "controls/ui/DataGridEditor.h"
#include "controls/ui/DataGridGlyphs.h"
#include "controls/ui/SortButton.h"

namespace tw {

TDataGrid::TDataGrid(QWidget* parent) : QWidget(parent) {
  setFocusPolicy(Qt::StrongFocus);
  setMouseTracking(true);
  setAttribute(Qt::WA_OpaquePaintEvent);
  window_.RowCount = 5;
  window_.OnLoadCells = [this] { WindowChanged(); };
  window_.OnBeforeScroll = [this] { EndCellEdit(); };
  window_.OnChangeRow = [this](int row) { return SelectCell(col_, row); };
  // This runs before hBar_ exists; ResizeCells tests for that and leaves the layout to the end of
  // the constructor, when the child widgets are there.
  ResizeCells(colCount_, window_.RowCount);

  glyph123_ = DefaultSortGlyph("123");
  glyphABC_ = DefaultSortGlyph("ABC");
  glyphStop1_ = DefaultMarkGlyph(TMarkGlyph::Stop1);
  glyphStop2_ = DefaultMarkGlyph(TMarkGlyph::Stop2);
  glyphTarg1_ = DefaultMarkGlyph(TMarkGlyph::Target1);
  glyphTarg2_ = DefaultMarkGlyph(TMarkGlyph::Target2);

  sortPanel_ = new QWidget(this);
  sortPanel_->hide();
  sortScroller_ = new QWidget(sortPanel_);
  editor_ = new TGridCellEditor(this);
  editor_->hide();
  hBar_ = new QScrollBar(Qt::Horizontal, this);
  // Without a focus policy, clicking the bar leaves the keyboard focus where it was.
  hBar_->setFocusPolicy(Qt::NoFocus);
  hBar_->hide();
  connect(hBar_, &QScrollBar::valueChanged, this, &TDataGrid::SetHorizontalOffset);
  EnsureSortButtons();
  LayOutColumns();
}

TDataGrid::~TDataGrid() = default;

QSize TDataGrid::sizeHint() const { return {ColumnLeft(colCount_) + 1, HeightOfRows(RowCount())}; }

// --- The string grid underneath ------------------------------------------

void TDataGrid::ResizeCells(int cols, int rows) {
  // The row count is part of each cell's index, so a new count moves the texts: going from 5 to 8
  // rows takes cell (2, 1) from index 11 to 17. Texts outside the new size are dropped and new
  // cells start empty.
  std::vector<std::string> cells(static_cast<std::size_t>(cols) * rows);
  const int oldRows = window_.RowCount;
  for (int c = 0; c < std::min(cols, colCount_); ++c) {
    for (int r = 0; r < std::min(rows, oldRows); ++r) {
      const std::size_t from = static_cast<std::size_t>(c) * oldRows + r;
      // On the first call cells_ is still empty although the counts are already 5 by 5, so the
      // size is tested too.
      if (from < cells_.size())
        cells[static_cast<std::size_t>(c) * rows + r] = std::move(cells_[from]);
    }
  }
  cells_ = std::move(cells);
  colCount_ = cols;
  window_.RowCount = rows;
  colWidths_.resize(cols, defaultColWidth_);
  rowHeights_.resize(rows, defaultRowHeight_);
  if (hBar_) LayOutColumns();
}

void TDataGrid::SetColCount(int count) {
  count = std::max(count, 1);
  if (count == colCount_) return;
  // The edit is closed while the cell's old column and index are still valid.
  EndCellEdit();
  ResizeCells(count, RowCount());
  // The current column is pulled inside the grid directly, without asking SelectCell.
  col_ = std::min(col_, count - 1);
  EnsureSortButtons();
  WindowChanged();
}

void TDataGrid::SetRowCount(int count) {
  count = std::max(count, HeaderRows() + 1);
  if (count == RowCount()) return;
  EndCellEdit();
  // ResizeCells takes the old row count from window_ to find the texts, so it has to run before
  // window_ is given the new one.
  ResizeCells(colCount_, count);
  window_.SetRowCount(count);
  EnsureSortButtons();
  WindowChanged();
}

const std::string& TDataGrid::Cell(int col, int row) const {
  // A static string lets an outside position return a reference that stays valid. A reference to a
  // real cell lasts only until the cells are resized.
  static const std::string empty;
  if (col < 0 || col >= colCount_ || row < 0 || row >= RowCount()) return empty;
  return cells_[static_cast<std::size_t>(col) * RowCount() + row];
}

void TDataGrid::SetCell(int col, int row, const std::string& text) {
  if (col < 0 || col >= colCount_ || row < 0 || row >= RowCount()) return;
  std::string& cell = cells_[static_cast<std::size_t>(col) * RowCount() + row];
  if (cell == text) return;
  cell = text;
  RepaintCell(col, row);
}

int TDataGrid::ColWidth(int col) const {
  return (col >= 0 && col < colCount_) ? colWidths_[col] : defaultColWidth_;
}

void TDataGrid::SetFixedCols(int count) {
  fixedCols_ = std::max(count, 0);
  LayOutColumns();
  if (sortMode_ && !themed_) LayOutSortButtons();
  update();
}

void TDataGrid::SetColWidth(int col, int width) {
  if (col < 0 || col >= colCount_) return;
  colWidths_[col] = std::max(width, 0);
  LayOutColumns();
  if (sortMode_ && !themed_) LayOutSortButtons();
  update();
}

int TDataGrid::RowHeight(int row) const {
  return (row >= 0 && row < RowCount()) ? rowHeights_[row] : defaultRowHeight_;
}

void TDataGrid::SetRowHeight(int row, int height) {
  if (row < 0 || row >= RowCount()) return;
  rowHeights_[row] = std::max(height, 0);
  update();
}

void TDataGrid::SetDefaultRowHeight(int height) {
  defaultRowHeight_ = std::max(height, 1);
  // This overwrites heights set for single rows, so SetRowHeight calls belong after it.
  std::fill(rowHeights_.begin(), rowHeights_.end(), defaultRowHeight_);
  update();
}

int TDataGrid::TextWidth(const std::string& text) const {
  return QFontMetrics(font()).horizontalAdvance(FromCp1252(text));
}

bool TDataGrid::BoldFont() const { return font().bold(); }

// --- Record window ----------------------------------------------------------

void TDataGrid::SetHeaderRows(int rows) {
  // Set first because SetRowCount uses it for its lower limit: 5 header rows in a grid of 5 rows
  // make it grow to 6. The current row is then moved down out of the header.
  window_.HeaderRows = std::max(rows, 0);
  if (RowCount() <= window_.HeaderRows) SetRowCount(window_.HeaderRows + 1);
  window_.Row = std::max(window_.Row, window_.HeaderRows);
  update();
}

void TDataGrid::GoToRecord(int record) {
  window_.GoToRecord(record);
  update();
}

void TDataGrid::SetTopRecord(int top) {
  window_.SetTopRecord(top);
  update();
}

void TDataGrid::SetRecordCount(int count) {
  window_.SetRecordCount(count);
  update();
}

void TDataGrid::WindowChanged() {
  // The sizes are already settled here, so the owner may call SetCell for the whole new window.
  if (OnLoadCells) OnLoadCells();
  update();
}

// --- Columns ------------------------------------------------------------------

void TDataGrid::AddStringColumn(int col, int chars, char align, const std::string& title) {
  // The mean character width is an eighth of the sample's. If the sample measures 60 pixels, 3
  // characters give 22.5, rounded to the even 22 in the default rounding mode, plus 5 makes 27.
  // The width comes before the title because SetColumnTitle passes it on to TitleCells.
  SetColWidth(col, static_cast<int>(std::nearbyint(TextWidth("WaaaWaaa") / 8.0 * chars)) + 5);
  SetColumnDescriptor(col, StringColumnDescriptor());
  SetColumnTitle(col, title, align);
}

void TDataGrid::AddDateColumn(int col, const std::string& title, char align) {
  SetColWidth(col, TextWidth("88 Mmm 88") + 5);
  SetColumnDescriptor(col, DateColumnDescriptor());
  SetColumnTitle(col, title, align);
}

void TDataGrid::AddIntegerColumn(int col, int digits, char align, const std::string& title) {
  const std::string sample = "01234567890123456";
  // The sample has 17 characters, so more digits widen the column no further; the descriptor still
  // gets the full number.
  SetColWidth(col, TextWidth(sample.substr(0, std::clamp(digits, 0, 17))) + 5);
  SetColumnDescriptor(col, IntegerColumnDescriptor(digits));
  SetColumnTitle(col, title, align);
}

void TDataGrid::AddRealColumn(int col, int chars, char align, const std::string& title,
                              int decimals) {
  const std::string sample = "0.1234567890123456";
  SetColWidth(col, TextWidth(sample.substr(0, std::clamp(chars, 0, 18))) + 5);
  SetColumnDescriptor(col, RealColumnDescriptor(chars, decimals));
  SetColumnTitle(col, title, align);
}

void TDataGrid::SetColumnTitle(int col, const std::string& title, char align) {
  const auto cells = TitleCells(title, align, HeaderRows(), HeaderLines, ColWidth(col),
                                [this](const std::string& text) { return TextWidth(text); });
  // Title parts go into the rows from 0 down; SetCell ignores a row beyond the grid.
  for (std::size_t row = 0; row < cells.size(); ++row)
    SetCell(col, static_cast<int>(row), cells[row]);
}

// --- Cells --------------------------------------------------------------------

void TDataGrid::SetTextCell(int col, int row, const std::string& text) {
  SetCell(col, row, TextCellText(text, GetColumnDescriptor(col)));
}

void TDataGrid::SetDateCell(int col, int row, const std::string& date) {
  // Unlike text and real cells, a date is formatted without the column's descriptor; only the bold
  // flag matters.
  SetCell(col, row, DateCellText(date, BoldFont()));
}

void TDataGrid::SetRealCell(int col, int row, double value) {
  SetCell(col, row, RealCellText(value, GetColumnDescriptor(col), BoldFont()));
}

void TDataGrid::SetCellMarks(int col, int row, int target, int stop) {
  // The marks are built into the text already in the cell, so set the text first: storing a new
  // one replaces the whole string, marks included.
  SetCell(col, row, MarkedCellText(Cell(col, row), target, stop));
}

void TDataGrid::SetStopMark(int col, int row, int stop) { SetCellMarks(col, row, 0, stop); }

std::string TDataGrid::GetStringCell(int col, int row) const {
  return StringCellValue(Cell(col, row), GetColumnDescriptor(col));
}

double TDataGrid::GetRealCell(int col, int row) const {
  return RealCellValue(Cell(col, row), GetColumnDescriptor(col));
}

std::string TDataGrid::GetDateCell(int col, int row) const {
  return DateCellValue(Cell(col, row), GetColumnDescriptor(col));
}

std::string TDataGrid::GetCellDate(int col, int row) const {
  // The mark prefix is taken off first, so the parser sees just the visible text.
  return ParseGridDate(VisibleCellText(Cell(col, row)));
}

// --- Glyphs ---------------------------------------------------------------------

void TDataGrid::SetGlyph123(const QImage& image) {
  // The image is stored before the buttons are laid out again; with sort mode off it is just kept.
  glyph123_ = WhiteAsTransparent(image);
  if (sortMode_) LayOutSortButtons();
}

void TDataGrid::SetGlyphABC(const QImage& image) {
  glyphABC_ = WhiteAsTransparent(image);
  if (sortMode_) LayOutSortButtons();
}

void TDataGrid::SetGlyphStop1(const QImage& image) { glyphStop1_ = WhiteAsTransparent(image); }
void TDataGrid::SetGlyphStop2(const QImage& image) { glyphStop2_ = WhiteAsTransparent(image); }
void TDataGrid::SetGlyphTarg1(const QImage& image) { glyphTarg1_ = WhiteAsTransparent(image); }
void TDataGrid::SetGlyphTarg2(const QImage& image) { glyphTarg2_ = WhiteAsTransparent(image); }

}  // namespace tw
