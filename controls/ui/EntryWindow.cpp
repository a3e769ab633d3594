#include "controls/ui/EntryWindow.h"

#include <QCloseEvent>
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
#include "controls/ui/GridScrollBar.h"
#include "controls/ui/MdiChildFrame.h"
#include "controls/ui/TitleLabel.h"
#include "services/GenSwitch.h"

namespace tw {
namespace {

struct TButtonText {
  const char* caption;
  const char* hint;
};

constexpr TButtonText kButtons[] = {
    {"Add", "Add new entry"},
    {"Edit", "Edit existing entry"},
    {"Delete", "Delete existing entry"},
    {"Copy", "Copy from another file"},
    {"Sort", "Sort entries [click here, then column heading]"},
    {"Up", "Move highlighted entry up one"},
    {"Down", "Move highlighted entry down one"},
    {"Report", "Report of all entries"},
    {"Chart", "Plot chart for highlighted security"},
};

}  // namespace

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
      rows_(std::make_unique<TDataGridRows>(*grid_)) {
  frame_->OnActivated = [this] { Activated(); };
  frame_->OnDeactivated = [this] { Deactivated(); };
  SetSystemDialogFont(this);
  grid_->SetCellEditing(false);
  grid_->installEventFilter(this);

  model_.SetRows(rows_.get());
  model_.Hooks.FileModified = [](int kind) { GenSwitch().FileModified(kind); };
  model_.Hooks.UpdateCaption = [this] { UpdateCaption(); };
  model_.Hooks.UpdateCommands = [this] { UpdateCommands(); };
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
  BuildPopup();
  DefineColumns();
  SetLabel(title_);
}

TEntryWindow::~TEntryWindow() {
  if (active_) GenSwitch().ClearStatusBar();
}

void TEntryWindow::SetLabel(const std::string& text) { label_->SetTitle(FromCp1252(text)); }

void TEntryWindow::RegisterPoints(TWiring& wiring, const std::string& owner) {
  if (Button(btCopy)) wiring.Replace(owner + ".OnCopy", OnCopy);
  if (Button(btReport)) wiring.Replace(owner + ".OnReport", OnReport);
  if (Button(btChart)) wiring.Replace(owner + ".OnChart", OnChart);
}

QToolButton* TEntryWindow::Button(TButton button) const {
  for (QToolButton* b : buttons_)
    if (b->property("twButton").toInt() == button) return b;
  return nullptr;
}

QToolButton* TEntryWindow::MakeButton(const QString& text, const QString& hint) {
  auto* b = new QToolButton(toolBar_);
  b->setText(text);
  b->setToolTip(hint);
  b->setMinimumWidth(57 * logicalDpiX() / 96);
  toolBar_->addWidget(b);
  return b;
}

void TEntryWindow::BuildToolBar(const std::vector<TButton>& buttons) {
  toolBar_->setToolButtonStyle(Qt::ToolButtonTextOnly);
  for (TButton button : buttons) {
    QToolButton* b = MakeButton(QString::fromLatin1(kButtons[button].caption),
                                QString::fromLatin1(kButtons[button].hint));
    b->setProperty("twButton", button);
    buttons_.push_back(b);
    if (button == btSort) {
      b->setCheckable(true);
      connect(b, &QToolButton::toggled, this, &TEntryWindow::SetSortModeFromButton);
    } else {
      connect(b, &QToolButton::clicked, this, [this, button] { RunButton(button); });
    }
  }
  FitButtonPanel();
}

void TEntryWindow::RunButton(TButton button) {
  switch (button) {
    case btAdd:
      model_.Add();
      break;
    case btEdit:
      model_.Edit();
      break;
    case btDelete:
      model_.Delete();
      break;
    case btCopy:
      if (OnCopy) OnCopy();
      break;
    case btUp:
      model_.Raise();
      break;
    case btDown:
      model_.Lower();
      break;
    case btReport:
      if (OnReport) OnReport(true);
      break;
    case btChart:
      if (OnChart) OnChart();
      break;
    case btSort:
      break;  // a switch, see SetSortModeFromButton
  }
}

void TEntryWindow::FitButtonPanel() {
  toolBar_->adjustSize();
  buttonPanel_->resize(toolBar_->sizeHint() + QSize(2, 2));
  toolBar_->resize(toolBar_->sizeHint());
}

QToolButton* TEntryWindow::AddToolButton(const QString& text, const QString& hint,
                                         std::function<void()> run) {
  QToolButton* b = MakeButton(text, hint);
  connect(b, &QToolButton::clicked, this, [run = std::move(run)] { run(); });
  FitButtonPanel();
  return b;
}

QAction* TEntryWindow::AddPopupItem(const QString& text, const QString& shortcut,
                                    std::function<void()> run) {
  QAction* item = new QAction(text, popup_);
  // The keys belong to the main window's Edit menu; the popup only shows them.
  if (!shortcut.isEmpty()) {
    item->setShortcut(QKeySequence(shortcut));
    item->setShortcutContext(Qt::WidgetShortcut);
  }
  connect(item, &QAction::triggered, this, [run = std::move(run)] { run(); });
  popup_->insertAction(kindMenusBefore_, item);
  return item;
}

void TEntryWindow::AddPopupSeparator() { popup_->insertSeparator(kindMenusBefore_); }

void TEntryWindow::BuildPopup() {
  kindMenusBefore_ = popup_->addSeparator();
  AddPopupItem("&Add...", "Ctrl+Ins", [this] { model_.Add(); });
  if (model_.Edits()) editItem_ = AddPopupItem("&Edit...", "F3", [this] { model_.Edit(); });
  deleteItem_ = AddPopupItem("&Delete...", "Ctrl+Del", [this] { model_.Delete(); });
  confirmItem_ = AddPopupItem("Con&firm before deleting", "", [this] {
    model_.ConfirmDelete = !model_.ConfirmDelete;
    UpdateCommands();
  });
  confirmItem_->setCheckable(true);
  AddPopupSeparator();
  for (const TEntryColumn& column : model_.Columns()) {
    if (!column.SortLetter) continue;
    const std::string name = column.Title.empty() ? column.Title2 : column.Title;
    QAction* item = AddPopupItem("Sort by &" + FromCp1252(name).toLower(), "",
                                 [this, letter = column.SortLetter] { model_.SortBy(letter); });
    item->setCheckable(true);
    sortItems_.emplace_back(item, column.SortLetter);
  }
  QAction* manual = AddPopupItem("Sort &manually", "", [this] { model_.SortBy('M'); });
  manual->setCheckable(true);
  sortItems_.emplace_back(manual, 'M');
  raiseItem_ = AddPopupItem("&Raise entry", "Alt+F7", [this] { model_.Raise(); });
  lowerItem_ = AddPopupItem("&Lower entry", "Alt+F8", [this] { model_.Lower(); });
  // The file items of the window's kind follow.
  popup_->addSeparator();
}

void TEntryWindow::SetKindMenus(QMenu* entries, QMenu* reports) {
  InsertKindMenus(*popup_, kindMenusBefore_, entries, reports);
}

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

void TEntryWindow::LayOut(bool toBlankRow) {
  // A window may show a column only while it is wide enough.
  if (grid_->ColCount() != static_cast<int>(model_.Columns().size())) DefineColumns();
  UpdateCaption();
  const int rowHeight = QFontMetrics(grid_->font()).height() + 4;
  const int headerHeight = rowHeight + 2;
  const int headerRows = grid_->HeaderRows();
  const int gridTop = label_->y() + label_->height() + buttonPanel_->height() + 12;
  const int rows = TEntryWindowModel::GridRowsFor(
      height() - gridTop, rowHeight, headerRows * (headerHeight + 1) - 1, grid_->GridLineWidth(),
      headerRows, model_.Capacity());
  grid_->SetDefaultRowHeight(rowHeight);
  grid_->SetRowCount(rows);
  for (int row = 0; row < headerRows; ++row) grid_->SetRowHeight(row, headerHeight);
  model_.LayOut(toBlankRow);
  model_.FillVisibleRows();

  const QSize gridSize = grid_->sizeHint();
  grid_->resize(gridSize);
  scrollBar_->SyncToGrid();
  const int barWidth = scrollBar_->isVisibleTo(this) ? rowHeight : 0;
  const int left = std::max((width() - gridSize.width() - barWidth) / 2, 0);
  grid_->move(left, gridTop);
  scrollBar_->setGeometry(left + gridSize.width(), gridTop, rowHeight, gridSize.height());
  const int panelLeft = std::max(left + (gridSize.width() - buttonPanel_->width()) / 2, 0);
  buttonPanel_->move(panelLeft, label_->y() + label_->height() + 6);
  setMinimumWidth(gridSize.width() + rowHeight);
  cover_->KeepOnTop();
  laidOut_ = true;
}

void TEntryWindow::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  if (closing_ || GenSwitch().Closing) return;
  LayOut(!laidOut_);
}

void TEntryWindow::HideContents() { cover_->Cover(); }

void TEntryWindow::ShowContents() {
  cover_->hide();
  UpdateCommands();
  grid_->setFocus();
}

void TEntryWindow::RefreshFromDocument() {
  label_->RenewFont();
  model_.RefreshFromDocument(ReloadAll);
  scrollBar_->SyncToGrid();
  if (active_) grid_->setFocus();
}

void TEntryWindow::UpdateCaption() { frame_->SetCaption(WindowCaption(model_.Kind, title_)); }

bool TEntryWindow::ButtonEnabled(TButton button, const TEntryStates& states) const {
  switch (button) {
    case btAdd:
      return true;
    case btEdit:
    case btDelete:
      return states.Edit;
    case btChart:
      return OnChart && states.Edit;
    case btCopy:
      return bool(OnCopy);
    case btSort:
      return states.Sort;
    case btUp:
      return states.Up;
    case btDown:
      return states.Down;
    case btReport:
      return bool(OnReport);
  }
  return false;
}

void TEntryWindow::UpdateCommands() {
  const TEntryStates states = model_.States();
  for (QToolButton* b : buttons_)
    b->setEnabled(ButtonEnabled(static_cast<TButton>(b->property("twButton").toInt()), states));
  if (QToolButton* sort = Button(btSort)) {
    const QSignalBlocker quiet(sort);
    sort->setChecked(model_.SortMode());
  }
  confirmItem_->setChecked(model_.ConfirmDelete);
  // Without the confirmation the item deletes at once, so it promises no
  // dialog.
  deleteItem_->setText(model_.ConfirmDelete ? "&Delete..." : "&Delete");
  deleteItem_->setEnabled(states.Edit);
  if (editItem_) editItem_->setEnabled(states.Edit);
  raiseItem_->setEnabled(states.Up);
  lowerItem_->setEnabled(states.Down);
  for (auto& [item, letter] : sortItems_) item->setChecked(model_.SortLetter() == letter);
  grid_->setCursor(model_.SortMode() ? SortCursor() : QCursor());
  scrollBar_->SyncToGrid();
}

void TEntryWindow::SetSortModeFromButton(bool on) {
  model_.SetSortMode(on);
  UpdateCommands();
}

void TEntryWindow::RowChanged() {
  UpdateCommands();
  if (active_) model_.ShowStatus();
}

void TEntryWindow::Activated() {
  active_ = true;
  GenSwitch().SetReportHelpKind(model_.Kind);
  GenSwitch().ClearStatusBar();
  model_.ShowStatus();
  grid_->SetSortColumn(model_.SortColumn());
  UpdateCommands();
}

void TEntryWindow::Deactivated() {
  active_ = false;
  if (closing_) return;
  model_.Deactivate();
  UpdateCommands();
}

void TEntryWindow::closeEvent(QCloseEvent* event) {
  closing_ = true;
  model_.Close();
  event->accept();
}

void TEntryWindow::contextMenuEvent(QContextMenuEvent* event) {
  model_.SetSortMode(false);
  UpdateCommands();
  popup_->exec(event->globalPos());
}

bool TEntryWindow::eventFilter(QObject* watched, QEvent* event) {
  if (watched == grid_ && event->type() == QEvent::MouseButtonPress) {
    model_.SetSortMode(false);
    GridPressed();
    UpdateCommands();
  }
  if (watched == grid_ && event->type() == QEvent::KeyPress) {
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
