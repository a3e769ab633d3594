// Selection, keyboard, mouse and in-place editing of the data grid.
#include <QKeyEvent>
#include <QMouseEvent>
#include <optional>

#include "base/Cp1252Table.h"
#include "base/TextHelpers.h"
#include "base/ui/Cp1252.h"
#include "base/ui/SortCursor.h"
#include "controls/DataGridCell.h"
#include "controls/DataGridEdit.h"
#include "controls/ui/DataGrid.h"
#include "controls/ui/DataGridEditor.h"

namespace tw {
namespace {

// Pixels to either side of a column's right edge where a press still takes hold of it.
constexpr int kSizingMargin = 2;
constexpr int kMoveThreshold = 4;

bool IsEnter(const QKeyEvent* event) {
  return event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
}

// The typed character in the model's encoding, or 0 for keys that type
// none, and for a character the files cannot hold: it starts no edit, and
// an open editor refuses it itself.
char TypedChar(const QKeyEvent* event) {
  // Backspace counts as typed so that the column's key check sees it, but being below a space it
  // cannot open an editor in KeyPress.
  if (event->key() == Qt::Key_Backspace) return '\b';
  const QString text = event->text();
  if (text.size() != 1) return 0;
  const std::optional<unsigned char> byte = Cp1252ByteOf(text.at(0).unicode());
  return byte ? static_cast<char>(*byte) : 0;
}

}  // namespace

// --- Selection ------------------------------------------------------------------

bool TDataGrid::SelectCell(int col, int row) {
  const bool rowSelection = !cellEditing_ && HighlightSelection;
  bool allowed = window_.IsRowSelectable(row, rowSelection);
  // The handler is asked only once the row window has agreed. Either refusal leaves an open edit
  // and the current cell as they were.
  if (allowed && OnSelectCell) allowed = OnSelectCell(col, row);
  if (!allowed) return false;
  ShowSortButtons(false);
  // The edit has to end while col_ and Row() still name its cell, because EndCellEdit writes back
  // there. TrySelectCell moves them only after this method has returned.
  EndCellEdit();
  if (row == 0 && TopOffset() != 0) {
    window_.TopOffset = 0;
    WindowChanged();
  }
  // Kept as the text before editing: Escape puts it back, and EndCellEdit passes it to the
  // normaliser.
  savedText_ = Cell(col, row);
  window_.NewlySelected = true;
  return true;
}

bool TDataGrid::TrySelectCell(int col, int row) {
  // Choosing the current cell again changes nothing and returns false, so an edit open in it goes
  // on.
  if (col == col_ && row == Row()) return false;
  if (!SelectCell(col, row)) return false;
  RepaintCell(col_, Row());
  col_ = col;
  window_.Row = row;
  ShowCurrentColumn();
  update();
  return true;
}

void TDataGrid::SetCellEditing(bool value) {
  EndCellEdit();
  cellEditing_ = value;
  // Starts in the first column after the fixed ones, or in the last column if all are fixed: 2
  // fixed of 5 gives column 2, 2 fixed of 2 gives column 1.
  if (value) col_ = std::min(fixedCols_, colCount_ - 1);
  savedText_ = Cell(col_, Row());
  ShowCurrentColumn();
  update();
}

void TDataGrid::MoveColumnBy(int step) {
  const int col = col_ + step;
  if (col >= fixedCols_ && col < colCount_) TrySelectCell(col, Row());
}

// --- Keys -----------------------------------------------------------------------

bool TDataGrid::HandleNavigationKey(QKeyEvent* event) {
  // Ctrl together with Shift or Alt does not count. Modifiers outside the mask, such as the
  // keypad's, are ignored.
  const bool ctrlOnly =
      (event->modifiers() & (Qt::ControlModifier | Qt::ShiftModifier | Qt::AltModifier)) ==
      Qt::ControlModifier;
  TGridKey key;
  switch (event->key()) {
    case Qt::Key_PageUp:
      key = TGridKey::PageUp;
      break;
    case Qt::Key_PageDown:
      key = TGridKey::PageDown;
      break;
    case Qt::Key_Home:
      key = TGridKey::Home;
      break;
    case Qt::Key_End:
      key = TGridKey::End;
      break;
    case Qt::Key_Up:
      key = TGridKey::Up;
      break;
    case Qt::Key_Down:
      key = TGridKey::Down;
      break;
    default:
      return false;
  }
  const int oldRow = Row();
  window_.HandleKey(key, ctrlOnly);
  if (Row() != oldRow) update();
  ShowCurrentColumn();
  // The key counts as used even if the row could not move, so keyPressEvent does not handle it
  // again.
  return true;
}

void TDataGrid::PressEnter() {
  const bool editorWasOpen = IsEditorOpen();
  // Escape comes here with edited_ cleared and the editor open, so it closes the editor and stays.
  // Enter comes with edited_ set by KeyPress, or with no editor open, and moves on. This must be
  // read before EndCellEdit, which changes both conditions.
  const bool moveOn = edited_ || !editorWasOpen;
  EndCellEdit();
  if (!moveOn) return;
  // Direction 2 goes right and stops at the last column; other values go down while the current
  // record is below the record count.
  if (EnterDirection == 2) {
    MoveColumnBy(1);
  } else if (CurrentRecord() < RecordCount()) {
    window_.HandleKey(TGridKey::Down, false);
    update();
  }
}

bool TDataGrid::KeyPress(QKeyEvent* event) {
  const bool editorOpen = IsEditorOpen();
  // A key that gets here with the editor open counts as an edit, so EndCellEdit will normalise and
  // report the cell. Escape clears the flag again below.
  if (editorOpen) edited_ = true;
  if (event->key() == Qt::Key_Escape) {
    if (!editorOpen) return false;
    // The cell has followed the typing all along, so the saved text must be put back. With edited_
    // cleared, EndCellEdit then neither normalises nor reports it.
    SetCell(col_, Row(), savedText_);
    edited_ = false;
    if (cellEditing_) PressEnter();
    return true;
  }
  if (IsEnter(event)) {
    if (!cellEditing_) return false;
    PressEnter();
    return true;
  }
  const char key = TypedChar(event);
  if (key == 0) return false;
  const std::string text = editorOpen ? ToCp1252(editor_->text()) : std::string();
  // A refused character is reported as used, so the editor never inserts it.
  if (cellEditing_ && !AcceptsGridEditKey(GetColumnDescriptor(col_), text, key)) return true;
  // char may be signed: é is 0xE9, which would compare as -23 without the cast and open no editor;
  // with it, it is 233.
  if (!editorOpen && cellEditing_ && static_cast<unsigned char>(key) >= ' ') {
    OpenEditor(event->text(), true);
    edited_ = true;
    return true;
  }
  return false;
}

void TDataGrid::keyPressEvent(QKeyEvent* event) {
  if (!PlainKeys && HandleNavigationKey(event)) return;
  if (!PlainKeyPress && KeyPress(event)) return;
  switch (event->key()) {
    case Qt::Key_Left:
    case Qt::Key_Right: {
      // Without a current column the arrows move the view a column along.
      const int step = event->key() == Qt::Key_Left ? -1 : 1;
      if (cellEditing_) {
        MoveColumnBy(step);
      } else if (sideScroll_.StepColumn(step)) {
        SideScrolled();
      }
      return;
    }
    case Qt::Key_Up:
      // Reached only with PlainKeys set, since HandleNavigationKey otherwise takes Up and Down
      // first.
      TrySelectCell(col_, Row() - 1);
      return;
    case Qt::Key_Down:
      TrySelectCell(col_, Row() + 1);
      return;
    case Qt::Key_F2:
      if (cellEditing_) OpenEditor(QString(), false);
      return;
    default:
      QWidget::keyPressEvent(event);
  }
}

// --- In-place editing -------------------------------------------------------------

bool TDataGrid::IsEditorOpen() const { return editor_ && editor_->isVisible(); }

void TDataGrid::OpenEditor(const QString& startText, bool replace) {
  // Scrolling comes first, because the cell's rectangle read next moves with the columns.
  ShowCurrentColumn();
  const QRect rect = CellRect(col_, Row());
  if (rect.isEmpty()) return;
  const std::string visible = VisibleCellText(Cell(col_, Row()));
  // Spaces used as padding are trimmed for editing, except in an 'S' column, where they stay part
  // of the text.
  const bool typed = GetColumnType(col_) != 'S';
  editor_->Open(
      rect, replace ? startText : FromCp1252(typed ? std::string(TrimSpaces(visible)) : visible));
  // A typed character replaces the cell at once; F2 or a click edits it as
  // it stands, so an edit left without a key leaves the cell untouched.
  if (replace) EditorTextEdited(startText);
}

void TDataGrid::EditorTextEdited(const QString& text) {
  const std::string& cell = Cell(col_, Row());
  // Whatever stands before the first kCellMark, and the mark itself, survive the edit; only the
  // text after it is replaced. A cell without the mark is replaced whole.
  const std::size_t mark = cell.find(kCellMark);
  const std::string prefix = mark == std::string::npos ? std::string() : cell.substr(0, mark + 1);
  // Cells are stored column by column: with 10 rows, column 2 and row 3 give 2 * 10 + 3 = 23.
  const std::size_t index = static_cast<std::size_t>(col_) * RowCount() + Row();
  cells_[index] = prefix + ToCp1252(text);
}

void TDataGrid::EndCellEdit() {
  if (!IsEditorOpen()) return;
  // Asked before hiding, which takes the focus away. The grid takes the focus only if the editor
  // had it, so a widget the user has just clicked keeps it.
  const bool hadFocus = editor_->hasFocus();
  editor_->hide();
  if (hadFocus) setFocus();
  if (!edited_) return;
  edited_ = false;
  SetCell(
      col_, Row(),
      NormaliseEditedCell(GetColumnDescriptor(col_), Cell(col_, Row()), savedText_, BoldFont()));
  RepaintCell(col_, Row());
  if (OnEditOver) OnEditOver(col_, Row());
}

bool TDataGrid::TakeTypedText() {
  EndCellEdit();
  return true;
}

// --- Mouse ------------------------------------------------------------------------

QPoint TDataGrid::CellAt(QPoint pos) const {
  int col = -1, row = -1;
  const int fixedRight = sideScroll_.FixedRight();
  for (int c = 0; c < colCount_; ++c) {
    const int x = ColumnX(c);
    // A scrolling column is hidden where it passes under the fixed ones.
    if (c >= sideScroll_.FixedCount() && pos.x() < fixedRight) continue;
    // The grid line after a column belongs to no cell: a 50 pixel column at x 0 covers 0 to 49,
    // and 50 misses it.
    if (pos.x() >= x && pos.x() < x + colWidths_[c]) col = c;
  }
  for (int r = 0, y = 0; r < RowCount() && pos.y() < RowsHeight(); ++r) {
    if (pos.y() >= y && pos.y() < y + rowHeights_[r]) row = r;
    y += rowHeights_[r] + GridLineWidth();
  }
  // Right-to-left layout mirrors the index: with 5 columns, 0 becomes 4.
  if (layoutDirection() == Qt::RightToLeft && col >= 0) col = colCount_ - 1 - col;
  return (col < 0 || row < 0) ? QPoint(-1, -1) : QPoint(col, row);
}

int TDataGrid::SizingColumnAt(QPoint pos) const {
  if (!ColumnSizing || pos.y() < 0 || pos.y() >= RowTop(HeaderRows())) return -1;
  for (int c = 0; c < colCount_; ++c) {
    const int edge = ColumnX(c) + colWidths_[c];
    if (c >= sideScroll_.FixedCount() && edge < sideScroll_.FixedRight()) continue;
    // An edge at 100 is caught from 98 to 102. Where two edges are that close, the column with the
    // lower index wins.
    if (std::abs(pos.x() - edge) <= kSizingMargin) return c;
  }
  return -1;
}

void TDataGrid::mousePressEvent(QMouseEvent* event) {
  const QPoint pos = event->position().toPoint();
  const QPoint cell = CellAt(pos);
  // Set before the button test, because the release and double-click handlers read these two
  // fields whichever button was used.
  columnMoved_ = false;
  pressBelowFirstRow_ = cell.y() > 0;
  if (event->button() != Qt::LeftButton) return;
  leftButtonDown_ = true;
  pressCell_ = cell;
  pressPos_ = pos;
  RepaintCell(cell.x(), cell.y());
  // Taking the focus from an open editor ends its edit through focusOutEvent, before another cell
  // is chosen.
  setFocus(Qt::MouseFocusReason);
  sizingColumn_ = SizingColumnAt(pos);
  if (sizingColumn_ >= 0 || cell.x() < 0) return;
  if (cell.y() < HeaderRows()) {
    if (ColumnMoving) movingColumn_ = cell.x();
    return;
  }
  // The first click on a cell makes it current; a further click on it opens the editor.
  const bool sameCell = cell.x() == col_ && cell.y() == Row();
  if (sameCell && cellEditing_ && !IsEditorOpen()) {
    OpenEditor(QString(), false);
  } else {
    TrySelectCell(cell.x(), cell.y());
  }
}

void TDataGrid::mouseMoveEvent(QMouseEvent* event) {
  const QPoint pos = event->position().toPoint();
  if (sizingColumn_ >= 0 && leftButtonDown_) {
    // Dragging left past the column's start stops at a width of 1.
    SetColWidth(sizingColumn_, std::max(pos.x() - ColumnX(sizingColumn_), 1));
    return;
  }
  QPoint hot = CellAt(pos);
  if (hot.x() >= 0 && !IsColumnSortable(hot.x())) hot = QPoint(-1, -1);
  if (hot != hotCell_) {
    const QPoint old = hotCell_;
    hotCell_ = hot;
    // Only header cells show the hover, so body cells are not repainted as the mouse passes.
    if (old.y() >= 0 && old.y() < HeaderRows()) RepaintCell(old.x(), old.y());
    if (hot.y() >= 0 && hot.y() < HeaderRows()) RepaintCell(hot.x(), hot.y());
  }
  normalCursor_ = SizingColumnAt(pos) < 0;
  const bool overSortTitle = sortMode_ && hot.x() >= 0 && hot.y() >= 0 && hot.y() < HeaderRows();
  if (!normalCursor_)
    setCursor(Qt::SplitHCursor);
  else if (overSortTitle)
    setCursor(SortCursor());
  else
    setCursor(Qt::ArrowCursor);
}

void TDataGrid::leaveEvent(QEvent* event) {
  // The repaint is only queued here, so it runs after hotCell_ is cleared and draws the cell
  // without its hover.
  if (hotCell_.y() >= 0 && hotCell_.y() < HeaderRows()) RepaintCell(hotCell_.x(), hotCell_.y());
  hotCell_ = QPoint(-1, -1);
  QWidget::leaveEvent(event);
}

void TDataGrid::mouseReleaseEvent(QMouseEvent* event) {
  const QPoint pos = event->position().toPoint();
  const QPoint cell = CellAt(pos);
  if (event->button() == Qt::LeftButton) {
    leftButtonDown_ = false;
    RepaintCell(pressCell_.x(), pressCell_.y());
    // Distances along x and y are added, so 2 right and 2 down is already a drag. A shorter
    // movement counts as a click.
    const bool dragged = (pos - pressPos_).manhattanLength() >= kMoveThreshold;
    if (movingColumn_ >= 0 && dragged && cell.x() >= 0 && cell.x() != movingColumn_) {
      columnMoved_ = true;
      update();
      MoveColumn(movingColumn_, cell.x());
    }
    movingColumn_ = -1;
    sizingColumn_ = -1;
  }
  // columnMoved_ keeps one drag from both moving a column and sorting, and normalCursor_ keeps a
  // release on a sizing edge from sorting.
  if (sortMode_ && !columnMoved_ && normalCursor_ && cell.y() >= 0 && cell.y() < HeaderRows() &&
      OnSortTable)
    OnSortTable(cell.x());
}

void TDataGrid::mouseDoubleClickEvent(QMouseEvent* event) {
  // Qt sends a double click in place of the second press, so the press work is done here; it also
  // sets pressBelowFirstRow_.
  mousePressEvent(event);
  if (pressBelowFirstRow_ && OnDblClick) OnDblClick();
}

void TDataGrid::MoveColumn(int from, int to) {
  const int rows = RowCount();
  auto at = [&](int col, int row) -> std::string& {
    return cells_[static_cast<std::size_t>(col) * rows + row];
  };
  const int step = from < to ? 1 : -1;
  for (int row = 0; row < rows; ++row) {
    // Swapping neighbours shifts the columns in between by one: moving 1 to 3 turns A B C D into A
    // C D B.
    for (int c = from; c != to; c += step) std::swap(at(c, row), at(c + step, row));
  }
  for (int c = from; c != to; c += step) std::swap(colWidths_[c], colWidths_[c + step]);
  columns_.MoveColumn(from, to);
  if (sortColumn_ == from) sortColumn_ = to;
  LayOutColumns();
  update();
}

}  // namespace tw
