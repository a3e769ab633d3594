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
// unbound it (UnbindProgramWide) and released the program-wide objects.
#include <QMainWindow>
#include <QPointer>
#include <memory>

#include "core/ui/MenuMerger.h"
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
class TSpeedBar;
class TStatusPanels;

class MainWindow : public QMainWindow, public TMainFormHost, public TMainFrame {
  Q_OBJECT
 public:
  // FormCreate: builds the menus and bars, binds the window into the
  // service object as its main form and marks the program as starting up;
  // the splash is shown.
  explicit MainWindow(QWidget* parent = nullptr);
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
  // Takes the window's slots and its main-form port out of the service
  // object; nothing program-wide reaches it afterwards.
  void UnbindProgramWide();

  // Where the commands go. The program binds the general commands and each
  // controller as it comes; a command whose target is not bound stays
  // disabled.
  TCommandDispatcher& Commands() { return dispatcher_; }
  // The row's action, shared by every menu, bar and popup that shows it.
  QAction* Action(TCommandId id) const;
  // Reads every command's enabled and ticked state again.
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

  // 1 the tabbed speed bar, anything else the single bar.
  void ShowToolBarStyle(int style);
  // 0 hidden, 1 above the tool bars, 2 below them, 3 at the bottom of the
  // window; anything else as 0.
  void PlaceFileBar(int position);

  // TMainFormHost.
  void EnableMainWindow(bool on) override;
  void SetBusyCursor(bool busy) override;
  bool CloseMainWindow() override;
  bool MainWindowActive() const override;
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

 private:
  // MainWindowBars.cpp: the menus, bars, popups and status bar.
  void BuildMenusAndBars();
  void BuildStatusBar();
  QMenu* BuildPopup(const std::vector<TMenuEntry>& entries);
  void LinkRecentMenus();
  void FillWindowList();

  void BindProgramWide();
  void ShowFileInTitle(int kind);
  void ActiveFormChange();
  void BindEntryWindow();
  TRuleInputs ReadRuleInputs() const;
  bool CommandTicked(TCommandId id) const;
  void Tile(TTiling tiling);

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
  // What the enabled rules read, as of the last update.
  TRuleInputs ruleInputs_;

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
