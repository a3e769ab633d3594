/*
 * Paints the table of names, codes and dated prices from the model's cell texts, and turns keys,
 * clicks and wheel notches into model calls. The model keeps the cursor and the scroll offsets;
 * the grid keeps pixel sizes and one line editor that it moves over the current cell. FitInto
 * measures the space and tells the model how many rows and columns show, and painting, the editor
 * and the sort buttons then take their places from CellRect. Input goes through TakeTypedText
 * before it moves the cursor, so a refused price stops the move, and Changed then repaints and
 * calls OnChanged.
 */
#include "companies/ui/EnterCompPricesGrid.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPainter>
#include <QWheelEvent>
#include <algorithm>
#include <cmath>

#include "base/KeyFilters.h"
#include "base/ui/Cp1252.h"
#include "base/ui/SortCursor.h"
#include "controls/ui/DataGridGlyphs.h"
#include "controls/ui/SortButton.h"

namespace tw {

namespace {

constexpr int kLine = 1;
const QColor kFixedColor(240, 240, 240);

}  // namespace

TCompPricesGrid::TCompPricesGrid(TCompPricesModel& model, QWidget* parent)
    : QWidget(parent), model_(model), editor_(new QLineEdit(this)), nameWidth_(NameWidth()) {
  setFocusPolicy(Qt::StrongFocus);
  setAttribute(Qt::WA_OpaquePaintEvent);
  editor_->hide();
  editor_->setFrame(false);
  // The filter sees the editor's keys before the editor does, so cursor keys can leave the cell
  // and unusable characters can be dropped.
  editor_->installEventFilter(this);
  // DateWidth reads this flag, so it has to match the font before the first layout.
  model_.BoldFont = font().bold();
  const QImage glyph = DefaultSortGlyph(QStringLiteral("ABC"));
  for (int col = 0; col < 2; ++col) {
    auto* button = new TSortButton(col, this);
    button->SetGlyph(glyph);
    button->setText(FromCp1252(model_.GridCell(col, 0)));
    button->setToolTip(QStringLiteral("Sort entries by ") + button->text().toLower());
    button->setCursor(SortCursor());
    button->hide();
    button->OnSortBtnClick = [this](TSortButton*, int column) {
      if (OnHeaderSort) OnHeaderSort(column == 0 ? 'A' : 'C');
    };
    sortButtons_[col] = button;
  }
}

void TCompPricesGrid::SetSortMode(bool on) {
  sortMode_ = on;
  // Placed before they are shown: FitInto moves the buttons only while the mode is on, so their
  // old places may be out of date.
  if (on) LayOutSortButtons();
  for (TSortButton* button : sortButtons_) button->setVisible(on);
}

void TCompPricesGrid::LayOutSortButtons() {
  for (int col = 0; col < 2; ++col) sortButtons_[col]->setGeometry(CellRect(col, 0));
}

void TCompPricesGrid::changeEvent(QEvent* event) {
  QWidget::changeEvent(event);
  if (event->type() != QEvent::FontChange) return;
  // The date columns widen with a bold font.
  model_.BoldFont = font().bold();
  if (model_.Hooks.LayOut) model_.Hooks.LayOut();
}

int TCompPricesGrid::RowHeight() const { return fontMetrics().height() + 4; }
// Room for 24 average letters. The division comes first and rounds down: a sample 61 pixels wide
// gives 7 a letter, so 7 * 24 + 5 = 173.
int TCompPricesGrid::NameWidth() const {
  return fontMetrics().horizontalAdvance(QStringLiteral("WaaaWaaa")) / 8 * 24 + 5;
}
int TCompPricesGrid::CodeWidth() const {
  return fontMetrics().horizontalAdvance(QStringLiteral("ABCD1234"));
}
int TCompPricesGrid::DateWidth() const {
  const double f = model_.BoldFont ? 8.0 / 7.0 : 1.0;
  // 76 pixels at 96 dpi, scaled by font and screen: bold gives 76 * 8 / 7, rounded to 87, and a
  // plain font at 120 dpi gives 95.
  return static_cast<int>(std::lround(76 * f * model_.ScreenDpi / 96.0));
}

QSize TCompPricesGrid::FitInto(QSize space) {
  // Set before anything is measured, since DateWidth scales by it.
  model_.ScreenDpi = logicalDpiX();
  // A space too narrow for whole names cuts them (down to a code's width)
  // and keeps a date column beside them: the others scroll into it.
  const int nameRoom = space.width() - CodeWidth() - DateWidth() - 4 * kLine;
  nameWidth_ = std::clamp(nameRoom, CodeWidth(), NameWidth());
  const int fixed = nameWidth_ + CodeWidth() + 2 * kLine;
  // With names 173, codes 60 and dates 76 wide, a space of 600 leaves 600 - 235 = 365, and 365 /
  // 77 gives 4 date columns. The minimum of one column holds even where it doesn't fit, so the
  // size returned can exceed the space.
  const int columns = std::max((space.width() - fixed) / (DateWidth() + kLine), 1);
  const int shownColumns = std::min(columns, model_.ColumnCount());
  const int header = RowHeight() + 2;
  const int rows = std::max((space.height() - header - kLine) / (RowHeight() + kLine), 2);
  // Two rows stand even for one name or none, the same minimum that Fewest reports.
  const int shownRows = std::min(rows, std::max(model_.NameCount(), 2));
  model_.SetVisible(shownRows, shownColumns);
  if (sortMode_) LayOutSortButtons();
  return SizeFor(nameWidth_, shownColumns, shownRows);
}

QSize TCompPricesGrid::Fewest() const { return SizeFor(CodeWidth(), 1, 2); }

// Adds up the same cells and lines that CellRect steps over, plus the closing line at the right
// and bottom. A change to the spacing in one needs the same change in the other.
QSize TCompPricesGrid::SizeFor(int nameWidth, int columns, int rows) const {
  const int header = RowHeight() + 2;
  return {nameWidth + CodeWidth() + 2 * kLine + columns * (DateWidth() + kLine) + kLine,
          header + kLine + rows * (RowHeight() + kLine) + kLine};
}

// Takes positions on screen, not model rows and columns: column 0 is the name, 1 the code, 2 the
// first visible date, and row 0 the header, which is 2 pixels taller. With a row height of 20, row
// 1 starts at 1 + 22 + 1 = 24 and row 2 at 45.
QRect TCompPricesGrid::CellRect(int gridCol, int gridRow) const {
  int x = kLine;
  if (gridCol >= 1) x += nameWidth_ + kLine;
  if (gridCol >= 2) x += CodeWidth() + kLine + (gridCol - 2) * (DateWidth() + kLine);
  const int width = gridCol == 0 ? nameWidth_ : gridCol == 1 ? CodeWidth() : DateWidth();
  const int header = RowHeight() + 2;
  const int y =
      gridRow == 0 ? kLine : kLine + header + kLine + (gridRow - 1) * (RowHeight() + kLine);
  return {x, y, width, gridRow == 0 ? header : RowHeight()};
}

// QRect::right() is the last pixel inside the cell, so the bound takes in the line to the right of
// it too. Past the last visible column the result is -1, which callers must check.
int TCompPricesGrid::GridColAt(int x) const {
  for (int col = 0; col < 2 + model_.VisibleColumns(); ++col)
    if (x < CellRect(col, 0).right() + kLine + 1) return col;
  return -1;
}

void TCompPricesGrid::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  // The widget is marked as painting itself opaquely, so Qt clears nothing and the space outside
  // the cells must be filled here.
  painter.fillRect(rect(), palette().color(QPalette::Window));
  // lastCol is the first grid column without a date, lastRow the last row with a name; cells
  // beyond them are drawn blank. With 10 dates, an offset of 7 and 5 visible columns, lastCol is 2
  // + 3 = 5, so columns 5 and 6 stay blank.
  const int lastCol =
      2 + std::min(model_.VisibleColumns(), model_.ColumnCount() - model_.ColumnOffset());
  const int lastRow =
      std::min(model_.VisibleRows(), std::max(model_.NameCount() - model_.TopOffset(), 0));
  for (int row = 0; row <= model_.VisibleRows(); ++row) {
    for (int col = 0; col < 2 + model_.VisibleColumns(); ++col) {
      const QRect cell = CellRect(col, row);
      const bool fixed = row == 0 || col < 2;
      // Model columns count from 1 and the first visible one stands at grid column 2, hence the +
      // 1. Model row 0 is the header, which doesn't scroll, so it skips the offset.
      const bool current = row == (model_.Row() == 0 ? 0 : model_.Row() - model_.TopOffset()) &&
                           col == model_.Column() - model_.ColumnOffset() + 1 && col >= 2;
      QColor fill = fixed ? kFixedColor : palette().color(QPalette::Base);
      if (current) fill = palette().color(QPalette::Highlight);
      if (col >= lastCol || row > lastRow) fill = palette().color(QPalette::Window);
      painter.fillRect(cell, fill);
      painter.setPen(palette().color(QPalette::Mid));
      // drawRect reaches one pixel beyond the rectangle's right and bottom, so this frame falls on
      // the lines around the cell and is shared with its neighbours.
      painter.drawRect(cell.adjusted(-1, -1, 0, 0));
      if (col >= lastCol || row > lastRow) continue;
      painter.setPen(current ? palette().color(QPalette::HighlightedText)
                             : palette().color(QPalette::Text));
      // Dates and prices keep their right edge when the padding is wider than
      // the font.
      const Qt::Alignment align = col >= 2 ? Qt::AlignRight : Qt::AlignLeft;
      painter.drawText(cell.adjusted(2, 0, -2, 0), Qt::AlignVCenter | align,
                       FromCp1252(model_.GridCell(col, row)));
      if (row == 0 && col == model_.SortColumn())
        PaintSortArrow(painter, cell, false, 9, palette().color(QPalette::Dark));
    }
  }
}

// The editor's visibility is the whole editing state. It is also false while a parent is hidden,
// so a typed text has to be taken before the window is hidden.
bool TCompPricesGrid::Editing() const { return editor_->isVisible(); }

void TCompPricesGrid::OpenEditor(const QString& start) {
  PlaceEditor(start);
  editor_->setFocus();
}

// Leaves the focus alone, which KeepRefused relies on. The cell's own text is noted without its
// padding, whatever text the editor starts with.
void TCompPricesGrid::PlaceEditor(const QString& start) {
  const int gridRow = model_.Row() == 0 ? 0 : model_.Row() - model_.TopOffset();
  const int gridCol = model_.Column() - model_.ColumnOffset() + 1;
  enteredText_ = FromCp1252(model_.Row() == 0 ? model_.HeaderText(model_.Column())
                                              : model_.PriceCell(model_.Row(), model_.Column()))
                     .trimmed();
  editor_->setGeometry(CellRect(gridCol, gridRow));
  editor_->setText(start);
  editor_->show();
}

bool TCompPricesGrid::TakeTypedText() {
  if (!Editing()) return true;
  const QString typed = editor_->text();
  // Hidden before the commit, so a call that comes back here while the model shows a message finds
  // no editor open and doesn't commit twice.
  editor_->hide();
  setFocus();
  const bool taken = model_.Commit(ToCp1252(typed));
  if (!taken) KeepRefused(typed);
  Changed();
  return taken;
}

// The refusal's message has had the keyboard. It comes back to the editor
// once what led here is done (a click in another window would take it away
// again, and be refused again), so that the next keys type the price anew.
void TCompPricesGrid::KeepRefused(const QString& typed) {
  PlaceEditor(typed);
  editor_->selectAll();
  // The editor is the context object, so the queued call is dropped if it is destroyed first. The
  // editor may also have been closed by then, hence the visibility test.
  QMetaObject::invokeMethod(
      editor_,
      [this] {
        if (editor_->isVisible()) editor_->setFocus();
      },
      Qt::QueuedConnection);
}

void TCompPricesGrid::CancelEditing() {
  editor_->hide();
  setFocus();
  if (model_.NewDateMode()) model_.LeaveNewDateMode();
  Changed();
}

void TCompPricesGrid::Refill() { update(); }

void TCompPricesGrid::Changed() {
  update();
  if (OnChanged) OnChanged();
}

void TCompPricesGrid::Press(TCompPricesModel::TKey key, bool ctrl) {
  // A refused text ends the key press here, with the cursor still on its cell.
  if (!TakeTypedText()) return;
  const bool chain = model_.Press(key, ctrl);
  Changed();
  // Called last, after OnChanged has reported the cursor's place.
  if (chain && OnChainDue) OnChainDue();
}

bool TCompPricesGrid::eventFilter(QObject* watched, QEvent* event) {
  // The mark is a bare pointer to an event that soon dies; clearing it keeps a later event at the
  // same address from being taken for it.
  if (watched == editor_ && event->type() == QEvent::KeyRelease) editorsKey_ = nullptr;
  if (watched != editor_ || event->type() != QEvent::KeyPress)
    return QWidget::eventFilter(watched, event);
  auto* key = static_cast<QKeyEvent*>(event);
  model_.Interactive = true;
  switch (key->key()) {
    case Qt::Key_Escape:
      editor_->setText(enteredText_);
      CancelEditing();
      return true;
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
    case Qt::Key_Tab:
      // These keys move the cursor, so the grid handles them and Press commits the text. Left,
      // Right, Home and End aren't listed and go to the editor, for its caret.
      keyPressEvent(key);
      return true;
    default:
      break;
  }
  const QString typed = key->text();
  // On price rows a printable character must pass IsFractionKey given the text so far. The
  // header's date is not filtered, and Backspace passes because its text isn't printable.
  if (model_.Row() > 0 && typed.size() == 1 && typed[0].isPrint() &&
      !IsFractionKey(typed[0].toLatin1(), ToCp1252(editor_->text())))
    return true;
  editorsKey_ = key;
  return false;
}

void TCompPricesGrid::keyPressEvent(QKeyEvent* event) {
  model_.Interactive = true;
  const bool ctrl = event->modifiers().testFlag(Qt::ControlModifier);
  switch (event->key()) {
    case Qt::Key_Up:
      return Press(TCompPricesModel::kUp, ctrl);
    case Qt::Key_Down:
      return Press(TCompPricesModel::kDown, ctrl);
    case Qt::Key_PageUp:
      return Press(TCompPricesModel::kPageUp, ctrl);
    case Qt::Key_PageDown:
      return Press(TCompPricesModel::kPageDown, ctrl);
    case Qt::Key_Home:
      return Press(TCompPricesModel::kHome, ctrl);
    case Qt::Key_End:
      return Press(TCompPricesModel::kEnd, ctrl);
    case Qt::Key_Left:
      return Press(TCompPricesModel::kLeft, false);
    case Qt::Key_Right:
    case Qt::Key_Tab:
      return Press(TCompPricesModel::kRight, false);
    case Qt::Key_Return:
    case Qt::Key_Enter:
      return Press(TCompPricesModel::kEnter, false);
    case Qt::Key_F2:
      // F2 opens the cell; one open already keeps what is being typed.
      if (Editing()) return;
      // F2 starts from the cell's present text, while typing a character below starts with that
      // character alone and so replaces the cell.
      OpenEditor(FromCp1252(model_.Row() == 0 ? model_.HeaderText(model_.Column())
                                              : model_.PriceCell(model_.Row(), model_.Column()))
                     .trimmed());
      return;
    default:
      break;
  }
  const QString typed = event->text();
  if (Editing()) {
    HandToEditor(event);
    return;
  }
  if (typed.size() == 1 && typed[0].isPrint() && !ctrl) {
    if (model_.Row() > 0 && !IsFractionKey(typed[0].toLatin1(), {})) return;
    OpenEditor(typed);
    return;
  }
  QWidget::keyPressEvent(event);
}

// A key that reached the grid while its editor is open belongs there, and
// goes to it once: a key the editor leaves (Shift, a function key) comes
// up here and goes on to the window, as every key the editor leaves.
void TCompPricesGrid::HandToEditor(QKeyEvent* event) {
  // The same event coming back means the editor has ignored it; sending it down again would loop.
  if (event == editorsKey_) {
    editorsKey_ = nullptr;
    QWidget::keyPressEvent(event);
    return;
  }
  QCoreApplication::sendEvent(editor_, event);
  editorsKey_ = nullptr;
  // The editor's parents, this grid first, have had it already.
  event->accept();
}

void TCompPricesGrid::mousePressEvent(QMouseEvent* event) {
  const QPoint at = event->position().toPoint();
  const int col = GridColAt(at.x());
  const int header = RowHeight() + 2 + kLine;
  const int gridRow = at.y() < header ? 0 : (at.y() - header) / (RowHeight() + kLine) + 1;
  if (!TakeTypedText()) return;
  if (gridRow == 0 && col >= 0 && col < 2) {
    // A click on the Name or Code header goes back to the first names. Clicks on names and codes
    // below it only commit the typed text.
    model_.ScrollNamesTo(0);
  } else if (col >= 2) {
    // The reverse of the mapping in paintEvent: with offsets 5 and 3, grid row 1 and column 2
    // select row 6 and column 4.
    model_.Select(gridRow == 0 ? 0 : model_.TopOffset() + gridRow, model_.ColumnOffset() + col - 1);
  }
  Changed();
}

// A notch moves the cursor a row, or with Shift the names a row without
// it; a touchpad's small deltas add up to notches.
void TCompPricesGrid::wheelEvent(QWheelEvent* event) {
  const bool shift = event->modifiers().testFlag(Qt::ShiftModifier);
  const TWheelMove move = wheel_.Take(*event, QPoint(RowHeight(), RowHeight()));
  const int down = shift ? move.right : move.down;
  event->accept();
  // A delta short of a full notch returns before the commit, so a light touch doesn't close the
  // editor.
  if (down == 0 || !TakeTypedText()) return;
  // Press's result is dropped here, so wheeling down on the last name doesn't call OnChainDue as a
  // key does.
  if (shift)
    model_.ScrollNamesTo(model_.TopOffset() + down);
  else
    for (int n = 0; n < std::abs(down); ++n)
      model_.Press(down > 0 ? TCompPricesModel::kDown : TCompPricesModel::kUp, false);
  Changed();
}

}  // namespace tw
