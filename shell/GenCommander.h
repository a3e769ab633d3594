#pragma once
// The general commands of the main window as the program carries them out:
// the file commands through the current-file services and the safe save of
// the service object, the child windows through its window registry, the
// tool-bar style and file-bar place through the Presentation settings, and
// the arrangement, popups and close through the main window itself.
//
// The services of later parts of the program (options, printing, backup,
// the About boxes, the welcome wizard, help, manuals, web pages, the name
// check, the calculator) are not offered: their commands stay disabled.
// The download prompt is offered once a download controller is bound.
#include "shell/GenCommands.h"
#include "shell/MainFrame.h"

namespace tw {

class TGenSwitch;

class TGenCommander : public TGenCommands {
 public:
  TGenCommander(TGenSwitch& gen, TMainFrame& frame) : gen_(gen), frame_(frame) {}

  bool Offers(TGenCall call) const override;

  void NewFile(int kind) override;
  void OpenFileDialog(int kind) override;
  void SaveCurrentFile(int kind) override;
  void SaveFileAs(int kind) override;
  bool RenameFile(int kind) override;
  bool DeleteFileOfKind(int kind) override;
  bool EditFileDescription(int kind) override;
  bool EnsureFileLoaded(int kind) override;
  bool AskSaveModified(int kind) override;
  bool OpenFile(int kind, const std::string& path) override;

  void FileModified(int kind) override;
  void ShowCurrentFile(int kind) override;
  void RefreshWindowsOfKind(int kind) override;
  void UpdateMenus() override;

  void ExitProgram() override;
  void AskDownloadPrices() override;

  void CascadeWindows() override;
  void TileHorizontally() override;
  void TileVertically() override;
  void CloseActiveWindow() override;
  void CloseAllWindows() override;
  void ArrangeMainWindow(int mode) override;

  void SetToolBarStyle(int style) override;
  void SetFileBarPosition(int position) override;
  void ShowAskPopup(TAskPopupKind popup, TScreenPoint at,
                    std::function<void(int code)> chosen) override;

  // Not offered (see above); they do nothing.
  void ShowBackup() override {}
  void ShowRestore() override {}
  void PrintActiveWindow() override {}
  void PrinterSetup() override {}
  void SaveReportToFile() override {}
  void ShowOperationOptions(int) override {}
  void ShowPresentationOptions(int) override {}
  void ShowDownloadOptions(int) override {}
  void ShowCostOptions(int) override {}
  void ShowNameCheck(int) override {}
  void ShowCalculator() override {}
  void ShowWelcomeWizard() override {}
  void ShowHelpContents() override {}
  void ShowHelpIndex() override {}
  void ShowContextHelp() override {}
  void OpenManual(const std::string&) override {}
  void OpenWebPage(const std::string&) override {}
  void ShowAboutProgram() override {}
  void ShowAboutComputer() override {}

 private:
  TGenSwitch& gen_;
  TMainFrame& frame_;
};

}  // namespace tw
