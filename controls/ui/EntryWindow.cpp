/*
 * Shows the entries of a model in a grid, with a title, a tool bar, a scroll bar and a pop-up menu
 * around it. The constructor ties the frame, the model's hooks and the grid's events together.
 * User actions mostly go straight to the model, and UpdateCommands then copies the model's States
 * into states_, which the buttons and menu items read. The model writes its visible rows through
 * rows_ whenever the grid wants cells. Resizing drives the layout. active_ limits status and focus
 * changes to the window in front, and closing_ stops layout and deactivation work once the frame
 * closes.
 */
#include "controls/ui/EntryWindow.h"

#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QToolBar>
#include <QToolButton>
#include <algorithm>

#include "base/Globals.h"
#include "base/WindowCaption.h"
#include "base/ui/Cp1252.h"
#include "base/ui/DialogFonts.h"
#include "base/ui/SortCursor.h"
#include "controls/ui/CoverPanel.h"
#include "controls/ui/DataGrid.h"
#include "controls/ui/DataGridRows.h"
#include "controls/ui/GridFit.h"
#include "controls/ui/GridScrollBar.h"
#include "controls/ui/MdiChildFrame.h"
#include "controls/ui/TitleLabel.h"
#include "controls/ui/WindowCommands.h"
#include "services/GenSwitch.h"

namespace tw {
namespace {

// The body rows a window shows at its working size.
constexpr int kRowsShown = 12;

// Indexed by TButton, so the order must follow that enum. Button finds a tool button by the same
// text.
constexpr const char* kCaptions[] = {"Add", "Edit", "Delete", "Copy", "Sort",
                                     "Up",  "Down", "Report", "Chart"};

}  // namespace

// The window owns the model through owned_, and model_ refers to the same object, so the pointer
// must not be null.
TEntryWindow::TEntryWindow(std::unique_ptr<TEntryWindowModel> model, int tag, int helpContext,
                           const std::string& title, std::vector<TButton> buttons, QWidget* parent)
    : QWidget(parent),
      frame_(new TMdiChildFrame(*this, tag)),
      owned_(std::move(model)),
      model_(*owned_),
      helpContext_(helpContext),
      title_(title),
      label_(new TTitleLabel(*this)),
      buttonPanel_(new QWidget(this)),
      toolBar_(new QToolBar(buttonPanel_)),
      grid_(new TDataGrid(this)),
      scrollBar_(new TGridScrollBar(*grid_, this)),
      cover_(new TCoverPanel(*this)),
      popup_(new QMenu(this)),
      commands_(new TWindowCommands(*this)),
      rows_(std::make_unique<TDataGridRows>(*grid_)) {
  frame_->OnActivated = [this] { Activated(); };
  frame_->OnDeactivated = [this] { Deactivated(); };
  // closing_ is set before the model closes, so that a resize or deactivation that comes during or
  // after it leaves the model alone.
  frame_->OnClose = [this] {
    closing_ = true;
    model_.Close();
    return true;
  };
  SetSystemDialogFont(this);
  grid_->SetCellEditing(false);
  grid_->installEventFilter(this);

  model_.SetRows(rows_.get());
  model_.Hooks.FileModified = [](int kind) { GenSwitch().FileModified(kind); };
  model_.Hooks.UpdateCaption = [this] { UpdateCaption(); };
  model_.Hooks.UpdateCommands = [this] { UpdateCommands(); };
  // A window in the background may change too, but must not write over the status of the active
  // one.
  model_.Hooks.ShowStatus = [this] {
    if (active_) model_.ShowStatus();
  };
  // Whoever makes the window for a controller binds RefreshKind, which
  // refreshes every window of the kind; without one the window refreshes
  // itself.
  model_.Hooks.RefreshWindow = [this] { RefreshFromDocument(); };

  grid_->OnLoadCells = [this] {
    model_.FillVisibleRows();
    scrollBar_->SyncToGrid();
  };
  grid_->OnNewlySelectedCell = [this] { RowChanged(); };
  grid_->OnDblClick = [this] { model_.OpenRow(); };
  grid_->OnSortTable = [this](int col) { model_.HeaderSort(col); };

  BuildToolBar(buttons);
  // BuildPopup sets kindMenusBefore_ and deleteItem_. UpdateCommands writes to deleteItem_, so it
  // must not run before this.
  BuildPopup();
  DefineColumns();
  SetLabel(title_);
}

TEntryWindow::~TEntryWindow() {
  // Only the active window's status can be on the bar, so a background window leaves the bar as it
  // is.
  if (active_) GenSwitch().ClearStatusBar();
}

void TEntryWindow::SetLabel(const std::string& text) { label_->SetTitle(FromCp1252(text)); }

// Registers a callback only when the window has its button: owner Trades with a Copy button gives
// the point Trades.OnCopy.
void TEntryWindow::RegisterPoints(TWiring& wiring, const std::string& owner) {
  if (Button(btCopy)) wiring.Replace(owner + ".OnCopy", OnCopy);
  if (Button(btReport)) wiring.Replace(owner + ".OnReport", OnReport);
  if (Button(btChart)) wiring.Replace(owner + ".OnChart", OnChart);
}

QToolButton* TEntryWindow::Button(TButton button) const {
  return commands_->Button(QString::fromLatin1(kCaptions[button]));
}

// Enabled and Checked are functions that look at states_, the model or the callback when called. A
// row made in the constructor therefore still follows a callback that is bound later.
TWindowCommand TEntryWindow::ButtonRow(TButton button) {
  const QString caption = QString::fromLatin1(kCaptions[button]);
  switch (button) {
    case btAdd:
      return {.Caption = caption, .Hint = "Add new entry", .Call = [this] { model_.Add(); }};
    case btEdit:
      return {.Caption = caption,
              .Hint = "Edit existing entry",
              .Call = [this] { model_.Edit(); },
              .Enabled = [this] { return states_.Edit; }};
    case btDelete:
      return {.Caption = caption,
              .Hint = "Delete existing entry",
              .Call = [this] { model_.Delete(); },
              .Enabled = [this] { return states_.Edit; }};
    case btCopy:
      return {.Caption = caption,
              .Hint = "Copy from another file",
              .Call = CallIfBound(OnCopy),
              .Enabled = [this] { return bool(OnCopy); }};
    case btSort:
      // A switch: its toggles set the sort mode.
      return {.Caption = caption,
              .Hint = "Sort entries [click here, then column heading]",
              .Enabled = [this] { return states_.Sort; },
              .Checkable = true,
              .Checked = [this] { return model_.SortMode(); }};
    case btUp:
      return {.Caption = caption,
              .Hint = "Move highlighted entry up one",
              .Call = [this] { model_.Raise(); },
              .Enabled = [this] { return states_.Up; }};
    case btDown:
      return {.Caption = caption,
              .Hint = "Move highlighted entry down one",
              .Call = [this] { model_.Lower(); },
              .Enabled = [this] { return states_.Down; }};
    case btReport:
      return {.Caption = caption,
              .Hint = "Report of all entries",
              .Call = CallIfBound(OnReport, true),
              .Enabled = [this] { return bool(OnReport); }};
    case btChart:
      // A chart needs both a bound callback and an entry to work on, for which it shares the state
      // of Edit and Delete.
      return {.Caption = caption,
              .Hint = "Plot chart for highlighted security",
              .Call = CallIfBound(OnChart),
              .Enabled = [this] { return OnChart && states_.Edit; }};
  }
  return {};
}

void TEntryWindow::BuildToolBar(const std::vector<TButton>& buttons) {
  for (TButton button : buttons) {
    QToolButton* b = commands_->AddButton(*toolBar_, ButtonRow(button));
    if (button == btSort)
      connect(b, &QToolButton::toggled, this, &TEntryWindow::SetSortModeFromButton);
  }
  FitToolBarPanel(*toolBar_, *buttonPanel_, QSize(2, 2));
}

QToolButton* TEntryWindow::AddToolButton(const QString& text, const QString& hint,
                                         std::function<void()> run) {
  QToolButton* b =
      commands_->AddButton(*toolBar_, {.Caption = text, .Hint = hint, .Call = std::move(run)});
  // The panel is fitted again to the longer bar, but it is centred over the grid only at the next
  // LayOut.
  FitToolBarPanel(*toolBar_, *buttonPanel_, QSize(2, 2));
  return b;
}

QAction* TEntryWindow::AddPopupItem(const QString& text, const QString& shortcut,
                                    std::function<void()> run) {
  return AddPopupRow({.Caption = text, .Shortcut = shortcut, .Call = std::move(run)});
}

QAction* TEntryWindow::AddPopupRow(TWindowCommand row) {
  return commands_->AddItem(*popup_, std::move(row), kindMenusBefore_);
}

void TEntryWindow::AddPopupSeparator() { popup_->insertSeparator(kindMenusBefore_); }

void TEntryWindow::BuildPopup() {
  // This separator is made first because it is the anchor: the rows and separators added through
  // the helpers go in before it, in the order of the calls, and so do those that are added after
  // construction.
  kindMenusBefore_ = popup_->addSeparator();
  const auto editing = [this] { return states_.Edit; };
  AddPopupItem("&Add...", "Ctrl+Ins", [this] { model_.Add(); });
  if (model_.Edits())
    AddPopupRow({.Caption = "&Edit...",
                 .Shortcut = "F3",
                 .Call = [this] { model_.Edit(); },
                 .Enabled = editing});
  deleteItem_ = AddPopupRow({.Caption = "&Delete...",
                             .Shortcut = "Ctrl+Del",
                             .Call = [this] { model_.Delete(); },
                             .Enabled = editing});
  AddPopupRow({.Caption = "Con&firm before deleting",
               .Call =
                   [this] {
                     // UpdateCommands is needed here to change the text of the Delete item along
                     // with the setting.
                     model_.ConfirmDelete = !model_.ConfirmDelete;
                     UpdateCommands();
                   },
               .Checkable = true,
               .Checked = [this] { return model_.ConfirmDelete; }});
  AddPopupSeparator();
  // A row is checked while its letter is the model's sort letter, so letters must differ between
  // columns. M is taken by the manual order.
  const auto sortRow = [this](const QString& caption, char letter) {
    return TWindowCommand{.Caption = caption,
                          .Call = [this, letter] { model_.SortBy(letter); },
                          .Checkable = true,
                          .Checked = [this, letter] { return model_.SortLetter() == letter; }};
  };
  for (const TEntryColumn& column : model_.Columns()) {
    if (!column.SortLetter) continue;
    // A column may have only a lower title line: an empty Title with Title2 Date gives the item
    // Sort by &date.
    const std::string name = column.Title.empty() ? column.Title2 : column.Title;
    AddPopupRow(sortRow("Sort by &" + FromCp1252(name).toLower(), column.SortLetter));
  }
  AddPopupRow(sortRow("Sort &manually", 'M'));
  AddPopupRow({.Caption = "&Raise entry",
               .Shortcut = "Alt+F7",
               .Call = [this] { model_.Raise(); },
               .Enabled = [this] { return states_.Up; }});
  AddPopupRow({.Caption = "&Lower entry",
               .Shortcut = "Alt+F8",
               .Call = [this] { model_.Lower(); },
               .Enabled = [this] { return states_.Down; }});
  // The file items of the window's kind follow.
  popup_->addSeparator();
}

void TEntryWindow::SetKindMenus(QMenu* entries, QMenu* reports) {
  InsertKindMenus(*popup_, kindMenusBefore_, entries, reports);
}

// One column with a second title line gives the whole grid two header rows. Both lines then travel
// in one string with a backspace character between them, also for columns where one of them is
// empty. Aligns is rebuilt in step, so that its index stays the column number.
void TEntryWindow::DefineColumns() {
  const std::vector<TEntryColumn> columns = model_.Columns();
  const bool twoLines = std::any_of(columns.begin(), columns.end(),
                                    [](const TEntryColumn& c) { return !c.Title2.empty(); });
  grid_->SetHeaderRows(twoLines ? 2 : 1);
  grid_->SetColCount(static_cast<int>(columns.size()));
  rows_->Aligns.clear();
  for (int col = 0; col < static_cast<int>(columns.size()); ++col) {
    const TEntryColumn& c = columns[col];
    const std::string title = twoLines ? c.Title + '\b' + c.Title2 : c.Title;
    grid_->AddStringColumn(col, c.Chars, c.Align, title);
    rows_->Aligns.push_back(c.Align);
    if (c.SortLetter)
      grid_->SetColumnSortable(col);
    else
      grid_->SetColumnUnsortable(col);
  }
}

// This height also serves as the width of the scroll bar, so both grow with the grid's font.
int TEntryWindow::RowHeight() const { return QFontMetrics(grid_->font()).height() + 4; }

// LayOut puts the button panel 6 pixels below the label; the other 6 of the 12 remain between
// panel and grid.
int TEntryWindow::GridTop() const {
  return label_->y() + label_->height() + buttonPanel_->height() + 12;
}

// With a row height of 18, a grid line of 1 and one header row, a step is 19, the header takes 21
// and the twelve rows 228. With the line and 7 more pixels that makes 257 below GridTop.
QSize TEntryWindow::sizeHint() const {
  const int step = RowHeight() + grid_->GridLineWidth();
  const int headers = grid_->HeaderRows() * (step + 2);
  return {grid_->sizeHint().width() + RowHeight(),
          GridTop() + headers + kRowsShown * step + grid_->GridLineWidth() + 7};
}

void TEntryWindow::SetGridRows(int height, bool toBlankRow) {
  const int rowHeight = RowHeight();
  const int headerHeight = rowHeight + 2;
  const int headerRows = grid_->HeaderRows();
  // The header height counts the lines between header rows but not the one after the last: two
  // rows of 20 give 2 * 21 - 1 = 41.
  const int rows =
      TEntryWindowModel::GridRowsFor(height, rowHeight, headerRows * (headerHeight + 1) - 1,
                                     grid_->GridLineWidth(), headerRows, model_.Capacity());
  // The header rows get their own height after the default height and the row count are set, so
  // that it is the one that stands. The model is laid out for the new row count before it fills
  // the rows.
  grid_->SetDefaultRowHeight(rowHeight);
  grid_->SetRowCount(rows);
  for (int row = 0; row < headerRows; ++row) grid_->SetRowHeight(row, headerHeight);
  model_.LayOut(toBlankRow);
  model_.FillVisibleRows();
  scrollBar_->SyncToGrid();
}

void TEntryWindow::LayOut(bool toBlankRow) {
  // A window may show a column only while it is wide enough.
  if (grid_->ColCount() != static_cast<int>(model_.Columns().size())) DefineColumns();
  UpdateCaption();
  const int barWidth = RowHeight();
  const int gridTop = GridTop();
  // FitGrid calls SetGridRows back with the height for the rows, so the grid has its rows before
  // it is placed below.
  const TGridFit fit = FitGrid(*grid_, *scrollBar_, barWidth, {width(), height() - gridTop},
                               [&](int rowsHeight) { SetGridRows(rowsHeight, toBlankRow); });
  // Grid and bar are centred as one: in a width of 600, a grid of 480 and a bar of 18 start at 51.
  // When they are wider than the window they start at 0, so the left columns stay in view.
  const int left = std::max((width() - fit.Width - fit.BarWidth) / 2, 0);
  grid_->move(left, gridTop);
  scrollBar_->setGeometry(left + fit.Width, gridTop, barWidth, fit.RowsHeight);
  // The panel is centred over the grid without its bar: 300 wide in the same case, it starts at 51
  // + 90 = 141.
  const int panelLeft = std::max(left + (fit.Width - buttonPanel_->width()) / 2, 0);
  buttonPanel_->move(panelLeft, label_->y() + label_->height() + 6);
  setMinimumSize(fit.Fewest.width(), gridTop + fit.Fewest.height());
  cover_->KeepOnTop();
  laidOut_ = true;
}

void TEntryWindow::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  if (closing_ || GenSwitch().Closing) return;
  // Only the first layout asks for the blank row; a later resize passes false.
  LayOut(!laidOut_);
}

void TEntryWindow::HideContents() { cover_->Cover(); }

// The cover goes first, so that the grid is uncovered when it gets the focus.
void TEntryWindow::ShowContents() {
  cover_->hide();
  UpdateCommands();
  grid_->setFocus();
}

void TEntryWindow::RefreshFromDocument() {
  label_->RenewFont();
  model_.RefreshFromDocument(ReloadAll);
  scrollBar_->SyncToGrid();
  // A refresh can reach a window in the background, which must not take the focus from the active
  // one.
  if (active_) grid_->setFocus();
}

void TEntryWindow::UpdateCaption() { frame_->SetCaption(WindowCaption(model_.Kind, title_)); }

void TEntryWindow::UpdateCommands() {
  // states_ has to be renewed before Refresh, since the Enabled functions of the commands read it.
  states_ = model_.States();
  commands_->Refresh();
  // Without the confirmation the item deletes at once, so it promises no
  // dialog.
  deleteItem_->setText(model_.ConfirmDelete ? "&Delete..." : "&Delete");
  grid_->setCursor(model_.SortMode() ? SortCursor() : QCursor());
  scrollBar_->SyncToGrid();
}

// toggled comes with every change of the button's checked state, whether by a click or by code, so
// this may run for a mode the model already has.
void TEntryWindow::SetSortModeFromButton(bool on) {
  model_.SetSortMode(on);
  UpdateCommands();
}

// Whether an entry can be edited, raised or lowered may depend on the row, so the commands are
// renewed with each move.
void TEntryWindow::RowChanged() {
  UpdateCommands();
  if (active_) model_.ShowStatus();
}

void TEntryWindow::Activated() {
  active_ = true;
  GenSwitch().SetReportHelpKind(model_.Kind);
  // The bar is cleared before the model writes its status, so that nothing of the previous window
  // remains.
  GenSwitch().ClearStatusBar();
  model_.ShowStatus();
  grid_->SetSortColumn(model_.SortColumn());
  UpdateCommands();
}

// active_ goes off first, which keeps the ShowStatus hook silent while the model deactivates. A
// closing window stops there, as its model has already been closed.
void TEntryWindow::Deactivated() {
  active_ = false;
  if (closing_) return;
  model_.Deactivate();
  UpdateCommands();
}

// A right click ends the sort mode, and the commands are renewed before the menu opens, so its
// items show the present state.
void TEntryWindow::contextMenuEvent(QContextMenuEvent* event) {
  model_.SetSortMode(false);
  UpdateCommands();
  popup_->exec(event->globalPos());
}

// A mouse press ends the sort mode and still goes on to the grid. A key press ends it too, but
// Return, Enter and Space open the row and are used up here, so the grid does not see them.
bool TEntryWindow::eventFilter(QObject* watched, QEvent* event) {
  if (watched == grid_ && event->type() == QEvent::MouseButtonPress) {
    model_.SetSortMode(false);
    GridPressed();
    UpdateCommands();
  }
  if (watched == grid_ && event->type() == QEvent::KeyPress) {
    // Testing the mode first saves a refresh of all commands at each key.
    if (model_.SortMode()) {
      model_.SetSortMode(false);
      UpdateCommands();
    }
    const int key = static_cast<QKeyEvent*>(event)->key();
    if (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space) {
      model_.OpenRow();
      return true;
    }
  }
  return QWidget::eventFilter(watched, event);
}

}  // namespace tw
