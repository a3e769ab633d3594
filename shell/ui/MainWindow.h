#pragma once
// The program's frame: the menu bar, the single bar or the tabbed speed
// bar, the file bar, the multiple-document area that hosts every child
// window, and the status bar. Menus, bars and popups are built once from
// the command table (shell/CommandTable.h); each item runs its row through
// the window's dispatcher, to whatever the program has bound there.
//
// It is the main form of the service object: its notification slots reach
// the presenter (shell/MainFormPresenter.h), which decides what the file
// panels, the status bar and the items show; it keeps the
// recent-file menus under File -> Reopen and the Open buttons, tells the service
// object when the current child window changes, lends the Edit menu and
// the menu bar to that window, runs the start-up and idle work, opens the
// files dropped on it, and closes through the close query.
//
// Its destructor touches nothing program-wide: by then the program has
// unbound it and released the program-wide objects.
#include <QList>
#include <QMainWindow>
#include <QPointer>
#include <memory>

#include "base/ui/MenuMerger.h"
#include "shell/CommandDispatcher.h"
#include "shell/CommandStates.h"
#include "shell/HandedFile.h"
#include "shell/IdleWork.h"
#include "shell/MainFormHost.h"
#include "shell/MainFormPresenter.h"
#include "shell/MainFrame.h"
#include "shell/MainMenus.h"
#include "shell/WindowTiling.h"
#include "shell/ui/ProgramRecentFiles.h"

class QMdiArea;
class QMdiSubWindow;
class QMenu;
class QToolBar;
class QToolButton;
class QVBoxLayout;

namespace tw {

class QtMainFormPort;
class TCommandActions;
class TFileBar;
class TIdleDriver;
class TLastFilesPopupMenu;
class TMainWindowState;
class TSelectedList;
class TSpeedBar;
class TStatusPanels;

class MainWindow : public QMainWindow, public TMainFormHost, public TMainFrame {
  Q_OBJECT
 public:
  // FormCreate: builds the menus and bars. lists: the program's download
  // list, for the handed files and the idle work.
  explicit MainWindow(TSelectedList& lists, QWidget* parent = nullptr);
  ~MainWindow() override;

  QMdiArea* mdiArea() const { return mdiArea_; }
  TIdleWork& IdleWork() { return idleWork_; }
  THandedFile& HandedFile() { return handedFile_; }

  // FormShow, before the window is first shown: the four settings files
  // are loaded, the chosen bars are shown and the window takes its stored
  // place.
  void FormShow();
  // From the next pass of the message loop, the first idle moment does
  // the start-up work and later ones the periodic work.
  void StartIdleWork();
  // Binds the window into the service object as its main form, with its
  // slots and the controllers' notices, and marks the program as starting
  // up; the splash is shown. The program's root calls it once.
  void BindProgramWide();
  // Takes the window's slots and its main-form port out of the service
  // object; nothing program-wide reaches it afterwards.
  void UnbindProgramWide();

  // Where the commands go. The program binds the general commands and each
  // controller as it comes; a command whose target is not bound stays
  // disabled.
  TCommandDispatcher& Commands() { return dispatcher_; }
  // The row's action, shared by every menu, bar and popup that shows it.
  QAction* Action(TCommandId id) const;
  // Reads every command's enabled and ticked state again, from the rows
  // the presenter last allowed and ticked and the services bound now.
  void UpdateCommands();

  // The bars and panels.
  QToolBar* SingleBar() const { return singleBar_; }
  TSpeedBar* SpeedBar() const { return speedBar_; }
  TFileBar* FileBar() const { return fileBar_; }
  TStatusPanels* StatusPanels() const { return statusPanels_; }
  QToolBar* ChartNavBar() const { return chartNavBar_; }
  QWidget* BusyLamp() const { return busyLamp_; }
  QMenu* ToolbarPopup() const { return toolbarPopup_; }
  QMenu* FileBarPopup() const { return fileBarPopup_; }
  QMenu* MainPopup() const { return mainPopup_; }
  TLastFilesPopupMenu* RecentMenus() const { return recentMenus_; }
  TMainFormPresenter& Presenter() { return *presenter_; }

  // What the presenter decides, applied (shell/ui/MainWindowState.h):
  // the rows the program's state allows, the ticks of the rows it ticks,
  // the current child window's menus merged into the menu bar.
  void ApplyEnabled(const TCommandSet& allowed);
  void SetTicked(TCommandId id, bool ticked);
  void FollowActiveForm();
  // Hints as pop-up tips anywhere in the program, or none (the status bar
  // shows them).
  void ShowHintTips(bool on);
  // The single bar, the speed bar and the document area, top to bottom,
  // with the file bar where it is placed.
  QVBoxLayout* FrameLayout() const { return frameLayout_; }

  // TMainFormHost.
  void EnableMainWindow(bool on) override;
  void SetBusyCursor(bool busy) override;
  bool CloseMainWindow() override;
  bool MainWindowActive() const override;
  bool LongRunGoesOn() const override;
  bool MainWindowShown() const override;
  TMainFormPlacement Placement() const override;
  bool FillOpenDialogDescriptions() override;

  // TMainFrame.
  void CascadeWindows() override;
  void TileHorizontally() override;
  void TileVertically() override;
  TRect AvailableArea() const override;
  void PlaceMainWindow(const TMainFormPlace& place) override;
  void ShowAskPopup(TAskPopupKind popup, TScreenPoint at,
                    std::function<void(int code)> chosen) override;

 protected:
  void closeEvent(QCloseEvent* event) override;
  // Minimising and restoring the window suspend and resume the floating
  // names dialog.
  void changeEvent(QEvent* event) override;
  void dragEnterEvent(QDragEnterEvent* event) override;
  void dropEvent(QDropEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;
  // A menu item's or button's hint goes to the presenter, not over the
  // status bar's panels.
  bool event(QEvent* event) override;

 private:
  // MainWindowBars.cpp: the menus, bars, popups and status bar.
  void BuildMenusAndBars();
  void BuildStatusBar();
  QMenu* BuildPopup(const std::vector<TMenuEntry>& entries);
  void LinkRecentMenus();
  void FillWindowList();

  void BindControllerNotices();
  void BindEntryWindow();
  bool CommandTicked(TCommandId id) const;
  void Tile(TTiling tiling);
  // The child windows that show (not minimised), in the order asked.
  QList<QMdiSubWindow*> ShownChildren(int order) const;

  QMdiArea* mdiArea_;
  std::unique_ptr<QtMainFormPort> port_;
  THandedFile handedFile_;
  TIdleWork idleWork_;
  TIdleDriver* idleDriver_;

  TCommandDispatcher dispatcher_;
  TCommandActions* actions_ = nullptr;
  std::unique_ptr<TMenuMerger> merger_;
  // What the window shows of the program's state, decided by the presenter.
  std::unique_ptr<TMainWindowState> state_;
  std::unique_ptr<TMainFormPresenter> presenter_;
  // The form of the current child window, which carries the Edit menu.
  QPointer<QWidget> activeForm_;
  // The rows the presenter last allowed and ticked.
  TCommandSet allowed_;
  TCommandSet ticked_;
  bool hintTips_ = true;

  QVBoxLayout* frameLayout_ = nullptr;
  QToolBar* singleBar_ = nullptr;
  TSpeedBar* speedBar_ = nullptr;
  TFileBar* fileBar_ = nullptr;
  TStatusPanels* statusPanels_ = nullptr;
  QToolBar* chartNavBar_ = nullptr;
  QToolButton* activeNameButton_ = nullptr;
  QWidget* busyLamp_ = nullptr;
  QMenu* toolbarPopup_ = nullptr;
  QMenu* fileBarPopup_ = nullptr;
  QMenu* mainPopup_ = nullptr;
  TProgramRecentFiles recentFiles_;
  TLastFilesPopupMenu* recentMenus_ = nullptr;
  std::vector<QAction*> windowList_;
};

}  // namespace tw
