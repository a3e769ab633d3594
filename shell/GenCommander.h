#pragma once
// The general commands of the main window as the program carries them out:
// the file commands through the current-file services and the safe save of
// the service object, the child windows through its window registry, the
// tool-bar style and file-bar place through the Presentation settings, and
// the arrangement, popups and close through the main window itself.
//
// Printing and saving the active report, the printer set-up, help,
// manuals, web pages and the calculator go to the service object's
// reports, help and launchers. The name check and the download options are
// offered once the controller that shows them is bound, and so is the
// download prompt; the Operation and Presentation options once their
// opener is bound; backup, restore, the welcome wizard and the About boxes
// once Housekeeping is bound. The cost options are not offered yet: their
// command stays disabled.
#include <functional>

#include "base/Wiring.h"
#include "shell/GenCommands.h"
#include "shell/Housekeeping.h"
#include "shell/MainFrame.h"
#include "shell/OptionsOpener.h"

namespace tw {

class TGenSwitch;

class TGenCommander : public TGenCommands {
 public:
  TGenCommander(TGenSwitch& gen, TMainFrame& frame) : gen_(gen), frame_(frame) {}

  // The help context of the speed-bar page shown; the left Help button
  // shows it when no child window brings a context of its own.
  THook<int()> PageHelpContext;

  // The backup, welcome and About windows; empty until bound.
  TPort<THousekeeping> Housekeeping;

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

  void PrintActiveWindow() override;
  void PrinterSetup() override;
  void SaveReportToFile() override;
  void ExitProgram() override;
  void AskDownloadPrices() override;
  void ShowDownloadOptions(int page) override;
  void ShowNameCheck(int page) override;
  void ShowCalculator() override;

  // Contents: the active window's topic when it has one, else the contents
  // page. Index: the index page. Context: the active window's topic, else
  // the speed-bar page's.
  void ShowHelpContents() override;
  void ShowHelpIndex() override;
  void ShowContextHelp() override;
  void OpenManual(const std::string& fileName) override;
  void OpenWebPage(const std::string& address) override;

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

  // The options dialogs' opener; empty until bound.
  TPort<TOptionsOpener> Options;

  void RegisterPoints(TWiring& wiring) {
    wiring.Add("GenCommander.PageHelpContext", PageHelpContext);
    wiring.Add("GenCommander.Housekeeping", Housekeeping);
    wiring.Add("GenCommander.Options", Options);
  }
  void ShowOperationOptions(int page) override;
  void ShowPresentationOptions(int page) override;

  void ShowBackup() override;
  void ShowRestore() override;
  void ShowWelcomeWizard() override;
  void ShowAboutProgram() override;
  void ShowAboutComputer() override;

  // Not offered (see above); it does nothing.
  void ShowCostOptions(int page) override;

 private:
  int ActiveWindowHelpContext() const;

  TGenSwitch& gen_;
  TMainFrame& frame_;
};

}  // namespace tw
