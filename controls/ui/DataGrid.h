#pragma once
// TDataGrid: the grid of every entry and list window. Its rows are a window
// onto a record list that the owner keeps: the owner fills the visible rows
// whenever the window moves (OnLoadCells) and shows its own scroll bar,
// which calls SetTopRecord. Each column carries a descriptor (GridColumn.h)
// by which the grid formats numbers and dates into cells, parses typed
// values back and offers sorting.
//
// Cells hold single-byte (cp1252) texts as the model does; a body cell may
// carry a hidden mark prefix (DataGridCell.h). Row 0 .. HeaderRows-1 hold
// the column titles.
//
// Columns wider than the grid scroll sideways by the grid's own horizontal
// bar along its bottom edge; the fixed columns stay in place while they
// leave room for the others (DataGridSideScroll.h). Owners that fit their
// rows to the grid's height use RowsHeight; GridFit.h sizes a grid and its
// record scroll bar into a window.
#include <QImage>
#include <QPointer>
#include <QWidget>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "controls/DataGridSideScroll.h"
#include "controls/DataGridWindow.h"
#include "controls/GridColumn.h"
#include "controls/ui/WheelInput.h"
#include "services/ui/InPlaceEditing.h"

class QScrollBar;

namespace tw {

class TGridCellEditor;
class TSortButton;

class TDataGrid : public QWidget, public TInPlaceEditing {
  Q_OBJECT

 public:
  explicit TDataGrid(QWidget* parent = nullptr);
  ~TDataGrid() override;

  // --- The string grid underneath -------------------------------------
  int ColCount() const { return colCount_; }
  void SetColCount(int count);
  int RowCount() const { return window_.RowCount; }
  // Keeps at least one body row below the header rows.
  void SetRowCount(int count);
  const std::string& Cell(int col, int row) const;
  void SetCell(int col, int row, const std::string& text);
  int ColWidth(int col) const;
  void SetColWidth(int col, int width);
  int RowHeight(int row) const;
  void SetRowHeight(int row, int height);
  void SetDefaultRowHeight(int height);
  int GridLineWidth() const { return 1; }
  int Row() const { return window_.Row; }
  int Col() const { return col_; }
  // Columns left of FixedCols keep the fixed colour and stay in place
  // while the others scroll sideways.
  int FixedCols() const { return fixedCols_; }
  void SetFixedCols(int count);
  // The user may drag header cells to move columns, and their edges to
  // size them.
  bool ColumnMoving = false;
  bool ColumnSizing = true;
  // Body cells take the list grids' colours (ListGridColors.h).
  QColor FixedColor = QColor(240, 240, 240);

  // --- Record window ---------------------------------------------------
  int RecordCount() const { return window_.RecordCount; }
  int TopOffset() const { return window_.TopOffset; }
  int HeaderRows() const { return window_.HeaderRows; }
  void SetHeaderRows(int rows);
  int CurrentRecord() const { return window_.CurrentRecord(); }
  int RowToRecord(int row) const { return window_.RowToRecord(row); }
  void GoToRecord(int record);
  void SetTopRecord(int top);
  void SetRecordCount(int count);

  // --- Fields kept for the owner ----------------------------------------
  int HeaderLines = 1;         // lines of text in one title cell, 1 to 3
  int EntryCount = 0;          // the owner's own count; the grid never reads it
  int EnterDirection = 1;      // after Enter while editing: 1 down, 2 right
  bool PlainKeys = false;      // navigation keys as a plain grid has them
  bool PlainKeyPress = false;  // typed characters as a plain grid has them
  bool HighlightSelection = true;
  bool SortDescending = false;
  bool CellEditing() const { return cellEditing_; }
  void SetCellEditing(bool value);
  bool SortMode() const { return sortMode_; }
  void ShowSortButtons(bool value);
  int SortColumn() const { return sortColumn_; }
  void SetSortColumn(int col);
  // Header cells are drawn by the platform style (pressed and hot states,
  // header clicks sort) instead of classic cells with sort buttons.
  bool ThemedHeaders() const { return themed_; }
  void SetThemedHeaders(bool themed);

  // --- Glyphs (white pixels are transparent) ---------------------------
  void SetGlyph123(const QImage& image);
  void SetGlyphABC(const QImage& image);
  void SetGlyphStop1(const QImage& image);
  void SetGlyphStop2(const QImage& image);
  void SetGlyphTarg1(const QImage& image);
  void SetGlyphTarg2(const QImage& image);

  // --- Events ----------------------------------------------------------
  std::function<void()> OnNewlySelectedCell;
  std::function<void(int col, int row)> OnEditOver;
  std::function<void()> OnLoadCells;
  // May veto a selection the grid would allow.
  std::function<bool(int col, int row)> OnSelectCell;
  std::function<void(int col)> OnSortTable;
  // The owner's double click, only for presses below the first row.
  std::function<void()> OnDblClick;

  // --- Columns -----------------------------------------------------------
  const std::string& GetColumnDescriptor(int col) const {
    return columns_.GetColumnDescriptor(col);
  }
  void SetColumnDescriptor(int col, const std::string& text) {
    columns_.SetColumnDescriptor(col, text);
  }
  // Align is 'L', 'C' or 'R'.
  void AddStringColumn(int col, int chars, char align, const std::string& title);
  void AddDateColumn(int col, const std::string& title, char align);
  void AddIntegerColumn(int col, int digits, char align, const std::string& title);
  void AddRealColumn(int col, int chars, char align, const std::string& title, int decimals);
  void SetColumnTitle(int col, const std::string& title, char align);
  void SetZeroAsDash(int col) { columns_.SetZeroAsDash(col); }
  void SetTrimDecimalZeros(int col) { columns_.SetTrimDecimalZeros(col); }
  void SetFractionsAllowed(int col) { columns_.SetFractionsAllowed(col); }
  void SetNegativeAsDash(int col) { columns_.SetNegativeAsDash(col); }
  void SetColumnSortable(int col) { columns_.SetColumnSortable(col); }
  void SetColumnUnsortable(int col) { columns_.SetColumnUnsortable(col); }
  char GetColumnType(int col) const { return ColumnType(GetColumnDescriptor(col)); }
  bool IsColumnSortable(int col) const { return tw::IsColumnSortable(GetColumnDescriptor(col)); }

  // --- Cells -------------------------------------------------------------
  void SetTextCell(int col, int row, const std::string& text);
  void SetDateCell(int col, int row, const std::string& date);
  void SetRealCell(int col, int row, double value);
  void SetCellMarks(int col, int row, int target, int stop);
  void SetStopMark(int col, int row, int stop);
  std::string GetStringCell(int col, int row) const;
  double GetRealCell(int col, int row) const;
  std::string GetDateCell(int col, int row) const;
  // The cell read by the grid's date parser whatever its column type.
  std::string GetCellDate(int col, int row) const;

  // --- Editing -------------------------------------------------------------
  // Closes the in-place editor; an edited cell is normalised by its column
  // type and reported through OnEditOver.
  void EndCellEdit();
  bool IsEditorOpen() const;
  // EndCellEdit: the grid refuses no text, its owner takes what it is
  // told of.
  bool TakeTypedText() override;
  // The grid's cell rectangle in widget coordinates (empty when not shown).
  QRect CellRect(int col, int row) const;
  // The sort button of a column (nullptr past the buttons).
  TSortButton* SortButton(int col) const;

  // --- Sideways scrolling ------------------------------------------------
  // Pixels of the scrolling columns hidden at the left.
  int HorizontalOffset() const { return sideScroll_.Offset(); }
  void SetHorizontalOffset(int offset);
  QScrollBar* HorizontalScrollBar() const { return hBar_; }
  // The height left for rows above the horizontal bar.
  int RowsHeight() const;
  // The height the first rows take with their grid lines.
  int HeightOfRows(int rows) const { return RowTop(rows) + GridLineWidth(); }
  // Lines the follower up under this grid (a total line under the
  // records): its columns from firstScrolling on scroll sideways with this
  // grid's (all of them while all of this grid's do), and it shows no bar
  // of its own. Its columns left of firstScrolling end where this grid's
  // fixed columns do.
  void LeadSideways(TDataGrid& follower, int firstScrolling);

  QSize sizeHint() const override;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void wheelEvent(QWheelEvent* event) override;
  void leaveEvent(QEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  friend class TGridCellEditor;

  // Painting (DataGridPaint.cpp).
  void PaintColumns(QPainter& painter, int first, int end, const QRect& dirty);
  void DrawCell(QPainter& painter, int col, int row, const QRect& rect);
  void DrawBodyCell(QPainter& painter, int col, int row, const QRect& rect, bool selected);
  void DrawClassicHeader(QPainter& painter, int col, int row, const QRect& rect);
  void DrawThemedHeader(QPainter& painter, int col, int row, const QRect& rect);
  void DrawHeaderLines(QPainter& painter, const std::string& cell, QPoint origin,
                       const QRect& clip);
  void DrawSortArrow(QPainter& painter, const QRect& rect, bool themed);
  void DrawMarks(QPainter& painter, const std::string& cell, const QRect& rect);
  void PaintSurroundings(QPainter& painter, const QRect& cellsArea);
  bool IsCellSelected(int col, int row) const;

  // Selection and keys (DataGridInput.cpp).
  bool SelectCell(int col, int row);
  bool TrySelectCell(int col, int row);
  bool HandleNavigationKey(QKeyEvent* event);
  // A typed character; returns true when consumed.
  bool KeyPress(QKeyEvent* event);
  void PressEnter();
  void MoveColumnBy(int step);
  void OpenEditor(const QString& startText, bool replace);
  // The editor's text goes into the cell as it is typed.
  void EditorTextEdited(const QString& text);
  void RepaintCell(int col, int row);
  // The cell under a point, or (-1, -1).
  QPoint CellAt(QPoint pos) const;
  // A column's left edge before and after sideways scrolling.
  int ColumnLeft(int col) const;
  int ColumnX(int col) const { return sideScroll_.ColumnX(col); }
  int RowTop(int row) const;
  // The column whose right edge lies within a few pixels of x in the
  // header band, or -1.
  int SizingColumnAt(QPoint pos) const;
  void MoveColumn(int from, int to);

  // Sort buttons (DataGridSortButtons.cpp).
  void EnsureSortButtons();
  void LayOutSortButtons();
  void SortButtonClicked(int col);

  // Sideways scrolling and the wheel (DataGridScrolling.cpp).
  void LayOutColumns();
  void SyncHorizontalBar();
  void SideScrolled();
  bool SideBarShown() const;
  void ShowCurrentColumn();
  void WheelRows(int notches);

  void WindowChanged();
  void ResizeCells(int cols, int rows);
  int TextWidth(const std::string& text) const;
  bool BoldFont() const;

  TGridWindow window_;
  TGridColumns columns_;
  int colCount_ = 5;
  int fixedCols_ = 0;
  int col_ = 0;
  std::vector<std::string> cells_;  // column-major: cells_[col * RowCount + row]
  std::vector<int> colWidths_;
  std::vector<int> rowHeights_;
  int defaultColWidth_ = 64;
  int defaultRowHeight_ = 20;
  bool cellEditing_ = false;
  bool sortMode_ = false;
  int sortColumn_ = -1;
  bool themed_ = false;

  QImage glyph123_, glyphABC_, glyphStop1_, glyphStop2_, glyphTarg1_, glyphTarg2_;

  // Interaction state.
  QPoint hotCell_{-1, -1};
  bool leftButtonDown_ = false;
  QPoint pressCell_{-1, -1};
  QPoint pressPos_;
  bool pressBelowFirstRow_ = false;
  bool columnMoved_ = false;
  bool normalCursor_ = true;
  int sizingColumn_ = -1;
  int movingColumn_ = -1;
  bool edited_ = false;
  std::string savedText_;

  TGridCellEditor* editor_ = nullptr;
  QWidget* sortPanel_ = nullptr;
  // Holds the sort buttons of the scrolling columns, clipped right of the
  // fixed ones.
  QWidget* sortScroller_ = nullptr;
  std::vector<TSortButton*> sortButtons_;

  TGridSideScroll sideScroll_;
  QScrollBar* hBar_ = nullptr;
  // The grid lined up under this one, or the one this grid follows with
  // its columns from followerFixedCols_ on.
  QPointer<TDataGrid> follower_;
  QPointer<TDataGrid> leader_;
  int followerFixedCols_ = 0;
  TWheelInput wheel_;
};

}  // namespace tw
