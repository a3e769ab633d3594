// The program-wide part of the composition root: the service object's
// slots and ports, the controllers' notices and what the main window
// carries for the whole run.
#include "app/Wire.h"
#include "base/Globals.h"
#include "base/UiPort.h"
#include "controls/FileDescriptionReader.h"
#include "controls/ui/NewOpenFileDlg.h"
#include "data/BankConversionAsk.h"
#include "data/DocumentHost.h"
#include "data/ui/TW2AssocFileDlg.h"
#include "portfolio/NamePicker.h"
#include "services/ControllerNotices.h"
#include "services/DocumentHostBinding.h"
#include "services/GenSwitch.h"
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
  // A batch run counts as having the port even when none is installed, so its absence there is
  // accepted.
  wiring.Watch("UiPort", [] { return UiPortInstalled() || BatchMode; });
  // This watch and the name picker's carry a second function that puts null back. It clears the
  // global pointer, which would otherwise still point at an object its owner has destroyed.
  wiring.Watch(
      "BankConversionAsk", [] { return BankConversionAskInstalled(); },
      [] { InstallBankConversionAsk(nullptr); });
  wiring.Watch(
      "SharedNamePicker", [] { return SharedNamePicker() != nullptr; },
      [] { SetSharedNamePicker(nullptr); });
  wiring.Add("PriceFileReader", PriceFileReader());
  wiring.Add("ScreenTitleReader", ScreenTitleReader());
  wiring.Add("OpenFileDialog.NamePicker", TNewOpenFileDlg::NamePicker());
}

// Connects the single-run guard to the main window: parameters it receives go to the idle work,
// and a restore request brings the window back. Both handlers are in place before the class name
// is set. They hold a plain pointer, so the window must outlive their use.
void BindGuard(TWiring& wiring, MainWindow& window) {
  TRunOnlyOnce& guard = TRunOnlyOnce::Instance();
  wiring.Add("RunOnlyOnce.OnParams", guard.OnParams);
  wiring.Add("RunOnlyOnce.OnRestore", guard.OnRestore);
  MainWindow* shown = &window;
  guard.OnParams = [shown](const std::vector<std::string>& params) {
    shown->IdleWork().ParamsReceived(params);
  };
  guard.OnRestore = [shown] { RestoreMainWindow(shown); };
  guard.SetClassName();
}

}  // namespace

// Several of these points are still empty here. Targets.Gen is set later in WireProgram,
// Targets.Port in WirePortfolio and Targets.Down in WireDownloads.
void RegisterProgramPoints(TRoot& root) {
  TWiring& wiring = root.Wiring;
  MainWindow& window = root.Window;
  DocumentHost().RegisterPoints(wiring);
  CompNotices().RegisterPoints(wiring);
  DownNotices().RegisterPoints(wiring);
  window.Commands().Targets.RegisterPoints(wiring);
  window.HandedFile().RegisterPoints(wiring);
  window.IdleWork().RegisterPoints(wiring);
  WatchGlobalInstalls(wiring);
}

TGenCommander& WireProgram(TRoot& root) {
  MainWindow& window = root.Window;
  TStartupList& forms = root.Forms;
  // Made first because the registration and bindings below need it. It is returned so that
  // WireOptions can give it the options dialogs.
  TGenCommander& commander =
      forms.Own("TGenCommander", std::make_unique<TGenCommander>(GenSwitch(), window));
  RegisterProgramPoints(root);
  commander.RegisterPoints(root.Wiring);
  window.BindProgramWide();
  BindDocumentHost(DocumentHost(), GenSwitch());
  // Asks the presenter at each call, so the help context is that of the page shown then, not the
  // one at start.
  commander.PageHelpContext = [&window] { return window.Presenter().PageHelpContext(); };
  window.Commands().Targets.Gen = &commander;
  GenSwitch().Reports.Dialogs =
      &forms.Own("TPrinterDialogs", std::make_unique<TQtPrinterDialogs>(&window));
  auto& housekeeping =
      forms.Own("THousekeepingDialogs",
                std::make_unique<THousekeepingDialogs>(GenSwitch(), window.Commands(), &window));
  // The housekeeping dialogs are reached in two ways, by the commander and by the idle work's
  // welcome wizard. Both use this one object.
  commander.Housekeeping = &housekeeping;
  window.IdleWork().ShowWelcomeWizard = [&housekeeping] { housekeeping.ShowWelcomeWizard(); };
  window.HandedFile().Probe =
      &forms.Own("TImportLayoutProbe", std::make_unique<TImportLayoutProbe>());
  BindGuard(root.Wiring, window);
  // The global slot receives a plain pointer while Forms keeps the ownership. The undo function in
  // WatchGlobalInstalls is what empties the slot again.
  InstallBankConversionAsk(
      &forms.Own("TBankConversionDlg", std::make_unique<TDialogBankConversionAsk>(&window)));
  return commander;
}

}  // namespace tw
