/*
 * Joins the program's logic to its Qt main window: Qt events go to the presenter, the idle work or
 * the file opener, and requests to place, tile, enable or close windows are carried out here.
 * BindProgramWide hooks the window into GenSwitch and the notices, through which other code
 * reaches the presenter; UnbindProgramWide takes the hooks out again and has to match it. Ticks
 * are kept here or asked of the active entry window, which is looked up again whenever the active
 * form changes or the commands are refreshed.
 */
#include "shell/ui/MainWindow.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFile>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMimeData>
#include <QScreen>
#include <QStatusTipEvent>
#include <QStyle>
#include <QUrl>
#include <filesystem>

#include "base/CurrentFile.h"
#include "base/FileKinds.h"
#include "base/Globals.h"
#include "base/WindowCaption.h"
#include "base/ui/Cp1252.h"
#include "base/ui/PathText.h"
#include "controls/ui/NewOpenFileDlg.h"
#include "services/ControllerNotices.h"
#include "services/GenSwitch.h"
#include "services/ui/AskFilePopups.h"
#include "services/ui/AskPlotChart.h"
#include "services/ui/AskReport.h"
#include "services/ui/QtMainFormPort.h"
#include "settings/MainFormBounds.h"
#include "settings/SetupFile.h"
#include "shell/CloseQuery.h"
#include "shell/CommandTable.h"
#include "shell/EntryWindowCommands.h"
#include "shell/ui/CommandActions.h"
#include "shell/ui/IdleDriver.h"
#include "shell/ui/MainWindowState.h"
#include "shell/ui/OtherWindows.h"
#include "shell/ui/StatusPanels.h"

namespace tw {

namespace {

constexpr char kTitle[] = "Tradewarden 6";

// The first local file among the dropped ones, whole.
std::string FirstLocalFile(const QMimeData* data) {
  // An empty result means that no local file was dropped, and both drag handlers test for it.
  // Other links are skipped, and the name is given in the file system's encoding.
  if (!data || !data->hasUrls()) return {};
  for (const QUrl& url : data->urls())
    if (url.isLocalFile()) return QFile::encodeName(url.toLocalFile()).toStdString();
  return {};
}

TAskPopup* MakeAskPopup(TAskPopupKind kind, QWidget* owner) {
  // Without a default case a compiler can warn about a kind that is added to the enum but not
  // here.
  switch (kind) {
    case TAskPopupKind::NewFile:
      return new TAskNewFile(owner);
    case TAskPopupKind::OpenFile:
      return new TAskOpenFile(owner);
    case TAskPopupKind::SaveFile:
      return new TAskSaveFile(owner);
    case TAskPopupKind::Report:
      return new TAskReport(owner);
    case TAskPopupKind::PlotChart:
      return new TAskPlotChart(owner);
  }
  return nullptr;
}

QRect RectOf(const TRect& r) { return {r.Left, r.Top, r.Width, r.Height}; }

}  // namespace

// C++ initialises members in the order the class declares them, not the order written here.
// mdiArea_ has to come before port_, which dereferences it, and handedFile_ before idleWork_,
// which is given it.
MainWindow::MainWindow(TSelectedList& lists, QWidget* parent)
    : QMainWindow(parent),
      mdiArea_(new QMdiArea(this)),
      port_(std::make_unique<QtMainFormPort>(*mdiArea_)),
      handedFile_(*this, lists),
      idleWork_(*this, handedFile_, GenSwitch(), lists),
      idleDriver_(new TIdleDriver([this] { return idleWork_.ApplicationIdle(); }, this)) {
  setWindowTitle(QString::fromLatin1(kTitle));
  setAcceptDrops(true);
  setMinimumHeight(kMinClientHeight);
  resize(1024, 720);
  // Taken once at construction; dropEvent later passes it along with the dropped path.
  idleWork_.WorkingDirectory = QFile::encodeName(QDir::currentPath()).toStdString();
  BuildMenusAndBars();
  // A click on the empty part of the area goes to its viewport, so mousePressEvent alone would
  // miss it.
  mdiArea_->viewport()->installEventFilter(this);
}

// The program has unbound the window by now; a window made outside the
// program (a test) is unbound here so that nothing is left pointing at it.
MainWindow::~MainWindow() {
  if (GenSwitch().MainForm == port_.get()) UnbindProgramWide();
  // A window whose bindings went with a registry of its own still has the
  // area's activations reaching its presenter while the children go.
  disconnect(mdiArea_, nullptr, this, nullptr);
  // The panels outlive the presenter by a moment and may still be left.
  statusPanels_->OnMouseMove = nullptr;
  statusPanels_->OnMouseLeave = nullptr;
}

void MainWindow::BindProgramWide() {
  TGenSwitch& gen = GenSwitch();
  gen.MainForm = port_.get();
  // The hooks live in program-wide objects and could be called after the window is gone. The
  // QPointer is null by then, and each hook tests it first.
  const QPointer<MainWindow> self(this);
  gen.OnShowCurrentFile = [self](int kind) {
    if (!self) return;
    self->presenter_->ShowFileState(kind);
  };
  gen.OnFileModified = [self](int kind) {
    if (!self) return;
    self->presenter_->MarkFileModified(kind);
  };
  gen.OnFileLocked = [self](bool locked, int kind) {
    if (self) self->presenter_->ShowFileLocked(locked, kind);
  };
  gen.OnClearStatus = [self] {
    if (self) self->presenter_->ResetStatusBar();
  };
  gen.OnClearPositions = [self] {
    if (self) self->presenter_->Status.ClearCountPanels();
  };
  gen.OnGridPosition = [self](int row, int count, int maximum) {
    if (self) self->presenter_->Status.ShowRowPosition(row, count, maximum);
  };
  gen.OnGridPosition2 = [self](int first, int second, int maximum) {
    if (self) self->presenter_->Status.ShowSecondPosition(first, second, maximum);
  };
  gen.OnBalanceText = [self](const std::string& text) {
    if (self) self->presenter_->Status.ShowBalance(text);
  };
  gen.OnStatusText = [self](const std::string& caption, const std::string& hint) {
    if (self) self->presenter_->Status.ShowStatusText(caption, hint);
  };
  gen.OnCurrentSecurity = [self](const std::string& name, const std::string& code, int kind) {
    if (self) self->presenter_->SetActiveName(name, code, kind);
  };
  gen.OnBusy = [self](bool busy) {
    if (self) self->presenter_->SetBusyLamp(busy);
  };
  gen.OnShowKindPage = [self](int kind) {
    if (self) self->presenter_->ShowKindToolbarPage(kind);
  };
  gen.OnReportHelpKind = [self](int kind) {
    if (self) self->presenter_->SetKindHelpContexts(kind);
  };
  gen.OnUpdateMenus = [self] {
    if (self) self->presenter_->EnableMenusByFiles();
  };
  gen.OnPrintEnabled = [self](bool on) {
    if (self) self->presenter_->EnablePrintItems(on);
  };
  gen.OnSpecifyEnabled = [self](bool on, int helpContext) {
    if (self) self->presenter_->EnableSpecifyItems(on, helpContext);
  };
  gen.OnToolBarStyle = [self](int style) {
    if (self) self->presenter_->SetToolbarStyle(style);
  };
  gen.OnFileBarStyle = [self](int position) {
    if (self) self->presenter_->PlaceFileBar(position);
  };
  BindControllerNotices();
  // Plain this is captured here and in the connection below: the window owns the port, and Qt
  // drops the connection along with the window.
  port_->OnRebuildRecentMenus = [this] { recentMenus_->ListsChanged(); };
  connect(mdiArea_, &QMdiArea::subWindowActivated, this,
          [this] { presenter_->ActiveFormChange(); });
  // From here on the window is filled for the first time, partly by calls through gen, so new
  // hooks belong above this line.
  gen.StartingUp = true;
  gen.Splash.ShowSplash();
  for (int kind : {fkPortfolio, fkCompanies, fkBank}) gen.ShowCurrentFile(kind);
  gen.UpdateMenus();
  presenter_->UpdateDownloadListItems();
  presenter_->UpdateDownloadItems();
  presenter_->EnableWindowItems();
  presenter_->SetBusyLamp(false);
}

void MainWindow::BindControllerNotices() {
  // Guarded like the hooks in BindProgramWide, because the notices are program-wide too.
  const QPointer<MainWindow> self(this);
  TCompNotices& comp = CompNotices();
  comp.OnAutoPlotChanged = [self](bool on) {
    if (self) self->presenter_->CheckAutoPlotItem(on);
  };
  comp.OnPauseChanged = [self](bool on) {
    if (self) self->presenter_->CheckPauseItem(on);
  };
  comp.OnNavigationHints = [self](const std::array<std::string, 6>& hints) {
    if (self) self->presenter_->SetChartNavHints(hints);
  };
  // Both notices get the same handler.
  comp.OnShowChartBar = comp.OnShowChartBar2 = [self] {
    if (self) self->presenter_->ShowChartBar();
  };
  TDownNotices& down = DownNotices();
  down.OnSourcesChanged = [self] {
    if (self) self->presenter_->UpdateDownloadItems();
  };
  down.OnSourceListChanged = [self] {
    if (self) self->presenter_->UpdateDownloadListItems();
  };
}

void MainWindow::UnbindProgramWide() {
  // Stopped first, so that no idle work starts on a window that is half unbound. A hook added to
  // BindProgramWide needs its line below as well.
  idleDriver_->Stop();
  // Drops every connection from the area to this window, not only the one for activations.
  disconnect(mdiArea_, nullptr, this, nullptr);
  TGenSwitch& gen = GenSwitch();
  gen.OnShowCurrentFile = nullptr;
  gen.OnFileModified = nullptr;
  gen.OnFileLocked = nullptr;
  gen.OnClearStatus = nullptr;
  gen.OnClearPositions = nullptr;
  gen.OnGridPosition = nullptr;
  gen.OnGridPosition2 = nullptr;
  gen.OnBalanceText = nullptr;
  gen.OnStatusText = nullptr;
  gen.OnCurrentSecurity = nullptr;
  gen.OnBusy = nullptr;
  gen.OnShowKindPage = nullptr;
  gen.OnReportHelpKind = nullptr;
  gen.OnUpdateMenus = nullptr;
  gen.OnPrintEnabled = nullptr;
  gen.OnSpecifyEnabled = nullptr;
  gen.OnToolBarStyle = nullptr;
  gen.OnFileBarStyle = nullptr;
  // Assigning an empty value clears all notices of the structure at once, so a new one needs no
  // line here.
  CompNotices() = {};
  DownNotices() = {};
  port_->OnRebuildRecentMenus = nullptr;
  if (gen.MainForm == port_.get()) gen.MainForm = nullptr;
}

void MainWindow::FormShow() {
  // Each category's load restyles what it rules (the program's
  // OnCategoryLoaded): the bars, the recent menus, the download items.
  SetupFile().LoadAll();
  presenter_->ApplicationHint("");
  const TMainFormPlacement place = RestoreMainFormBounds();
  // Without a positive width and height the window keeps the size it already has, at first the
  // constructor's 1024 by 720.
  if (place.Width > 0 && place.Height > 0)
    setGeometry(place.Left, place.Top, place.Width, place.Height);
  // Set after the geometry, so that a maximised window returns to those bounds when it is
  // restored.
  setWindowState(place.Maximised ? Qt::WindowMaximized : Qt::WindowNoState);
}

void MainWindow::StartIdleWork() { idleDriver_->Start(); }

QAction* MainWindow::Action(TCommandId id) const { return actions_->Action(id); }

void MainWindow::UpdateCommands() {
  // Goes first because the ticks of entry commands are read from the window bound here.
  BindEntryWindow();
  actions_->Refresh();
}

void MainWindow::ApplyEnabled(const TCommandSet& allowed) {
  allowed_ = allowed;
  UpdateCommands();
}

void MainWindow::SetTicked(TCommandId id, bool ticked) {
  // The stored value is what CommandTicked later answers. setChecked sends toggled but not
  // triggered.
  ticked_[static_cast<int>(id)] = ticked;
  Action(id)->setChecked(ticked);
}

// While tips are off the window watches every object of the program for
// the tip requests it then refuses.
void MainWindow::ShowHintTips(bool on) {
  // The panels are told even if nothing changed. The test below it keeps the application's filter
  // from being installed again on a repeated call.
  statusPanels_->ShowHintTips(on);
  if (on == hintTips_) return;
  hintTips_ = on;
  if (on)
    qApp->removeEventFilter(this);
  else
    qApp->installEventFilter(this);
}

void MainWindow::FollowActiveForm() {
  // Unlike activeSubWindow, this still names a window while another program is in front. With no
  // window left, the merger is handed null.
  QMdiSubWindow* current = mdiArea_->currentSubWindow();
  activeForm_ = current ? current->widget() : nullptr;
  merger_->Merge(activeForm_);
  BindEntryWindow();
}

// The pointer is taken afresh each time, so a freed window is never asked.
void MainWindow::BindEntryWindow() {
  // Gives null when there is no active form or when the form does not offer these commands;
  // CommandTicked allows for that.
  dispatcher_.Targets.EntryWindow = dynamic_cast<TEntryWindowCommands*>(activeForm_.data());
}

bool MainWindow::CommandTicked(TCommandId id) const {
  // The pause tick comes from the dispatcher, that of an entry call from the active entry window,
  // and the others from ticked_. Without an entry window an entry call counts as not ticked.
  switch (id) {
    case TCommandId::ChartPause:
      return dispatcher_.PauseTicked();
    default:
      if (const auto* call = std::get_if<TEntryCall>(&CommandRow(id).Call))
        return dispatcher_.Targets.EntryWindow && dispatcher_.Targets.EntryWindow->Ticks(*call);
      return ticked_[static_cast<int>(id)];
  }
}

void MainWindow::EnableMainWindow(bool on) { EnableOtherWindows(this, on); }

void MainWindow::SetBusyCursor(bool busy) {
  // Qt stacks override cursors, so each call with true needs one with false to bring the old
  // cursor back.
  if (busy)
    QApplication::setOverrideCursor(Qt::WaitCursor);
  else
    QApplication::restoreOverrideCursor();
}

bool MainWindow::CloseMainWindow() { return close(); }

bool MainWindow::MainWindowActive() const {
  const QWidget* active = QApplication::activeWindow();
  // No active window at all, as when another program is in front, counts as the main window being
  // active. Only another window of this program makes it false.
  return !active || active == this;
}

bool MainWindow::LongRunGoesOn() const { return OtherWindowsDisabled(); }

bool MainWindow::MainWindowShown() const { return isVisible(); }

TMainFormPlacement MainWindow::Placement() const {
  TMainFormPlacement place;
  place.Maximised = isMaximized();
  // The inner area without the frame, which is also what FormShow sets. PlaceMainWindow works with
  // the outer frame instead.
  const QRect bounds = geometry();
  place.Left = bounds.left();
  place.Top = bounds.top();
  place.Height = bounds.height();
  place.Width = bounds.width();
  return place;
}

bool MainWindow::FillOpenDialogDescriptions() {
  TNewOpenFileDlg* dialog = TNewOpenFileDlg::Current();
  // With no such dialog, or with another window in front of it, nothing is filled and the answer
  // is true.
  if (!dialog || QApplication::activeWindow() != dialog) return true;
  return dialog->FillDescriptions();
}

// Qt's own cascade sizes each window from its size hint alone, which
// leaves a grid window a bare title bar.
void MainWindow::CascadeWindows() {
  // The window on top stays on top, at the foot of the staircase.
  const QList<QMdiSubWindow*> windows = ShownChildren(QMdiArea::StackingOrder);
  // The title bar height below is read from the first window, so there must be one.
  if (windows.isEmpty()) return;
  std::vector<TRect> wanted;
  for (QMdiSubWindow* window : windows)
    wanted.push_back({0, 0, window->sizeHint().width(), window->sizeHint().height()});
  const QRect area = mdiArea_->viewport()->rect();
  // Each window is offset by the height of a title bar, which keeps the bars of those beneath in
  // view.
  const int step =
      windows.first()->style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, windows.first());
  // The tw:: is needed, since inside the class the plain name means this method, which takes no
  // arguments.
  const std::vector<TRect> places =
      tw::CascadeWindows(wanted, {0, 0, area.width(), area.height()}, step);
  // The list runs from the lowest window to the topmost, so raising them in turn keeps their
  // order. A maximised window has to be made normal before its place is set.
  for (int n = 0; n < windows.size(); ++n) {
    windows[n]->showNormal();
    windows[n]->setGeometry(RectOf(places[n]));
    windows[n]->raise();
  }
}

void MainWindow::TileHorizontally() { Tile(TTiling::Horizontal); }
void MainWindow::TileVertically() { Tile(TTiling::Vertical); }

QList<QMdiSubWindow*> MainWindow::ShownChildren(int order) const {
  QList<QMdiSubWindow*> shown;
  // Hidden and minimised windows are left out of cascading and tiling; maximised ones take part
  // and are restored there.
  for (QMdiSubWindow* window : mdiArea_->subWindowList(static_cast<QMdiArea::WindowOrder>(order)))
    if (window->isVisible() && !window->isMinimized()) shown.append(window);
  return shown;
}

// A window's fewest size is its frame's (title bar included, so it is
// taken once the window is no longer maximised) around what its contents
// need at the least.
void MainWindow::Tile(TTiling tiling) {
  // Creation order gives a window the same tile whichever one is active at the moment.
  const QList<QMdiSubWindow*> windows = ShownChildren(QMdiArea::CreationOrder);
  std::vector<TRect> fewest;
  for (QMdiSubWindow* window : windows) {
    window->showNormal();
    const QSize least = window->minimumSizeHint();
    fewest.push_back({0, 0, least.width(), least.height()});
  }
  const QRect area = mdiArea_->viewport()->rect();
  const std::vector<TRect> places =
      TileWindows(fewest, {0, 0, area.width(), area.height()}, tiling);
  for (int n = 0; n < windows.size(); ++n) windows[n]->setGeometry(RectOf(places[n]));
}

TRect MainWindow::AvailableArea() const {
  const QScreen* on = screen() ? screen() : QGuiApplication::primaryScreen();
  // With no screen at all the area is empty, with zero width and height.
  const QRect area = on ? on->availableGeometry() : QRect();
  return {area.left(), area.top(), area.width(), area.height()};
}

// The place is the window's outer frame; its inner geometry is what is set.
void MainWindow::PlaceMainWindow(const TMainFormPlace& place) {
  if (place.Maximised) {
    showMaximized();
    return;
  }
  showNormal();
  // The frame's thickness is the difference between the two rectangles, read once the window is
  // normal. With 8 pixels at the sides and foot and 30 at the top, an outer 800 by 600 at (0, 0)
  // becomes an inner 784 by 562 at (8, 30).
  const QRect outer = RectOf(place.Bounds);
  const QRect frame = frameGeometry();
  const QRect inner = geometry();
  setGeometry(outer.adjusted(inner.left() - frame.left(), inner.top() - frame.top(),
                             inner.right() - frame.right(), inner.bottom() - frame.bottom()));
}

void MainWindow::ShowAskPopup(TAskPopupKind popup, TScreenPoint at,
                              std::function<void(int code)> chosen) {
  TAskPopup* shown = MakeAskPopup(popup, this);
  // Set before the popup is shown, so that no choice can be made without it.
  shown->OnChosen = std::move(chosen);
  shown->PopupAt(QPoint(at.X, at.Y));
}

void MainWindow::closeEvent(QCloseEvent* event) {
  // Ignoring the event keeps the window open and makes close() return false, which CloseMainWindow
  // passes on.
  if (!FormCloseQuery()) {
    event->ignore();
    return;
  }
  FormClose(GenSwitch(), *this);
  event->accept();
}

void MainWindow::changeEvent(QEvent* event) {
  // Enabling the window enables every submenu of it whatever its rule;
  // the rules are read again once the submenus have followed.
  if (event->type() == QEvent::EnabledChange && isEnabled() && actions_) actions_->Refresh();
  if (event->type() == QEvent::WindowStateChange) {
    // The old state is compared with the new one so that only entering or leaving the minimised
    // state is reported; going from maximised to normal reports neither.
    const bool was = static_cast<QWindowStateChangeEvent*>(event)->oldState() & Qt::WindowMinimized;
    if (isMinimized() && !was) GenSwitch().SetMinimised();
    if (!isMinimized() && was) GenSwitch().SetRestored();
  }
  QMainWindow::changeEvent(event);
}

void MainWindow::dragEnterEvent(QDragEnterEvent* event) {
  // A drag that is not accepted here is refused by Qt and brings no drop.
  if (!FirstLocalFile(event->mimeData()).empty()) event->acceptProposedAction();
}

void MainWindow::dropEvent(QDropEvent* event) {
  const std::string path = FirstLocalFile(event->mimeData());
  if (path.empty()) return;
  event->acceptProposedAction();
  // Only the first local file is opened, even when several are dropped.
  handedFile_.OpenHandedFile(path, true, idleWork_.WorkingDirectory);
}

// A click on the window sends the splash away.
void MainWindow::mousePressEvent(QMouseEvent* event) {
  GenSwitch().Splash.HideSplash();
  QMainWindow::mousePressEvent(event);
}

bool MainWindow::event(QEvent* event) {
  // Status tips can arrive before the presenter exists, and then go to Qt's own handling.
  // Otherwise returning true keeps QMainWindow from showing the tip itself.
  if (event->type() != QEvent::StatusTip || !presenter_) return QMainWindow::event(event);
  presenter_->ApplicationHint(ToCp1252(static_cast<QStatusTipEvent*>(event)->tip()));
  return true;
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event) {
  // hintTips_ is tested because this filter also serves the viewport while tips are on. Returning
  // true stops the tip request before its widget gets it.
  if (event->type() == QEvent::ToolTip && !hintTips_) return true;
  // The press is not swallowed: it goes on to the area after the splash is hidden.
  if (watched == mdiArea_->viewport() && event->type() == QEvent::MouseButtonPress)
    GenSwitch().Splash.HideSplash();
  // The panels follow the window's width once the status bar has taken it.
  if (watched == statusPanels_ && event->type() == QEvent::Resize && !GenSwitch().Closing)
    presenter_->Status.ResizeStatusBar();
  return QMainWindow::eventFilter(watched, event);
}

}  // namespace tw
