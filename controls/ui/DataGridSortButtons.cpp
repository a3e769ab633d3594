// The row of sort buttons that the data grid lays over its titles while
// the owner waits for the user to pick a sort column.
#include <QFontMetrics>

#include "base/ui/Cp1252.h"
#include "base/ui/SortCursor.h"
#include "controls/DataGridCell.h"
#include "controls/ui/DataGrid.h"
#include "controls/ui/SortButton.h"

namespace tw {
namespace {

// Columns from number 100 on get no button: with 120 columns EnsureSortButtons makes 100, and
// SortButton(100) returns null.
constexpr int kMaxSortButtons = 100;

// Tabs turn into spaces before the leading spaces go, so a title that starts with a tab loses it
// too.
QString ButtonCaption(const std::string& headerCell) {
  QString caption = FromCp1252(VisibleCellText(headerCell));
  caption.replace('\t', ' ');
  while (caption.startsWith(' ')) caption.remove(0, 1);
  return caption;
}

QString SortHint(const QString& caption) {
  if (caption.isEmpty()) return QStringLiteral("Sort entries by ???");
  return QStringLiteral("Sort entries by ") + caption.left(1).toLower() + caption.mid(1);
}

}  // namespace

TSortButton* TDataGrid::SortButton(int col) const {
  if (col < 0 || col >= static_cast<int>(sortButtons_.size())) return nullptr;
  return sortButtons_[col];
}

// Buttons are added and removed only at the end, so that a button's place in sortButtons_ stays
// equal to its column.
void TDataGrid::EnsureSortButtons() {
  const int wanted = std::min(colCount_, kMaxSortButtons);
  while (static_cast<int>(sortButtons_.size()) > wanted) {
    delete sortButtons_.back();
    sortButtons_.pop_back();
  }
  while (static_cast<int>(sortButtons_.size()) < wanted) {
    auto* button = new TSortButton(static_cast<int>(sortButtons_.size()), sortPanel_);
    button->OnSortBtnClick = [this](TSortButton*, int col) { SortButtonClicked(col); };
    button->setCursor(SortCursor());
    sortButtons_.push_back(button);
  }
  if (sortMode_ && !themed_) LayOutSortButtons();
}

void TDataGrid::ShowSortButtons(bool value) {
  // Asking for the mode again while it is on goes through and lays the buttons out anew; only a
  // repeated false stops here.
  if (!value && !sortMode_) return;
  sortMode_ = value;
  if (themed_) {
    for (int col = 0; col < colCount_; ++col) RepaintCell(col, 0);
    return;
  }
  sortPanel_->setVisible(value);
  if (value) LayOutSortButtons();
}

// The buttons of the scrolling columns sit in a panel right of the fixed
// columns, so they move with the columns and never cover the fixed ones.
void TDataGrid::LayOutSortButtons() {
  const int twoRows = HeaderRows() >= 2;
  const int panelHeight = (RowHeight(0) + 1) * std::max(HeaderRows(), 1);
  const int fixedRight = sideScroll_.FixedRight();
  sortPanel_->setGeometry(0, -1, width() - 1, panelHeight);
  sortScroller_->setGeometry(fixedRight, 0, std::max(width() - 1 - fixedRight, 0), panelHeight);
  const QFontMetrics metrics(sortPanel_->font());
  for (TSortButton* button : sortButtons_) {
    const int col = button->Column();
    const bool fixed = col < sideScroll_.FixedCount();
    QWidget* holder = fixed ? sortPanel_ : sortScroller_;
    // setParent hides the button, and the setVisible call at the end of the loop shows it again.
    if (button->parentWidget() != holder) button->setParent(holder);
    // Inside the scroller x counts from its own left edge: with fixedRight 60, a column at 100
    // gets 40.
    const int left = fixed ? ColumnX(col) : ColumnX(col) - fixedRight;
    const int buttonWidth = ColWidth(col) + GridLineWidth();
    const int top = twoRows ? RowHeight(0) + 1 : 0;
    const int height = (twoRows ? RowHeight(1) : RowHeight(0)) + 2;
    button->setGeometry(left, top, buttonWidth, height);
    QString caption = ButtonCaption(Cell(col, twoRows ? 1 : 0));
    // The hint takes the whole caption; the button's own text is then cut from its end until it
    // fits beside the glyph.
    button->setToolTip(SortHint(caption));
    const QImage& glyph = GetColumnType(col) == 'S' ? glyphABC_ : glyph123_;
    button->SetGlyph(glyph);
    const int room = buttonWidth - TSortButton::kMargin - glyph.width() - 2;
    while (!caption.isEmpty() && metrics.horizontalAdvance(caption) > room) caption.chop(1);
    button->setText(caption);
    button->setVisible(IsColumnSortable(col));
  }
}

void TDataGrid::SortButtonClicked(int col) {
  // The mode ends before the handler runs, so a handler that turns it on again is not undone here.
  ShowSortButtons(false);
  if (OnSortTable) OnSortTable(col);
}

void TDataGrid::SetSortColumn(int col) {
  RepaintCell(sortColumn_, 0);
  RepaintCell(col, 0);
  sortColumn_ = col;
}

// The mode is switched off under the old flag and on again under the new one, because
// ShowSortButtons acts by themed_. Were the flag set first, going from plain to themed would leave
// sortPanel_ visible.
void TDataGrid::SetThemedHeaders(bool themed) {
  if (themed == themed_) return;
  const bool mode = sortMode_;
  ShowSortButtons(false);
  themed_ = themed;
  if (mode) ShowSortButtons(true);
  update();
}

}  // namespace tw
