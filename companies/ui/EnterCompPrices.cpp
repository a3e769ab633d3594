#include "companies/ui/EnterCompPrices.h"

#include <QCloseEvent>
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
      popup_(new QMenu(this)) {
  frame_->OnActivated = [this] { Activated(); };
  frame_->OnDeactivated = [this] { Deactivated(); };
  SetSystemDialogFont(this);
  label_->SetTitle(QStringLiteral("Company Prices:"));

  TCompPricesModel& model = *model_;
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
    return ChooseNextFile ? ChooseNextFile(preset, date) : std::nullopt;
  };
  model.Chain.Save = [] { return GenSwitch().Saver.SaveFile(fkCompanies); };
  model.Chain.Load = [](const std::string& name) {
    const std::string file = name + "." + std::string(FileExtension(fkCompanies));
    const std::string path = (std::filesystem::path(DataPaths[fkCompanies]) / file).string();
    return GenSwitch().Files.LoadFileQuiet(fkCompanies, path);
  };

  grid_->OnChanged = [this] { Changed(); };
  grid_->OnChainDue = [this] { Chain(); };
  grid_->OnHeaderSort = [this](char letter) { SortBy(letter); };
  connect(vertical_, &QScrollBar::valueChanged, this, [this](int value) {
    if (syncing_) return;
    model_->ScrollNamesTo(value);
    Changed();
  });
  connect(horizontal_, &QScrollBar::valueChanged, this, [this](int value) {
    if (syncing_) return;
    model_->ScrollDatesTo(value);
    Changed();
  });

  BuildToolBar();
  BuildPopup();
  BuildEditMenu();
  UpdateCaption();
}

TEnterCompPrices::~TEnterCompPrices() {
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
  for (const auto& [name, point] : points) wiring.Replace(owner + "." + name, *point);
}

QToolButton* TEnterCompPrices::Button(const QString& text) const {
  const auto found = buttons_.find(text);
  return found == buttons_.end() ? nullptr : found->second;
}

void TEnterCompPrices::BuildToolBar() {
  struct TButtonDef {
    const char* text;
    const char* hint;
    std::function<void()> run;
  };
  const TButtonDef defs[] = {
      {"Next", "Add next date", [this] { model_->NextDate(); }},
      {"Insert", "Insert column for new date at current position",
       [this] { model_->InsertDate(); }},
      {"Delete", "", [this] { model_->DeleteDate(); }},
      {"Copy", "Copy names / prices from another file",
       [this] {
         if (OnCopy) OnCopy();
       }},
      {"Sort", "Sort entries [click here, then column heading]",
       [this] { SetSortMode(!grid_->SortMode()); }},
      {"Up", "Move highlighted entry up one", [this] { model_->Raise(); }},
      {"Down", "Move highlighted entry down one", [this] { model_->Lower(); }},
      {"Way", "Move down/along on pressing ENTER",
       [this] { model_->MoveDown = !model_->MoveDown; }},
      {"Upload", "Update these prices from data download list/Companies files",
       [this] {
         if (OnUpload) OnUpload();
       }},
      {"Download", "Update Portfolio files with these prices",
       [this] {
         if (OnDownload) OnDownload();
       }},
      {"Report", "",
       [this] {
         if (OnReport) OnReport(true);
       }},
      {"Chart", "Plot chart for highlighted name",
       [this] {
         if (OnChart) OnChart();
       }},
  };
  const int minimum = 57 * logicalDpiX() / 96;
  for (const TButtonDef& def : defs) {
    auto* button = new QToolButton(toolBar_);
    button->setText(QString::fromLatin1(def.text));
    button->setToolTip(QString::fromLatin1(def.hint));
    button->setMinimumWidth(minimum);
    button->setFocusPolicy(Qt::NoFocus);
    if (QString::fromLatin1(def.text) == QStringLiteral("Way")) button->setCheckable(true);
    connect(button, &QToolButton::clicked, this, [this, run = def.run] {
      grid_->EndEditing();
      if (run) run();
      Changed();
    });
    toolBar_->addWidget(button);
    buttons_[button->text()] = button;
  }
  toolBar_->adjustSize();
  panel_->resize(toolBar_->sizeHint());
}

QAction* TEnterCompPrices::Command(const QString& text, const QString& shortcut,
                                   std::function<void()> run) {
  QAction* item = popup_->addAction(text, this, [this, run] {
    grid_->EndEditing();
    if (run) run();
    Changed();
  });
  // The keys belong to the window's Edit menu; the popup only shows them.
  if (!shortcut.isEmpty()) {
    item->setShortcut(QKeySequence(shortcut));
    item->setShortcutContext(Qt::WidgetShortcut);
  }
  items_[text] = item;
  return item;
}

void TEnterCompPrices::BuildPopup() {
  Command(QStringLiteral("&Next date"), QStringLiteral("Ctrl+N"), [this] { model_->NextDate(); });
  Command(QStringLiteral("&Insert date"), QStringLiteral("Ctrl+Ins"),
          [this] { model_->InsertDate(); });
  Command(QStringLiteral("&Delete date..."), QStringLiteral("Ctrl+Del"),
          [this] { model_->DeleteDate(); });
  Command(QStringLiteral("Con&firm before deleting"), {}, [this] {
    model_->ConfirmDelete = !model_->ConfirmDelete;
  })->setCheckable(true);
  popup_->addSeparator();
  Command(QStringLiteral("Co&py from another file..."), {}, [this] {
    if (OnCopy) OnCopy();
  });
  Command(QStringLiteral("&Update these prices..."), QStringLiteral("F7"), [this] {
    if (OnUpload) OnUpload();
  });
  Command(QStringLiteral("Update P&ortfolio files..."), QStringLiteral("F9"), [this] {
    if (OnDownload) OnDownload();
  });
  Command(QStringLiteral("D&ownload prices..."), {}, [this] {
    if (OnDownloadPrices) OnDownloadPrices();
  });
  Command(QStringLiteral("Delete d&aily prices..."), {}, [this] { DeleteDailyPrices(); });
  Command(QStringLiteral("&Price adjustments..."), {}, [this] {
    if (OnPriceAdjustments) OnPriceAdjustments();
  });
  popup_->addSeparator();
  Command(QStringLiteral("Sort by &security"), QStringLiteral("Alt+F2"), [this] {
    SortBy('A');
  })->setCheckable(true);
  Command(QStringLiteral("Sort by &code"), QStringLiteral("Alt+F3"), [this] {
    SortBy('C');
  })->setCheckable(true);
  Command(QStringLiteral("Sort &manually"), {}, [this] { SortBy('M'); })->setCheckable(true);
  Command(QStringLiteral("&Raise entry"), QStringLiteral("Alt+F7"), [this] { model_->Raise(); });
  Command(QStringLiteral("&Lower entry"), QStringLiteral("Alt+F8"), [this] { model_->Lower(); });
  Command(QStringLiteral("Move do&wn"), {}, [this] {
    model_->MoveDown = !model_->MoveDown;
  })->setCheckable(true);
  kindMenusBefore_ = popup_->addSeparator();
  QAction* lock = Command(QStringLiteral("&Lock file"), QStringLiteral("Ctrl+L"), [] {
    GenSwitch().Files.SetFileLocked(fkCompanies, !Current(fkCompanies).Locked);
  });
  lock->setCheckable(true);
  // Only the popup has it, so the window carries its key.
  lock->setShortcutContext(Qt::WidgetWithChildrenShortcut);
  addAction(lock);
  // The file items follow.
  popup_->addSeparator();
}

void TEnterCompPrices::BuildEditMenu() {
  const TEntryEditActions edit = MakeEntryEditActions(
      *this, TEditMenu::CompPrices, [this](TEntryCall call) { Run(call); },
      [this] { return EditFacts(); });
  editActions_ = edit.Actions;
  editMenu_ = edit.Menu;
}

void TEnterCompPrices::AddFileItems(TCommandDispatcher& dispatcher) {
  fileItems_ = AddFilePopupItems(popup_, this, dispatcher, fkCompanies, [this](TCommandId id) {
    return id != TCommandId::WinSaveComp || model_->States().NotIndex;
  });
}

QList<QAction*> TEnterCompPrices::MergedMenuItems() const { return {editMenu_->menuAction()}; }

TEntryEditFacts TEnterCompPrices::EditFacts() const {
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
  const TCompPricesStates states = model_->States();
  const auto enable = [this](const QString& button, const QString& item, bool on) {
    if (QToolButton* b = Button(button)) b->setEnabled(on);
    if (!item.isEmpty() && items_.count(item)) items_[item]->setEnabled(on);
  };
  enable(QStringLiteral("Next"), QStringLiteral("&Next date"), states.Next);
  enable(QStringLiteral("Insert"), QStringLiteral("&Insert date"), states.InsertDelete);
  enable(QStringLiteral("Delete"), QStringLiteral("&Delete date..."), states.InsertDelete);
  enable(QStringLiteral("Copy"), QStringLiteral("Co&py from another file..."),
         states.NotIndex && bool(OnCopy));
  enable(QStringLiteral("Upload"), QStringLiteral("&Update these prices..."),
         states.NamesHeld && bool(OnUpload));
  enable(QStringLiteral("Download"), QStringLiteral("Update P&ortfolio files..."),
         states.NamesHeld && model_->DateCount() > 0 && bool(OnDownload));
  enable({}, QStringLiteral("D&ownload prices..."), bool(OnDownloadPrices));
  enable({}, QStringLiteral("Delete d&aily prices..."), states.NotIndex);
  enable({}, QStringLiteral("&Price adjustments..."), bool(OnPriceAdjustments) && states.NotIndex);
  enable(QStringLiteral("Sort"), {}, states.Sort);
  enable(QStringLiteral("Up"), QStringLiteral("&Raise entry"), states.Up);
  enable(QStringLiteral("Down"), QStringLiteral("&Lower entry"), states.Down);
  enable(QStringLiteral("Report"), {}, bool(OnReport));
  enable(QStringLiteral("Chart"), {}, OnChart && model_->Row() >= 1);
  for (const QString& item :
       {QStringLiteral("Sort by &security"), QStringLiteral("Sort by &code"),
        QStringLiteral("Sort &manually"), QStringLiteral("Con&firm before deleting")})
    items_[item]->setEnabled(states.NotIndex);
  items_[QStringLiteral("&Delete date...")]->setText(
      model_->ConfirmDelete ? QStringLiteral("&Delete...") : QStringLiteral("&Delete"));
  items_[QStringLiteral("Con&firm before deleting")]->setChecked(model_->ConfirmDelete);
  items_[QStringLiteral("Sort by &security")]->setChecked(model_->SortLetter() == 'A');
  items_[QStringLiteral("Sort by &code")]->setChecked(model_->SortLetter() == 'C');
  items_[QStringLiteral("Sort &manually")]->setChecked(model_->SortLetter() == 'M');
  items_[QStringLiteral("Move do&wn")]->setChecked(model_->MoveDown);
  items_[QStringLiteral("&Lock file")]->setChecked(Current(fkCompanies).Locked);
  Button(QStringLiteral("Way"))->setChecked(model_->MoveDown);
  QString nextHint = QStringLiteral("Add next date");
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

void TEnterCompPrices::LayOut() {
  if (closing_) return;
  const int rowHeight = grid_->RowHeight();
  const int gridTop = label_->y() + label_->height() + panel_->height() + 12;
  const QSize space(std::max(width() - rowHeight, 1), std::max(height() - gridTop - rowHeight, 1));
  const QSize size = grid_->FitInto(space);
  // A new window starts at the first name and the newest dates.
  if (!laidOut_) model_->GoToNewestDates();
  laidOut_ = isVisible();
  grid_->resize(size);
  const int left = std::max((width() - size.width() - rowHeight) / 2, 0);
  grid_->move(left, gridTop);
  vertical_->setGeometry(left + size.width(), gridTop, rowHeight, size.height());
  horizontal_->setGeometry(left, gridTop + size.height(), size.width(), rowHeight);
  panel_->move(std::max(left + (size.width() - panel_->width()) / 2, 0),
               label_->y() + label_->height() + 6);
  cover_->KeepOnTop();
  SyncScrollBars();
  grid_->update();
}

void TEnterCompPrices::SyncScrollBars() {
  syncing_ = true;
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
  if (active_) model_->ShowStatus();
}

void TEnterCompPrices::SortBy(char letter) {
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
    LayOut();
    Changed();
  }
}

void TEnterCompPrices::HideContents() { cover_->Cover(); }

void TEnterCompPrices::ShowContents() {
  cover_->hide();
  LayOut();
  UpdateCommands();
  grid_->setFocus();
}

void TEnterCompPrices::ReloadFromFile() {
  label_->RenewFont();
  model_->Reload(ReloadAll);
  LayOut();
  Changed();
}

void TEnterCompPrices::DeleteDailyPrices() {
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
  if (!Offers(call)) return;
  grid_->EndEditing();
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
  active_ = true;
  GenSwitch().SetReportHelpKind(fkCompanies);
  GenSwitch().ClearStatusBar();
  model_->ShowStatus();
  UpdateCommands();
}

void TEnterCompPrices::Deactivated() {
  active_ = false;
  if (closing_ || GenSwitch().Closing) return;
  grid_->EndEditing();
  SetSortMode(false);
  model_->Deactivate();
  Changed();
}

void TEnterCompPrices::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  if (closing_ || GenSwitch().Closing) return;
  LayOut();
}

void TEnterCompPrices::closeEvent(QCloseEvent* event) {
  grid_->EndEditing();
  closing_ = true;
  event->accept();
}

void TEnterCompPrices::contextMenuEvent(QContextMenuEvent* event) {
  SetSortMode(false);
  UpdateCommands();
  popup_->exec(event->globalPos());
}

}  // namespace tw
