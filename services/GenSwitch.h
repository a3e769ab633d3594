#pragma once
// The application service object: one program-wide TGenSwitch that every
// window and controller calls for program-wide services. It holds the run's
// flags, tells the main window what to show through 18 notification slots,
// and carries the services built on it: the window registry (Windows), the
// current files (Files), the safe save (Saver), the splash (Splash),
// printing and saving reports (Reports), the outside programs (Launchers)
// and the help (Help).
//
// Windows never call the main window: they call a firing operation here,
// which calls the slot the main window filled. A slot runs only while it is
// assigned and Closing is false, so before the main window exists and once
// closing is confirmed every firing is a no-op.
#include <string>

#include "base/Documents.h"
#include "base/Wiring.h"
#include "services/Controllers.h"
#include "services/CurrentFiles.h"
#include "services/FileSaver.h"
#include "services/HelpViewer.h"
#include "services/Launchers.h"
#include "services/MainFormPort.h"
#include "services/ReportOutput.h"
#include "services/Splash.h"
#include "services/UnsavedPostings.h"
#include "services/WindowRegistry.h"

namespace tw {

// The floating progress dialog of the download list's long commands,
// created at start-up.
class TFloatingDialog {
 public:
  virtual ~TFloatingDialog() = default;
  virtual void ShowAndRepaint() = 0;
  virtual void Hide() = 0;
  virtual bool IsActive() const = 0;
  // What the running command shows: its title, the file line ("2 of 5"
  // and the file's name) and the item line ("120 of 3000"); an empty text
  // clears a line.
  virtual void SetCaption(const std::string& caption) {}
  virtual void SetFileLine(const std::string& count, const std::string& file) {}
  virtual void SetNameLine(const std::string& count) {}
};

class TGenSwitch {
 public:
  TGenSwitch();
  TGenSwitch(const TGenSwitch&) = delete;
  TGenSwitch& operator=(const TGenSwitch&) = delete;

  // Registers the notification slots and the bound services under their
  // names.
  void RegisterPoints(TWiring& wiring);

  // The security last announced by SetCurrentSecurity.
  std::string CurrentSecurityName;
  std::string CurrentSecurityCode;
  bool ConnectFailed = false;  // the last dial-up connection attempt failed
  // Set by the main window's close query once closing is confirmed.
  bool Closing = false;
  bool InIdle = false;            // the main window's idle handler is running
  bool Minimised = false;         // the application is minimised
  bool StartingUp = true;         // start-up work not yet done
  bool FirstIdleRunning = false;  // the first idle call's start-up work runs
  bool FirstConnectPending = true;
  bool SavingReportToFile = false;

  // Notification slots, in their fixed order.
  THook<void()> OnClearStatus;
  THook<void()> OnClearPositions;
  THook<void(int kind)> OnFileModified;
  THook<void(bool on)> OnPrintEnabled;
  THook<void(bool on, int helpContext)> OnSpecifyEnabled;
  THook<void(int kind)> OnShowCurrentFile;
  THook<void(int kind)> OnReportHelpKind;
  THook<void(int kind)> OnShowKindPage;
  THook<void(int style)> OnFileBarStyle;
  // Nothing fires it: the locked mark follows OnShowCurrentFile.
  THook<void(bool locked, int kind)> OnFileLocked;
  THook<void()> OnUpdateMenus;
  THook<void(bool busy)> OnBusy;
  THook<void(int style)> OnToolBarStyle;
  THook<void(const std::string& text)> OnBalanceText;
  THook<void(const std::string& caption, const std::string& hint)> OnStatusText;
  THook<void(const std::string& name, const std::string& code, int kind)> OnCurrentSecurity;
  THook<void(int row, int count, int maximum)> OnGridPosition;
  THook<void(int row, int count, int maximum)> OnGridPosition2;

  // The main window (owner of every window the services open); nullptr
  // until it exists.
  TPort<TMainFormPort> MainForm;
  // What the program binds at start-up; nullptr where none is bound.
  TPort<TDocuments> Documents;
  TPort<TPortController> PortSwitch;
  TPort<TCompController> CompSwitch;
  TPort<TBankController> BankSwitch;
  TPort<TDownController> DownSwitch;
  TPort<TFloatingDialog> EnterNamesDlg;
  // What the Portfolio's unsaved changes posted into Bank files.
  TPort<TUnsavedPostings> PortfolioPostings;

  bool CalculatorStarted = false;  // this program started the calculator
  bool NamesDlgSuspended = false;  // the names dialog waits while minimised
  bool NamesDlgHidden = true;      // the last request was to hide it
  std::string NotepadTitle;        // title of the editor window this program opened
  bool WelcomeChoseAction = true;  // the last welcome wizard ended with a chosen action
  // While set, opening or creating a file opens no default window.
  bool SuppressDefaultWindow = false;
  bool WelcomeShowing = false;

  TWindowRegistry Windows;
  TCurrentFiles Files;
  TFileSaver Saver;
  TSplashService Splash;
  TReportOutput Reports{*this};
  TLaunchers Launchers{*this};
  THelpViewer Help;

  // Firing operations.
  // Also forgets the current security, even with no slot assigned.
  void ClearStatusBar();
  void ClearPositions();
  // A loaded kind counts as modified from here (its saved flag is cleared
  // here rather than by the window that shows it), then the slot fires.
  // Documents call it when the open file's document changed.
  void FileModified(int kind);
  void SetPrintEnabled(bool on);
  void SetSpecifyEnabled(bool on, int helpContext);
  void ShowCurrentFile(int kind);
  void SetReportHelpKind(int kind);
  void ShowKindPage(int kind);
  void SetFileBarStyle(int style);
  void UpdateMenus();
  void SetBusy(bool busy);
  void SetToolBarStyle(int style);
  void ShowBalanceText(const std::string& text);
  void ShowStatusText(const std::string& caption, const std::string& hint);
  // Fires, then remembers name and code.
  void SetCurrentSecurity(const std::string& name, const std::string& code, int kind);
  void ShowGridPosition(int row, int count, int maximum);
  void ShowGridPosition2(int row, int count, int maximum);
  // Has the main window rebuild its recent-file menus.
  void RebuildRecentMenus();
  // The kind's recent list takes path (services/RecentFiles.h) unless
  // Quiet, then the menus are rebuilt.
  void AddRecentFile(int kind, const std::string& path);

  // Nobody watches: the program runs unattended (BatchMode, set where such
  // a command starts). Every load and save is quiet then (as a run over
  // many files makes its own), windows stay open and idle work waits.
  bool Quiet() const;

  // Small state services.
  void WakeMessageLoop();
  // The application title: the edition's short code + "  [n]", or
  // "  [n:m]" when m >= 0 too; the edition's display name when n < 0.
  void ShowTitleProgress(int n, int m);

  // The floating names dialog: shown and hidden as asked, except while the
  // program is minimised, when only the last request is remembered.
  void ShowEnterNamesDlg();
  void HideEnterNamesDlg();
  void SetMinimised();
  void SetRestored();
  bool EnterNamesDlgActive() const;

 private:
  template <class Slot, class... Args>
  void Fire(const Slot& slot, const Args&... args) const {
    if (!Closing) slot(args...);
  }
};

// The program's service object.
TGenSwitch& GenSwitch();

}  // namespace tw
