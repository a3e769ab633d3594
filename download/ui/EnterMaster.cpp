/*
 * Puts a download list on screen and passes what the user does there to the list's model. Clicks,
 * keys and cell edits arrive through the grid's callbacks, the event filter or Run, go to the
 * model, and come back as reloaded rows and as item states set by UpdateCommands. The list starts
 * covered, and ShowContents uncovers it. The pointer model_ goes null in Detach, so the handlers
 * test it before they use it. The flags closing_, active_ and running_ tell the layout and focus
 * handlers when to hold back.
 */
#include "download/ui/EnterMaster.h"

#include <QContextMenuEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QToolBar>
#include <QToolButton>
#include <algorithm>

#include "base/Cp1252Table.h"
#include "base/Globals.h"
#include "base/WindowTags.h"
#include "base/ui/Cp1252.h"
#include "base/ui/DialogFonts.h"
#include "base/ui/SortCursor.h"
#include "controls/CommandStart.h"
#include "controls/EntryWindowModel.h"
#include "controls/ui/CoverPanel.h"
#include "controls/ui/DataGrid.h"
#include "controls/ui/DataGridRows.h"
#include "controls/ui/GridFit.h"
#include "controls/ui/GridScrollBar.h"
#include "controls/ui/MdiChildFrame.h"
#include "controls/ui/TitleLabel.h"
#include "controls/ui/WindowCommands.h"
#include "download/EnterMasterModel.h"
#include "services/GenSwitch.h"
#include "shell/ui/OtherWindows.h"

namespace tw {

namespace {

constexpr int kPriceDecimals = 3;
constexpr int kMargin = 8;

}  // namespace

TEnterMaster::TEnterMaster(TEnterMasterModel& model, QWidget* parent)
    : QWidget(parent),
      model_(&model),
      label_(new TTitleLabel(*this)),
      buttonPanel_(new QWidget(this)),
      toolBar_(new QToolBar(buttonPanel_)),
      functionPanel_(new QWidget(this)),
      grid_(new TDataGrid(this)),
      scrollBar_(new TGridScrollBar(*grid_, this)),
      cover_(new TCoverPanel(*this)),
      frame_(new TMdiChildFrame(*this, wtDownloadListBase + model.Source(), kHelpContext)),
      commands_(new TWindowCommands(*this, false)),
      rows_(std::make_unique<TDataGridRows>(*grid_)) {
  frame_->OnActivated = [this] { Activated(); };
  frame_->OnDeactivated = [this] { Deactivated(); };
  // closing_ is set first so that a resize or focus change during the close does nothing to the
  // list. The model's Close has to come before Detach, which clears the pointer it is called
  // through.
  frame_->OnClose = [this] {
    closing_ = true;
    if (model_) model_->Close();
    Detach();
    return true;
  };
  SetSystemDialogFont(this);
  grid_->installEventFilter(this);
  grid_->HeaderLines = 2;
  grid_->OnLoadCells = [this] {
    if (model_) model_->ReloadRows();
    scrollBar_->SyncToGrid();
  };
  grid_->OnNewlySelectedCell = [this] { RowChanged(); };
  grid_->OnDblClick = [this] {
    if (model_) {
      TCommandStart start(model_->Source());
      model_->OpenRow(start.Run());
    }
    UpdateCommands();
  };
  grid_->OnSortTable = [this](int col) {
    if (model_) model_->HeaderSort(col);
    UpdateCommands();
  };
  grid_->OnEditOver = [this](int col, int row) { EditOver(col, row); };
  // While prices are edited only the price cells of entries take the cursor.
  grid_->OnSelectCell = [this](int col, int row) {
    if (!model_ || !model_->PriceEditing()) return true;
    const int record = grid_->RowToRecord(row);
    // Columns 0 and 1 are the ones SetCellEditing fixes, and records count from 1: with 5 entries,
    // records 1 to 5 take the cursor and a blank row below them does not.
    return col >= 2 && record >= 1 && record <= model_->Count();
  };

  // BuildFunctionPanel comes before BuildFindBox, which takes its width. All the items must stand
  // before AttachView, because a call to ShowCommands uses the date box, the separators and both
  // menus without testing them.
  BuildToolBar();
  BuildFunctionPanel();
  BuildFindBox();
  BuildEditMenu();
  BuildPopup();
  model.AttachView(this);
  frame_->SetCaption(Utf8OfCp1252(model.Caption()));
  label_->SetTitle(FromCp1252(model.Caption()));
  DefineColumns();
  CoverList();
}

// Only the active window clears the status bar, since otherwise the text there may belong to
// another window. Detach keeps the model from holding a view that is gone.
TEnterMaster::~TEnterMaster() {
  if (active_) GenSwitch().ClearStatusBar();
  Detach();
}

// Runs on close, from the owner and again from the destructor; the later calls find model_ null
// and return.
void TEnterMaster::Detach() {
  if (!model_) return;
  model_->AttachView(nullptr);
  model_ = nullptr;
}

void TEnterMaster::SetSortGauge(std::unique_ptr<TDownloadListSortGauge> gauge) {
  sortGauge_ = std::move(gauge);
}

TEntryRows& TEnterMaster::Rows() { return *rows_; }

// --- Columns and layout ---------------------------------------------------------

void TEnterMaster::DefineColumns() {
  if (!model_) return;
  const std::vector<TEntryColumn> columns = model_->Columns();
  grid_->SetHeaderRows(1);
  grid_->SetColCount(static_cast<int>(columns.size()));
  rows_->Aligns.clear();
  for (int col = 0; col < static_cast<int>(columns.size()); ++col) {
    const TEntryColumn& c = columns[col];
    // The tab parts the two lines of the title, matching the HeaderLines of 2 set in the
    // constructor.
    const std::string title = c.Title + '\t' + c.Title2;
    rows_->Aligns.push_back(c.Align);
    // A sort letter marks a text column that can be sorted by its title. The columns without one
    // hold numbers: volumes with no decimals, prices with up to three and with fractions allowed.
    if (c.SortLetter) {
      grid_->AddStringColumn(col, c.Chars, c.Align, title);
      grid_->SetColumnSortable(col);
      continue;
    }
    const bool volume = c.Title2 == "Volume";
    grid_->AddRealColumn(col, c.Chars, c.Align, title, volume ? 0 : kPriceDecimals);
    grid_->SetColumnUnsortable(col);
    grid_->SetTrimDecimalZeros(col);
    if (!volume) grid_->SetFractionsAllowed(col);
  }
}

void TEnterMaster::ShowHeader() {
  DefineColumns();
  grid_->update();
}

void TEnterMaster::LayOut() {
  if (closing_ || !model_) return;
  // A font 16 pixels high gives rows of 20 and a two-line header of 40.
  const int rowHeight = QFontMetrics(grid_->font()).height() + 4;
  const int headerHeight = 2 * rowHeight;
  const int top = label_->y() + label_->height() + 6;
  // The function panel, the command panel and the find box stand at the
  // right; the grid is centred in the room left of them.
  const int right = width() - functionPanel_->width() - kMargin;
  functionPanel_->move(std::max(right, 0), top);
  QWidget* panel = updateShown_ ? updatePanel_ : maintainPanel_;
  panel->move(functionPanel_->x(), functionPanel_->y() + functionPanel_->height() + 4);
  findBox_->move(functionPanel_->x(), panel->y() + panel->height() + 8);

  const int gridTop = top + buttonPanel_->height() + 6;
  // Handed to FitGrid, which gives it the height for the rows. The row count changes here, so the
  // model lays out and reloads its rows before the scroll bar is matched to them.
  const auto setRows = [&](int rowsHeight) {
    const int rows =
        TEntryWindowModel::GridRowsFor(rowsHeight, rowHeight, headerHeight, grid_->GridLineWidth(),
                                       1, TEnterMasterModel::kWindowLimit);
    grid_->SetDefaultRowHeight(rowHeight);
    grid_->SetRowCount(rows);
    grid_->SetRowHeight(0, headerHeight);
    model_->LayOut();
    model_->ReloadRows();
    scrollBar_->SyncToGrid();
  };
  const TGridFit fit = FitGrid(*grid_, *scrollBar_, rowHeight,
                               {std::max(right - kMargin, 1), height() - gridTop}, setRows);
  // With right at 676, a grid of 500 and a bar of 20, the room is 668 and the grid starts at (668
  // - 520) / 2 = 74. A grid wider than the room starts at 0 instead of going negative.
  const int left = std::max((right - kMargin - fit.Width - fit.BarWidth) / 2, 0);
  grid_->move(left, gridTop);
  scrollBar_->setGeometry(left + fit.Width, gridTop, rowHeight, fit.RowsHeight);
  buttonPanel_->move(std::max(left + (fit.Width - buttonPanel_->width()) / 2, 0), top);
  // The lower limit is the smaller of the two bottoms: a grid ending at 500 beside a find box
  // ending at 420 allows a height of 420.
  setMinimumSize(0, std::min(gridTop + fit.Height, findBox_->y() + findBox_->height()));
  cover_->KeepOnTop();
}

void TEnterMaster::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  if (closing_ || GenSwitch().Closing) return;
  LayOut();
}

// --- The model's view -------------------------------------------------------------

void TEnterMaster::CoverList() {
  buttonPanel_->hide();
  grid_->hide();
  scrollBar_->hide();
  cover_->Cover();
}

bool TEnterMaster::Covered() const { return cover_->Covers(); }

void TEnterMaster::ShowContents() {
  // ShowPanel lays out too, but with the grid still hidden; LayOut runs again below once the
  // contents are shown.
  ShowPanel(true);
  cover_->hide();
  buttonPanel_->show();
  grid_->show();
  LayOut();
  UpdateCommands();
  // A list that gets ready in the background must not pull the focus to itself.
  if (active_) grid_->setFocus();
}

void TEnterMaster::SetCellEditing(bool on) {
  // The two fixed columns agree with the col >= 2 test in OnSelectCell; change both together.
  grid_->SetFixedCols(on ? 2 : 0);
  grid_->SetCellEditing(on);
}

// The tw:: is needed: inside the class the plain name finds this one-argument member and hides the
// free function.
void TEnterMaster::EnableOtherWindows(bool on) { tw::EnableOtherWindows(this, on); }

void TEnterMaster::ShowPanel(bool update) {
  updateShown_ = update;
  // A click toggles a checkable button by itself, so both are set here. Without this, clicking the
  // switch of the panel already shown would untick it.
  updateSwitch_->setChecked(update);
  maintainSwitch_->setChecked(!update);
  updatePanel_->setVisible(update);
  maintainPanel_->setVisible(!update);
  LayOut();
}

// --- The user's input ---------------------------------------------------------------

void TEnterMaster::Run(TListCall call) {
  // The state is worked out afresh rather than read from the item, as calls also come from the
  // Escape key and from outside the class.
  if (!model_ || !ListCallState(call, ListFacts(*model_, Outside())).Enabled) return;
  grid_->EndCellEdit();
  // While this is set, Deactivated leaves the list alone when a dialog of the command takes the
  // focus.
  running_ = true;
  switch (call) {
    case TListCall::Chart:
      OnChart();
      break;
    case TListCall::AddCodes:
      OnAddCodes();
      break;
    case TListCall::EditNames:
      OnEditNames();
      break;
    default: {
      TCommandStart start(model_->Source());
      RunListCall(*model_, call, start.Run());
      break;
    }
  }
  running_ = false;
  scrollBar_->SyncToGrid();
  UpdateCommands();
}

void TEnterMaster::RowChanged() {
  if (!model_) return;
  // A click or key in the grid ends the titles' sort buttons.
  if (model_->HeaderSortMode() && !grid_->SortMode()) model_->ToggleHeaderSort();
  UpdateCommands();
  if (active_) model_->ShowStatus();
}

void TEnterMaster::EditOver(int col, int row) {
  if (!model_) return;
  // StorePrice wants the record, not the grid row, which shifts as the list scrolls. The reload
  // then shows the price as the model holds it.
  model_->StorePrice(grid_->RowToRecord(row), col, grid_->GetRealCell(col, row));
  model_->ReloadRows();
}

void TEnterMaster::FindCode() {
  if (!model_) return;
  model_->FindCode(ToCp1252(findEdit_->text()));
  scrollBar_->SyncToGrid();
  UpdateCommands();
}

void TEnterMaster::EnterDate() {
  if (!model_) return;
  model_->EnterDate(ToCp1252(dateEdit_->text()));
  // Written back here because UpdateCommands skips the box while it has the focus, as it does
  // after the Return key.
  dateEdit_->setText(FromCp1252(model_->DateBoxText()));
  scrollBar_->SyncToGrid();
  UpdateCommands();
}

TListOutside TEnterMaster::Outside() const {
  TListOutside outside;
  // An unset CanChart counts as a yes, while an unset OnChart rules the chart out. AddCodes needs
  // both callbacks as well as a yes from OffersAddCodes, which counts as a no when unset.
  outside.Chart = OnChart && (!CanChart || CanChart());
  outside.AddCodes = OnAddCodes && OnEditNames && OffersAddCodes && OffersAddCodes();
  return outside;
}

// --- Activation and closing ------------------------------------------------------------

void TEnterMaster::Activated() {
  active_ = true;
  if (!model_ || closing_ || GenSwitch().Closing) return;
  GenSwitch().ClearStatusBar();
  // The title font may have changed in the options meanwhile.
  label_->SetTitle(FromCp1252(model_->Caption()));
  model_->ReloadRows();
  model_->ShowStatus();
  UpdateCommands();
}

void TEnterMaster::Deactivated() {
  // Cleared before the early return, so that a window that lost the focus to its own command still
  // counts as inactive.
  active_ = false;
  // A command of the window is running: its dialogs take the focus for a
  // while, and the list must not be sorted or closed under it.
  if (!model_ || closing_ || running_ || GenSwitch().Closing || GenSwitch().EnterNamesDlgActive())
    return;
  grid_->EndCellEdit();
  model_->Deactivate();
  scrollBar_->SyncToGrid();
  UpdateCommands();
}

void TEnterMaster::contextMenuEvent(QContextMenuEvent* event) {
  if (!model_) return;
  if (model_->HeaderSortMode()) model_->ToggleHeaderSort();
  // The popup has no aboutToShow connection as the Edit menu has, so its items are brought up to
  // date here.
  UpdateCommands();
  popup_->exec(event->globalPos());
}

bool TEnterMaster::eventFilter(QObject* watched, QEvent* event) {
  if (watched == grid_ && event->type() == QEvent::KeyPress && model_) {
    const int key = static_cast<QKeyEvent*>(event)->key();
    const bool editing = model_->PriceEditing();
    if (!editing && (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space)) {
      TCommandStart start(model_->Source());
      model_->OpenRow(start.Run());
      UpdateCommands();
      return true;
    }
    // With a cell editor open, Escape goes on to the grid; without one it runs the Prices call, as
    // a click on that item does.
    if (editing && key == Qt::Key_Escape && !grid_->IsEditorOpen()) {
      Run(TListCall::Prices);
      return true;
    }
  }
  // A click in the find box searches for the text already there. The event is passed on, so the
  // box still handles the click itself.
  if (watched == findEdit_ && event->type() == QEvent::MouseButtonPress) FindCode();
  return QWidget::eventFilter(watched, event);
}

}  // namespace tw
