#pragma once
// What the main window's commands ask of the application service object
// and the frame around it: the file commands, printing, options, tools,
// the child windows, help and the tool-bar popups. The program binds one
// implementation at start-up; until then the commands that call it stay
// disabled, and so does every call it does not offer (Offers false).
#include <functional>
#include <string>

#include "services/AskPopups.h"
#include "shell/PopupPlacement.h"

namespace tw {

enum class TGenCall {
  NewFile,
  OpenFileDialog,
  SaveCurrentFile,
  SaveFileAs,
  RenameFile,
  DeleteFileOfKind,
  EditFileDescription,
  EnsureFileLoaded,
  OpenFile,
  ShowBackup,
  ShowRestore,
  PrintActiveWindow,
  PrinterSetup,
  SaveReportToFile,
  ExitProgram,
  AskDownloadPrices,
  ShowOperationOptions,
  ShowPresentationOptions,
  ShowDownloadOptions,
  ShowCostOptions,
  ShowNameCheck,
  ShowCalculator,
  ShowWelcomeWizard,
  CascadeWindows,
  TileHorizontally,
  TileVertically,
  CloseActiveWindow,
  CloseAllWindows,
  ArrangeMainWindow,
  ShowHelpContents,
  ShowHelpIndex,
  ShowContextHelp,
  OpenManual,
  OpenWebPage,
  ShowAboutProgram,
  ShowAboutComputer,
  SetToolBarStyle,
  SetFileBarPosition,
  ShowAskPopup,
};

class TGenCommands {
 public:
  virtual ~TGenCommands() = default;
  // Whether the call can be made now; a call answered false is never made.
  virtual bool Offers(TGenCall call) const = 0;

  // Files of a kind (1 Portfolio, 2 Companies, 3 Bank). Each acts on the
  // current file's own path, wherever it was opened from.
  virtual void NewFile(int kind) = 0;
  virtual void OpenFileDialog(int kind) = 0;
  virtual void SaveCurrentFile(int kind) = 0;
  virtual void SaveFileAs(int kind) = 0;
  // True when the file was renamed.
  virtual bool RenameFile(int kind) = 0;
  // After a confirmation naming the file's path, moves it to the trash and
  // only then empties the kind (document cleared, no current file). A
  // failure is reported to the user and the file stays loaded. True when
  // the file was deleted.
  virtual bool DeleteFileOfKind(int kind) = 0;
  // The description dialog; true when the description changed.
  virtual bool EditFileDescription(int kind) = 0;
  // Offers the Open dialog (without opening a window) when no file of the
  // kind is loaded; true when one is loaded afterwards.
  virtual bool EnsureFileLoaded(int kind) = 0;
  // Asks whether to save the kind's modified file; false when the user
  // cancels.
  virtual bool AskSaveModified(int kind) = 0;
  // Opens the file as the kind's current file; true when it loaded.
  virtual bool OpenFile(int kind, const std::string& path) = 0;
  virtual void ShowBackup() = 0;
  virtual void ShowRestore() = 0;

  // A loaded kind counts as modified from here; the window shows the marks.
  virtual void FileModified(int kind) = 0;
  // The kind's file panels, then its windows.
  virtual void ShowCurrentFile(int kind) = 0;
  // The captions and contents of the kind's windows.
  virtual void RefreshWindowsOfKind(int kind) = 0;
  // The menus and bars enabled by the loaded files.
  virtual void UpdateMenus() = 0;

  // The active report or chart.
  virtual void PrintActiveWindow() = 0;
  virtual void PrinterSetup() = 0;
  // Asks for the file name.
  virtual void SaveReportToFile() = 0;
  // Closes the main window through its close question.
  virtual void ExitProgram() = 0;

  // With the download option "Prompt on download".
  virtual void AskDownloadPrices() = 0;

  // The options dialogs at a page.
  virtual void ShowOperationOptions(int page) = 0;
  virtual void ShowPresentationOptions(int page) = 0;
  virtual void ShowDownloadOptions(int page) = 0;
  virtual void ShowCostOptions(int page) = 0;

  // The "Name Check" dialog at a page: 1 Portfolio files, 2 Companies files.
  virtual void ShowNameCheck(int page) = 0;
  virtual void ShowCalculator() = 0;
  virtual void ShowWelcomeWizard() = 0;

  // The child windows and the main window's place on its screen (0 left
  // half, 1 right half, 2 full screen).
  virtual void CascadeWindows() = 0;
  virtual void TileHorizontally() = 0;
  virtual void TileVertically() = 0;
  virtual void CloseActiveWindow() = 0;
  virtual void CloseAllWindows() = 0;
  virtual void ArrangeMainWindow(int mode) = 0;

  // Help: the contents and the index (each then at the active window's
  // topic when a child window exists), the topic of the active window or of
  // the speed-bar page shown, a manual by its file name, a web page.
  virtual void ShowHelpContents() = 0;
  virtual void ShowHelpIndex() = 0;
  virtual void ShowContextHelp() = 0;
  virtual void OpenManual(const std::string& fileName) = 0;
  virtual void OpenWebPage(const std::string& address) = 0;
  virtual void ShowAboutProgram() = 0;
  virtual void ShowAboutComputer() = 0;

  // The tool-bar style (0 single bar, 1 tabbed bars) and the file bar's
  // place (0 hidden, 1 above the tool bar, 2 below it, 3 bottom of the
  // window) chosen from their popups: stored in the Presentation settings,
  // which are marked changed, and shown. A style equal to the stored one
  // changes nothing.
  virtual void SetToolBarStyle(int style) = 0;
  virtual void SetFileBarPosition(int position) = 0;

  // Shows a tool bar's drop-down popup at the point and returns at once;
  // chosen follows exactly once, with the chosen item's code or 0.
  virtual void ShowAskPopup(TAskPopupKind popup, TScreenPoint at,
                            std::function<void(int code)> chosen) = 0;
};

}  // namespace tw
