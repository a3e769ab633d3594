// The main window's menus, bars, popups and status bar, all built from the
// command table's lists.
#include <QHBoxLayout>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QStatusBar>
#include <QTabWidget>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

#include "base/DpiScale.h"
#include "base/FileKinds.h"
#include "base/ui/DialogFonts.h"
#include "shell/CommandTable.h"
#include "shell/MainMenus.h"
#include "shell/ui/CommandActions.h"
#include "shell/ui/FileBar.h"
#include "shell/ui/LastFilesPopupMenu.h"
#include "shell/ui/MainWindow.h"
#include "shell/ui/MainWindowState.h"
#include "shell/ui/SpeedBar.h"
#include "shell/ui/StatusPanels.h"

namespace tw {

void MainWindow::BuildMenusAndBars() {
  SetDialogFont(this);
  QFont small = font();
  small.setPointSize(8);
  setFont(small);

  actions_ = new TCommandActions(
      this, MainWindowCommands(),
      [this](TCommandId id, const TRect& button) {
        BindEntryWindow();
        dispatcher_.Execute(id, button);
        UpdateCommands();
      },
      // The rules' answer is at hand; the controllers are asked only where
      // the rules allow.
      [this](TCommandId id) { return allowed_[static_cast<int>(id)] && dispatcher_.Available(id); },
      [this](TCommandId id) { return CommandTicked(id); });
  actions_->AddTo(menuBar(), MainMenuBar());
  QMenu* windowMenu = actions_->Submenu(TCommandId::MenuWindow);
  connect(windowMenu, &QMenu::aboutToShow, this, &MainWindow::FillWindowList);
  merger_ = std::make_unique<TMenuMerger>(menuBar(), windowMenu->menuAction());
  // The active chart window's "&Specify" items.
  merger_->AddFilledByChild(actions_->Submenu(TCommandId::ChartsSpecify));
  busyLamp_ = new QWidget;
  busyLamp_->setObjectName(QStringLiteral("StopGo"));
  busyLamp_->setFixedSize(ScaleToDpi(12, logicalDpiX()), ScaleToDpi(12, logicalDpiY()));
  // The menu bar places its corner by the size hint, which only a laid-out
  // widget gives.
  auto* corner = new QWidget;
  auto* cornerLayout = new QHBoxLayout(corner);
  cornerLayout->setContentsMargins(4, 2, 4, 2);
  cornerLayout->addWidget(busyLamp_);
  menuBar()->setCornerWidget(corner);

  singleBar_ = new QToolBar;
  singleBar_->setObjectName(QStringLiteral("GeneralToolbar"));
  singleBar_->setToolButtonStyle(Qt::ToolButtonTextOnly);
  actions_->AddTo(singleBar_, GeneralToolbar());
  speedBar_ = new TSpeedBar(*actions_);
  fileBar_ = new TFileBar;
  toolbarPopup_ = BuildPopup(ToolbarPopupMenu());
  fileBarPopup_ = BuildPopup(FileBarPopupMenu());
  mainPopup_ = BuildPopup(MainPopupMenu());
  singleBar_->setContextMenuPolicy(Qt::CustomContextMenu);
  connect(singleBar_, &QWidget::customContextMenuRequested, this,
          [this](const QPoint& at) { toolbarPopup_->popup(singleBar_->mapToGlobal(at)); });
  speedBar_->OnPopup = [this](const QPoint& at) { toolbarPopup_->popup(at); };
  fileBar_->OnPopup = [this](const QPoint& at) { fileBarPopup_->popup(at); };
  mdiArea_->setContextMenuPolicy(Qt::CustomContextMenu);
  connect(mdiArea_, &QWidget::customContextMenuRequested, this,
          [this](const QPoint& at) { mainPopup_->popup(mdiArea_->mapToGlobal(at)); });

  // Both bars are hidden until the settings choose one.
  singleBar_->hide();
  speedBar_->hide();
  fileBar_->hide();
  auto* frame = new QWidget;
  frameLayout_ = new QVBoxLayout(frame);
  frameLayout_->setContentsMargins(0, 0, 0, 0);
  frameLayout_->setSpacing(0);
  for (QWidget* part : {static_cast<QWidget*>(singleBar_), static_cast<QWidget*>(speedBar_),
                        static_cast<QWidget*>(mdiArea_)})
    frameLayout_->addWidget(part);
  frameLayout_->setStretchFactor(mdiArea_, 1);
  setCentralWidget(frame);
  BuildStatusBar();

  LinkRecentMenus();

  // The Portfolio page is the one shown, after the Companies page was.
  speedBar_->Pages()->setCurrentIndex(3);
  speedBar_->Pages()->setCurrentIndex(0);
}

// Seven panels; the chart buttons live in panel 3 (hidden until a chart
// window shows them) and the active-name menu in panel 4.
void MainWindow::BuildStatusBar() {
  setStatusBar(new QStatusBar);
  statusBar()->setObjectName(QStringLiteral("StatusBar"));
  statusBar()->setSizeGripEnabled(false);
  statusPanels_ = new TStatusPanels;
  statusBar()->addWidget(statusPanels_, 1);

  chartNavBar_ = new QToolBar;
  chartNavBar_->setToolButtonStyle(Qt::ToolButtonTextOnly);
  actions_->AddTo(chartNavBar_, tw::ChartNavBar());
  statusPanels_->SetPanelWidget(3, chartNavBar_);

  activeNameButton_ = new QToolButton;
  actions_->AddTo(activeNameButton_, ActiveNameMenu());
  activeNameButton_->setDefaultAction(Action(TCommandId::ActiveNameMenu));
  activeNameButton_->setPopupMode(QToolButton::InstantPopup);
  activeNameButton_->setToolButtonStyle(Qt::ToolButtonIconOnly);
  activeNameButton_->setArrowType(Qt::UpArrow);
  activeNameButton_->setAutoRaise(true);
  // The up arrow is the button's only mark.
  activeNameButton_->setStyleSheet(QStringLiteral("QToolButton::menu-indicator { image: none; }"));
  statusPanels_->SetPanelWidget(4, activeNameButton_);

  state_ = std::make_unique<TMainWindowState>(*this);
  presenter_ = std::make_unique<TMainFormPresenter>(*state_, *state_);
  presenter_->Status.LayoutStatusBar();
  statusPanels_->installEventFilter(this);
  statusPanels_->OnMouseMove = [this](int x) { presenter_->StatusBarMouseMove(x); };
  statusPanels_->OnMouseLeave = [this] { presenter_->Status.MouseLeave(); };
  connect(speedBar_->Pages(), &QTabWidget::currentChanged, this,
          [this](int page) { presenter_->SpeedBarPageChanged(page); });
  presenter_->SetPageHelpContext(speedBar_->Pages()->currentIndex());
}

QMenu* MainWindow::BuildPopup(const std::vector<TMenuEntry>& entries) {
  auto* popup = new QMenu(this);
  actions_->AddTo(popup, entries);
  return popup;
}

// The combined recent-file list is File -> Reopen and the single bar's
// Open drop-down; each kind's list drops down from its page's Open button.
void MainWindow::LinkRecentMenus() {
  recentMenus_ = new TLastFilesPopupMenu(recentFiles_, this);
  Action(TCommandId::FileReopen)->setMenu(recentMenus_->Combined());
  const struct {
    QToolBar* bar;
    TCommandId open;
    QMenu* list;
  } dropDowns[] = {
      {singleBar_, TCommandId::BarOpen, recentMenus_->Combined()},
      {speedBar_->Page(0), TCommandId::PagePortOpen, recentMenus_->OfKind(fkPortfolio)},
      {speedBar_->Page(2), TCommandId::PageBankOpen, recentMenus_->OfKind(fkBank)},
      {speedBar_->Page(3), TCommandId::PageCompOpen, recentMenus_->OfKind(fkCompanies)},
  };
  for (const auto& d : dropDowns) {
    auto* button = qobject_cast<QToolButton*>(d.bar->widgetForAction(Action(d.open)));
    button->setMenu(d.list);
    button->setPopupMode(QToolButton::MenuButtonPopup);
  }
  recentMenus_->Rebuild();
}

// The Window menu ends with the open child windows, the current one
// ticked; choosing one makes it current.
void MainWindow::FillWindowList() {
  QMenu* windowMenu = actions_->Submenu(TCommandId::MenuWindow);
  for (QAction* entry : windowList_) delete entry;
  windowList_.clear();
  const QList<QMdiSubWindow*> windows = mdiArea_->subWindowList();
  for (int n = 0; n < windows.size(); ++n) {
    QMdiSubWindow* window = windows[n];
    auto* entry =
        new QAction(QStringLiteral("&%1 %2").arg(n + 1).arg(window->windowTitle()), windowMenu);
    entry->setCheckable(true);
    entry->setChecked(window == mdiArea_->currentSubWindow());
    connect(entry, &QAction::triggered, this,
            [this, window] { mdiArea_->setActiveSubWindow(window); });
    windowMenu->addAction(entry);
    windowList_.push_back(entry);
  }
}

}  // namespace tw
