// The program-wide part of the composition root: the service object's
// slots and ports, the controllers' notices and what the main window
// carries for the whole run.
#include "app/Wire.h"
#include "base/Globals.h"
#include "base/UiPort.h"
#include "base/ui/DialogHelp.h"
#include "controls/FileDescriptionReader.h"
#include "controls/ui/NewOpenFileDlg.h"
#include "data/BankConversionAsk.h"
#include "data/DocumentHost.h"
#include "data/ui/TW2AssocFileDlg.h"
#include "portfolio/NamePicker.h"
#include "services/ControllerNotices.h"
#include "services/DocumentHostBinding.h"
#include "services/GenSwitch.h"
#include "settings/SetupFile.h"
#include "shell/GenCommander.h"
#include "shell/ImportLayoutProbe.h"
#include "shell/ui/HousekeepingDialogs.h"
#include "shell/ui/MainWindow.h"
#include "shell/ui/PrinterDialogs.h"
#include "shell/ui/RunOnlyOnce.h"

namespace tw {

namespace {

// What the program installs globally rather than into an object of its
// own, known by whether it is installed.
void WatchGlobalInstalls(TWiring& wiring) {
  wiring.Watch("UiPort", [] { return UiPortInstalled() || BatchMode; });
  wiring.Watch("BankConversionAsk", [] { return BankConversionAskInstalled(); });
  wiring.Watch("SharedNamePicker", [] { return SharedNamePicker() != nullptr; });
  wiring.Add("HelpHandler", HelpHandler());
  wiring.Add("PriceFileReader", PriceFileReader());
  wiring.Add("ScreenTitleReader", ScreenTitleReader());
  wiring.Add("OpenFileDialog.NamePicker", TNewOpenFileDlg::NamePicker());
  wiring.Add("SetupFile.OnCategoryLoaded", SetupFile().OnCategoryLoaded);
}

void RegisterProgramPoints(TWiring& wiring, MainWindow& window, TGenCommander& commander) {
  GenSwitch().RegisterPoints(wiring);
  DocumentHost().RegisterPoints(wiring);
  CompNotices().RegisterPoints(wiring);
  DownNotices().RegisterPoints(wiring);
  window.Commands().Targets.RegisterPoints(wiring);
  window.HandedFile().RegisterPoints(wiring);
  window.IdleWork().RegisterPoints(wiring);
  commander.RegisterPoints(wiring);
  WatchGlobalInstalls(wiring);
}

void BindGuard(MainWindow& window) {
  TRunOnlyOnce& guard = TRunOnlyOnce::Instance();
  MainWindow* shown = &window;
  guard.OnParams = [shown](const std::vector<std::string>& params) {
    shown->IdleWork().ParamsReceived(params);
  };
  guard.OnRestore = [shown] { RestoreMainWindow(shown); };
  guard.SetClassName();
}

}  // namespace

TGenCommander& WireProgram(TRoot& root) {
  MainWindow& window = root.Window;
  TStartupList& forms = root.Forms;
  TGenCommander& commander =
      forms.Own("TGenCommander", std::make_unique<TGenCommander>(GenSwitch(), window),
                [&window] { window.Commands().Targets.Gen = nullptr; });
  RegisterProgramPoints(root.Wiring, window, commander);
  BindDocumentHost(DocumentHost(), GenSwitch());
  commander.PageHelpContext = [&window] { return window.Presenter().PageHelpContext(); };
  window.Commands().Targets.Gen = &commander;
  GenSwitch().Reports.Dialogs =
      &forms.Own("TPrinterDialogs", std::make_unique<TQtPrinterDialogs>(&window),
                 [] { GenSwitch().Reports.Dialogs = nullptr; });
  auto& housekeeping =
      forms.Own("THousekeepingDialogs",
                std::make_unique<THousekeepingDialogs>(GenSwitch(), window.Commands(), &window),
                [&commander, &window] {
                  commander.Housekeeping = nullptr;
                  window.IdleWork().ShowWelcomeWizard = nullptr;
                });
  commander.Housekeeping = &housekeeping;
  window.IdleWork().ShowWelcomeWizard = [&housekeeping] { housekeeping.ShowWelcomeWizard(); };
  window.HandedFile().Probe =
      &forms.Own("TImportLayoutProbe", std::make_unique<TImportLayoutProbe>(),
                 [&window] { window.HandedFile().Probe = nullptr; });
  BindGuard(window);
  auto& bankAsk =
      forms.Own("TBankConversionDlg", std::make_unique<TDialogBankConversionAsk>(&window),
                [] { InstallBankConversionAsk(nullptr); });
  InstallBankConversionAsk(&bankAsk);
  return commander;
}

}  // namespace tw
