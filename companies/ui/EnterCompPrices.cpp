/*
 * Shows the company prices as a grid of names against dates and turns the user's actions into
 * calls on model_, which holds the position and does the editing. Actions come from the tool bar,
 * popup, Edit menu, grid and scroll bars, and after most of them Changed() brings the bars, grid,
 * commands and status line back in step with the model. Reports, charts and copies between files
 * go out through callbacks bound from outside. The flags active_, closing_, syncing_ and laidOut_
 * decide when events may touch the model or the status bar.
 */
#include "companies/ui/EnterCompPrices.h"

#include <QContextMenuEvent>
#include <QMenu>
#include <QScrollBar>
#include <QToolBar>
#include <QToolButton>
#include <algorithm>

#include "base/FileKinds.h"
#include "base/Globals.h"
#include "base/UiPort.h"
#include "base/WindowCaption.h"
#include "base/WindowTags.h"
#include "base/ui/Cp1252.h"
#include "base/ui/DialogFonts.h"
#include "base/ui/ScrollBarSetup.h"
#include "base/ui/SortCursor.h"
#include "companies/ui/DateValuesDlg.h"
#include "companies/ui/DeletePricesDlg.h"
#include "companies/ui/EnterCompPricesGrid.h"
#include "controls/ui/CoverPanel.h"
#include "controls/ui/MdiChildFrame.h"
#include "controls/ui/TitleLabel.h"
#include "controls/ui/WindowCommands.h"
#include "data/Companies.h"
#include "services/GenSwitch.h"
#include "settings/OptOperation.h"
#include "shell/EntryMenus.h"
#include "shell/ui/CommandActions.h"
#include "shell/ui/EntryEditActions.h"
#include "shell/ui/FilePopupItems.h"

namespace tw {

namespace {

constexpr const char* kTitle = "Enter Company Prices";

}  // namespace

TEnterCompPrices::TEnterCompPrices(TCompanies& companies, QWidget* parent)
    : QWidget(parent),
      frame_(new TMdiChildFrame(*this, wtEnterCompanyPrices)),
      model_(std::make_unique<TCompPricesModel>(companies)),
      label_(new TTitleLabel(*this)),
      panel_(new QWidget(this)),
      toolBar_(new QToolBar(panel_)),
      grid_(new TCompPricesGrid(*model_, this)),
      vertical_(new QScrollBar(Qt::Vertical, this)),
      horizontal_(new QScrollBar(Qt::Horizontal, this)),
      cover_(new TCoverPanel(*this)),
      popup_(new QMenu(this)),
      commands_(new TWindowCommands(*this, false)) {
  frame_->OnActivated = [this] { Activated(); };
  frame_->OnDeactivated = [this] { Deactivated(); };
  frame_->OnClose = [this] {
    // Set before the window goes, so that the resize and deactivation events that can follow leave
    // the model and layout alone.
    closing_ = true;
    return true;
  };
  SetSystemDialogFont(this);
  label_->SetTitle(QStringLiteral("Company Prices:"));

  TCompPricesModel& model = *model_;
  // The model knows nothing of the window and reaches it through these hooks. They capture this,
  // which is sound as the window owns the model.
  model.Hooks.FileModified = [](int kind) { GenSwitch().FileModified(kind); };
  model.Hooks.UpdateCaption = [this] { UpdateCaption(); };
  model.Hooks.RefreshWindow = [this] { ReloadFromFile(); };
  model.Hooks.LayOut = [this] { LayOut(); };
  model.Hooks.ConfirmDeleteDate = [this](const std::string& date) {
    TDateValuesDlg dialog(window());
    dialog.ShowDate(date);
    return dialog.exec() == mrOk;
  };
  model.Chain.Choose = [this](const std::string& preset, const std::string& date) {
    // The callback is looked up when the chain runs, so it may be bound after construction; while
    // it is unbound the answer is that there is no next file.
    return ChooseNextFile ? ChooseNextFile(preset, date) : std::nullopt;
  };
  model.Chain.Save = [] { return GenSwitch().Saver.SaveFile(fkCompanies); };
  model.Chain.Load = [](const std::string& name) {
    // The chain passes a bare name, so the Companies extension and data folder are added here.
    const std::string file = name + "." + std::string(FileExtension(fkCompanies));
    const std::string path = (std::filesystem::path(DataPaths[fkCompanies]) / file).string();
    return GenSwitch().Files.LoadFileQuiet(fkCompanies, path);
  };

  grid_->OnChanged = [this] { Changed(); };
  grid_->OnChainDue = [this] { Chain(); };
  grid_->OnHeaderSort = [this](char letter) { SortBy(letter); };
  connect(vertical_, &QScrollBar::valueChanged, this, [this](int value) {
    // SyncScrollBars also changes the value. Without this test its update would come back as a
    // scroll by the user.
    if (syncing_) return;
    model_->ScrollNamesTo(value);
    Changed();
  });
  connect(horizontal_, &QScrollBar::valueChanged, this, [this](int value) {
    if (syncing_) return;
    model_->ScrollDatesTo(value);
    Changed();
  });

  // The tool bar and popup must exist before the first UpdateCommands, which uses the Next button
  // and deleteItem_ without testing for null. The edit and file actions are tested there, and the
  // file items are added later by AddFileItems.
  BuildToolBar();
  BuildPopup();
  BuildEditMenu();
  UpdateCaption();
}

TEnterCompPrices::~TEnterCompPrices() {
  // An inactive window leaves the status bar alone, as the text there may belong to another
  // window.
  if (active_) GenSwitch().ClearStatusBar();
}

void TEnterCompPrices::RegisterPoints(TWiring& wiring, const std::string& owner) {
  const std::pair<const char*, TWiringPoint*> points[] = {
      {"OnReport", &OnReport},
      {"OnChart", &OnChart},
      {"OnPriceAdjustments", &OnPriceAdjustments},
      {"OnCopy", &OnCopy},
      {"OnUpload", &OnUpload},
      {"OnDownload", &OnDownload},
      {"OnDownloadPrices", &OnDownloadPrices},
      {"ChooseNextFile", &ChooseNextFile}};
  // Each point is registered under the owner's name, a dot and its own name: owner "Prices" gives
  // "Prices.OnCopy".
  for (const auto& [name, point] : points) wiring.Replace(owner + "." + name, *point);
}

QToolButton* TEnterCompPrices::Button(const QString& text) const { return commands_->Button(text); }

// Wraps a command for the tool bar and popup. Text still being typed in a cell goes to the model
// first, so that the command works on the finished entry; if it is refused the command does not
// run. Changed() follows even when the command altered nothing.
std::function<void()> TEnterCompPrices::Command(std::function<void()> run) {
  return [this, run = std::move(run)] {
    if (!grid_->TakeTypedText()) return;
    run();
    Changed();
  };
}

bool TEnterCompPrices::CanCopy() const { return states_.NotIndex && bool(OnCopy); }

bool TEnterCompPrices::CanUpload() const { return states_.NamesHeld && bool(OnUpload); }

// Needs names, at least one date to take prices from, and a bound callback.
bool TEnterCompPrices::CanDownload() const {
  return states_.NamesHeld && model_->DateCount() > 0 && bool(OnDownload);
}

void TEnterCompPrices::BuildToolBar() {
  // The enabling tests mostly read states_, the snapshot UpdateCommands takes just before it
  // refreshes the commands, so they agree with one another. A new test on the model's state
  // belongs in that snapshot too.
  const TWindowCommand rows[] = {
      {.Caption = "Next",
       .Hint = "Add next date",
       .Call = [this] { model_->NextDate(); },
       .Enabled = [this] { return states_.Next; }},
      {.Caption = "Insert",
       .Hint = "Insert column for new date at current position",
       .Call = [this] { model_->InsertDate(); },
       .Enabled = [this] { return states_.InsertDelete; }},
      {.Caption = "Delete",
       .Call = [this] { model_->DeleteDate(); },
       .Enabled = [this] { return states_.InsertDelete; }},
      {.Caption = "Copy",
       .Hint = "Copy names / prices from another file",
       .Call = CallIfBound(OnCopy),
       .Enabled = [this] { return CanCopy(); }},
      {.Caption = "Sort",
       .Hint = "Sort entries [click here, then column heading]",
       .Call = [this] { SetSortMode(!grid_->SortMode()); },
       .Enabled = [this] { return states_.Sort; }},
      {.Caption = "Up",
       .Hint = "Move highlighted entry up one",
       .Call = [this] { model_->Raise(); },
       .Enabled = [this] { return states_.Up; }},
      {.Caption = "Down",
       .Hint = "Move highlighted entry down one",
       .Call = [this] { model_->Lower(); },
       .Enabled = [this] { return states_.Down; }},
      {.Caption = "Way",
       .Hint = "Move down/along on pressing ENTER",
       .Call = [this] { model_->MoveDown = !model_->MoveDown; },
       .Checkable = true,
       .Checked = [this] { return model_->MoveDown; }},
      {.Caption = "Upload",
       .Hint = "Update these prices from data download list/Companies files",
       .Call = CallIfBound(OnUpload),
       .Enabled = [this] { return CanUpload(); }},
      {.Caption = "Download",
       .Hint = "Update Portfolio files with these prices",
       .Call = CallIfBound(OnDownload),
       .Enabled = [this] { return CanDownload(); }},
      {.Caption = "Report",
       .Call = CallIfBound(OnReport, true),
       .Enabled = [this] { return bool(OnReport); }},
      {.Caption = "Chart",
       .Hint = "Plot chart for highlighted name",
       .Call = CallIfBound(OnChart),
       .Enabled = [this] { return OnChart && model_->Row() >= 1; }},
  };
  // Each row is a copy, since the array is const and the call has to be wrapped and moved on.
  for (TWindowCommand row : rows) {
    row.Call = Command(std::move(row.Call));
    commands_->AddButton(*toolBar_, std::move(row));
  }
  FitToolBarPanel(*toolBar_, *panel_, QSize(0, 0));
}

// The keys belong to the window's Edit menu, but for the lock's, which
// only the popup has.
void TEnterCompPrices::BuildPopup() {
  const auto item = [this](TWindowCommand row) {
    row.Call = Command(std::move(row.Call));
    return commands_->AddItem(*popup_, std::move(row));
  };
  const auto notIndex = [this] { return states_.NotIndex; };
  item({.Caption = "&Next date",
        .Shortcut = "Ctrl+N",
        .Call = [this] { model_->NextDate(); },
        .Enabled = [this] { return states_.Next; }});
  item({.Caption = "&Insert date",
        .Shortcut = "Ctrl+Ins",
        .Call = [this] { model_->InsertDate(); },
        .Enabled = [this] { return states_.InsertDelete; }});
  // Kept because UpdateCommands rewrites its caption to show whether a question will follow.
  deleteItem_ = item({.Caption = "&Delete date...",
                      .Shortcut = "Ctrl+Del",
                      .Call = [this] { model_->DeleteDate(); },
                      .Enabled = [this] { return states_.InsertDelete; }});
  item({.Caption = "Con&firm before deleting",
        .Call = [this] { model_->ConfirmDelete = !model_->ConfirmDelete; },
        .Enabled = notIndex,
        .Checkable = true,
        .Checked = [this] { return model_->ConfirmDelete; }});
  popup_->addSeparator();
  item({.Caption = "Co&py from another file...", .Call = CallIfBound(OnCopy), .Enabled = [this] {
          return CanCopy();
        }});
  item({.Caption = "&Update these prices...",
        .Shortcut = "F7",
        .Call = CallIfBound(OnUpload),
        .Enabled = [this] { return CanUpload(); }});
  item({.Caption = "Update P&ortfolio files...",
        .Shortcut = "F9",
        .Call = CallIfBound(OnDownload),
        .Enabled = [this] { return CanDownload(); }});
  item({.Caption = "D&ownload prices...", .Call = CallIfBound(OnDownloadPrices), .Enabled = [this] {
          return bool(OnDownloadPrices);
        }});
  item({.Caption = "Delete d&aily prices...",
        .Call = [this] { DeleteDailyPrices(); },
        .Enabled = notIndex});
  item({.Caption = "&Price adjustments...",
        .Call = CallIfBound(OnPriceAdjustments),
        .Enabled = [this] { return bool(OnPriceAdjustments) && states_.NotIndex; }});
  popup_->addSeparator();
  // The sort items are built elsewhere but pass through item as well, so typed text is taken
  // before they sort.
  for (TWindowCommand& sort : NameSortItems([this](char letter) { SortBy(letter); },
                                            [this] { return model_->SortLetter(); }, notIndex))
    item(std::move(sort));
  item({.Caption = "&Raise entry",
        .Shortcut = "Alt+F7",
        .Call = [this] { model_->Raise(); },
        .Enabled = [this] { return states_.Up; }});
  item({.Caption = "&Lower entry",
        .Shortcut = "Alt+F8",
        .Call = [this] { model_->Lower(); },
        .Enabled = [this] { return states_.Down; }});
  item({.Caption = "Move do&wn",
        .Call = [this] { model_->MoveDown = !model_->MoveDown; },
        .Checkable = true,
        .Checked = [this] { return model_->MoveDown; }});
  // Kept to mark the place in the popup where SetKindMenus puts the entry and report menus.
  kindMenusBefore_ = popup_->addSeparator();
  item(LockFileItem(fkCompanies));
  // The file items follow.
  popup_->addSeparator();
}

void TEnterCompPrices::BuildEditMenu() {
  // The menu's actions go through Run and not Command, so Run has to take the typed text and call
  // Changed() itself.
  const TEntryEditActions edit = MakeEntryEditActions(
      *this, TEditMenu::CompPrices, [this](TEntryCall call) { Run(call); },
      [this] { return EditFacts(); });
  editActions_ = edit.Actions;
  editMenu_ = edit.Menu;
}

void TEnterCompPrices::AddFileItems(TCommandDispatcher& dispatcher) {
  // Saving is offered only when the file is not an index; the other commands pass this test. It
  // asks the model afresh and does not depend on states_ being up to date.
  fileItems_ = AddFilePopupItems(popup_, this, dispatcher, fkCompanies, [this](TCommandId id) {
    return id != TCommandId::WinSaveComp || model_->States().NotIndex;
  });
}

QList<QAction*> TEnterCompPrices::MergedMenuItems() const { return {editMenu_->menuAction()}; }

TEntryEditFacts TEnterCompPrices::EditFacts() const {
  // The model cannot see the window's callbacks, so whether each is bound is passed along with it.
  TCompPricesCalls calls;
  calls.Copy = bool(OnCopy);
  calls.Upload = bool(OnUpload);
  calls.Download = bool(OnDownload);
  return CompPricesEditFacts(*model_, calls);
}

void TEnterCompPrices::SetKindMenus(QMenu* entries, QMenu* reports) {
  InsertKindMenus(*popup_, kindMenusBefore_, entries, reports);
}

void TEnterCompPrices::UpdateCommands() {
  // The snapshot must be renewed before Refresh, or the buttons would show the state before the
  // last action.
  states_ = model_->States();
  commands_->Refresh();
  deleteItem_->setText(model_->ConfirmDelete ? QStringLiteral("&Delete...")
                                             : QStringLiteral("&Delete"));
  QString nextHint = QStringLiteral("Add next date");
  // With a DateStep of 7 and three dates, the hint adds in brackets the date of slot 3 shifted by
  // 7. Without a step or without dates there is nothing to work out and the plain hint stays.
  if (MiscOper.DateStep > 0 && model_->DateCount() > 0)
    nextHint +=
        QStringLiteral(" (") +
        FromCp1252(model_->Table().ShiftedDateOfSlot(model_->DateCount(), MiscOper.DateStep)) +
        QStringLiteral(")");
  Button(QStringLiteral("Next"))->setToolTip(nextHint);
  if (editActions_) {
    editActions_->Action(TCommandId::PricesDeleteDate)
        ->setText(DeleteCaption(model_->ConfirmDelete));
    editActions_->Refresh();
  }
  if (fileItems_) fileItems_->Refresh();
}

// Fits the grid to the window, centres it with its scroll bars and sets the smallest window size.
// It must run again whenever the window, the font or the number of names or dates changes, as the
// grid's size and the bars' ranges depend on them.
void TEnterCompPrices::LayOut() {
  if (closing_) return;
  const int rowHeight = grid_->RowHeight();
  // The 12 is a gap of 6 above the tool bar panel and 6 below. With the label ending at 30 and a
  // panel 28 high, the panel starts at 36, ends at 64 and the grid starts at 70.
  const int gridTop = label_->y() + label_->height() + panel_->height() + 12;
  // One row height is kept free on the right and at the bottom for the scroll bars. The floor of 1
  // keeps the space positive in a very small window.
  const QSize space(std::max(width() - rowHeight, 1), std::max(height() - gridTop - rowHeight, 1));
  const QSize size = grid_->FitInto(space);
  // A new window starts at the first name and the newest dates.
  if (!laidOut_) model_->GoToNewestDates();
  // Stays false until the window is visible, so layouts made before then each go back to the
  // newest dates; later ones keep the user's position.
  laidOut_ = isVisible();
  grid_->resize(size);
  // Centres the grid and the vertical bar as one block: a window of 800, a grid of 700 and a row
  // height of 20 give 40 on the left.
  const int left = std::max((width() - size.width() - rowHeight) / 2, 0);
  grid_->move(left, gridTop);
  vertical_->setGeometry(left + size.width(), gridTop, rowHeight, size.height());
  horizontal_->setGeometry(left, gridTop + size.height(), size.width(), rowHeight);
  panel_->move(std::max(left + (size.width() - panel_->width()) / 2, 0),
               label_->y() + label_->height() + 6);
  // The window grows until the grid at its fewest and both bars fit.
  const QSize fewest = grid_->Fewest();
  setMinimumSize(fewest.width() + rowHeight, gridTop + fewest.height() + rowHeight);
  cover_->KeepOnTop();
  SyncScrollBars();
  grid_->update();
}

void TEnterCompPrices::SyncScrollBars() {
  // Holds off the valueChanged handlers while both bars are set from the model.
  syncing_ = true;
  // A bar is set up for its counts before it gets its value, since a QScrollBar clamps the value
  // to the range it has at the time.
  SetupScrollBar(vertical_, model_->VisibleRows(), model_->NameCount(), true);
  vertical_->setValue(model_->TopOffset());
  SetupScrollBar(horizontal_, model_->VisibleColumns(), model_->ColumnCount(), true);
  horizontal_->setValue(model_->ColumnOffset());
  syncing_ = false;
}

void TEnterCompPrices::Changed() {
  SyncScrollBars();
  grid_->update();
  UpdateCommands();
  // The status bar is shared between windows, so only the active one writes to it.
  if (active_) model_->ShowStatus();
}

void TEnterCompPrices::SortBy(char letter) {
  // Choosing a heading ends the mode that the Sort button started, so one press gives one sort.
  SetSortMode(false);
  model_->SortBy(letter);
}

void TEnterCompPrices::SetSortMode(bool on) {
  grid_->SetSortMode(on);
  if (on)
    grid_->setCursor(SortCursor());
  else
    grid_->unsetCursor();
}

void TEnterCompPrices::Chain() {
  if (model_->ChainToNextFile()) {
    // The next file can hold other numbers of names and dates, so the grid is fitted again before
    // the bars and commands are updated.
    LayOut();
    Changed();
  }
}

void TEnterCompPrices::HideContents() { cover_->Cover(); }

void TEnterCompPrices::ShowContents() {
  cover_->hide();
  // The window may have been resized or its file changed while covered, so the layout is renewed
  // before the user gets the focus back.
  LayOut();
  UpdateCommands();
  grid_->setFocus();
}

void TEnterCompPrices::ReloadFromFile() {
  // The label comes first because its height decides where LayOut starts the grid.
  label_->RenewFont();
  model_->Reload(ReloadAll);
  LayOut();
  Changed();
}

void TEnterCompPrices::DeleteDailyPrices() {
  // The dialog deletes straight from the model's table, so the model has to be told afterwards
  // through DatesDeleted. Nothing is refreshed or reported when the user cancels or no date went.
  TDeletePricesDlg dialog(model_->Table(), window());
  if (dialog.exec() != mrOk || dialog.Deleted() == 0) return;
  model_->DatesDeleted();
  TDeletePrices::WarnDeleted(dialog.Deleted());
}

void TEnterCompPrices::UpdateCaption() { frame_->SetCaption(WindowCaption(fkCompanies, kTitle)); }

void TEnterCompPrices::SelectName(const std::string& name, const std::string& code) {
  model_->SelectName(name, code);
  Changed();
}

bool TEnterCompPrices::Offers(TEntryCall call) const { return EntryEditEnabled(call, EditFacts()); }

void TEnterCompPrices::Run(TEntryCall call) {
  // The callbacks below are called without a test of their own, so the offer, which takes into
  // account what is bound, is checked first. A refused call also leaves the text being typed as it
  // is.
  if (!Offers(call) || !grid_->TakeTypedText()) return;
  switch (call) {
    case TEntryCall::NextDate:
      model_->NextDate();
      break;
    case TEntryCall::InsertDate:
      model_->InsertDate();
      break;
    case TEntryCall::Delete:
      model_->DeleteDate();
      break;
    case TEntryCall::ConfirmDelete:
      model_->ConfirmDelete = !model_->ConfirmDelete;
      break;
    case TEntryCall::CopyFromFile:
      OnCopy();
      break;
    case TEntryCall::RaiseEntry:
      model_->Raise();
      break;
    case TEntryCall::LowerEntry:
      model_->Lower();
      break;
    case TEntryCall::MoveDown:
      model_->MoveDown = !model_->MoveDown;
      break;
    case TEntryCall::UploadPrices:
      OnUpload();
      break;
    case TEntryCall::UpdatePortfolios:
      OnDownload();
      break;
    case TEntryCall::DeleteDailyPrices:
      DeleteDailyPrices();
      break;
    default:
      // A call that is not a sort gives letter 0 and does nothing here.
      if (const char letter = SortLetterOf(call)) SortBy(letter);
      break;
  }
  Changed();
}

void TEnterCompPrices::GoToNewestDates() {
  model_->GoToNewestDates();
  Changed();
}

void TEnterCompPrices::EnterHeaderDate(const std::string& text) {
  model_->EnterDate(text);
  Changed();
}

void TEnterCompPrices::ShowNameRow(int row) {
  model_->Select(row, model_->Column());
  Changed();
}

void TEnterCompPrices::RefillCells() { grid_->update(); }

void TEnterCompPrices::Activated() {
  // Set first so that the window counts as active for any update that follows; the old text is
  // cleared before the model writes its own.
  active_ = true;
  GenSwitch().SetReportHelpKind(fkCompanies);
  GenSwitch().ClearStatusBar();
  model_->ShowStatus();
  UpdateCommands();
}

void TEnterCompPrices::Deactivated() {
  // Cleared before the Changed() below, which would otherwise write this window's status over that
  // of the window taking its place.
  active_ = false;
  if (closing_ || GenSwitch().Closing) return;
  // The result is not used, as the window loses the focus whether or not the text is accepted.
  grid_->TakeTypedText();
  SetSortMode(false);
  model_->Deactivate();
  Changed();
}

void TEnterCompPrices::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  if (closing_ || GenSwitch().Closing) return;
  LayOut();
}

void TEnterCompPrices::contextMenuEvent(QContextMenuEvent* event) {
  // The mode is ended and the commands refreshed before the popup opens, so its items show the
  // current state.
  SetSortMode(false);
  UpdateCommands();
  popup_->exec(event->globalPos());
}

}  // namespace tw
