// The Companies controller with its windows, dialogs and services, the
// shared name picker and the import of handed files.
#include <optional>

#include "app/Wire.h"
#include "base/FileKinds.h"
#include "companies/UpdateCompPrices.h"
#include "companies/ui/AdjustmentsDlg.h"
#include "companies/ui/ChartPricesReportDlg.h"
#include "companies/ui/CompReportWindow.h"
#include "companies/ui/EnterCompWindows.h"
#include "controls/FileDescriptionReader.h"
#include "controls/ui/NewOpenFileDlg.h"
#include "data/Companies.h"
#include "data/PriceDataList.h"
#include "portfolio/NamePicker.h"
#include "services/GenSwitch.h"
#include "shell/UnattendedSource.h"
#include "shell/ui/MainWindow.h"

namespace tw {

namespace {

// "Select name..." of the Open File dialog: a picker of its own over the
// names of all Companies files; the file that holds the picked name.
std::optional<std::string> PickCompaniesFile(QWidget* owner, TSelectedList& lists) {
  // The picker lives only for this call, apart from the shared one that WireCompanies installs.
  TGetNameDlg picker(owner, lists);
  int source = TGetNameModel::kCompaniesSource;
  std::string name, code;
  if (!picker.PickName(source, name, code)) return std::nullopt;
  // A cancelled pick and a name that the index finds in no file both end as nullopt, so the caller
  // gets either a file name or nothing, never an empty string.
  std::string file = NamesIndex().FileOfCodeOrName(name, code);
  if (file.empty()) return std::nullopt;
  return file;
}

void BindDialogs(TCompaniesParts& parts, MainWindow& window) {
  TCompDialogHost& dialogs = parts.Dialogs;
  TCompSwitch& control = parts.Control;
  // The inner callback is handed to the dialog to report a change: the controller is told first,
  // then the service object marks the Companies file as modified. The captured references name the
  // objects themselves, not the locals of this function, so they stay valid after it returns.
  dialogs.PriceAdjustmentsDialog = [&window, &control] {
    ShowAdjustmentsDlg(&window, [&control] {
      control.CompaniesFileChanged();
      GenSwitch().FileModified(fkCompanies);
    });
  };
  dialogs.SpecifyPricesReportDialog = [&window] {
    return RunChartPricesReportDlg(&window, Companies());
  };
  TNameCheckDialogs& nameChecks = parts.NameChecks;
  dialogs.CompaniesListDialog = [&nameChecks] { nameChecks.ShowCompaniesList(); };
  dialogs.NameCheckDialog = [&nameChecks](int check) { nameChecks.ShowNameCheck(check); };
  dialogs.CheckNamesDialog = [&nameChecks](int page) { nameChecks.ShowCheckNames(page); };
}

// The batch updater's progress and refresh, and the prices it takes from
// the loaded Portfolio.
void BindPriceUpdater(TWiring& wiring, TCompaniesParts& parts, TPortSwitch& portfolio,
                      MainWindow& window) {
  // The updater knows neither windows nor the Portfolio; it reaches both through these hooks
  // alone. They are registered before they are bound, so that the wiring can unbind them when the
  // program stops.
  TUpdateCompPrices::THooks& hooks = parts.PriceUpdater.Hooks;
  hooks.RegisterPoints(wiring);
  TCompPricesUpdates& updates = parts.PriceUpdates;
  // An unattended run shows nothing.
  hooks.ShowProgress = [&updates](const std::string& caption) {
    // The check is made at each call, not when the hook is bound. Only the opening of the progress
    // display is held back; the later progress and hide calls still reach PriceUpdates in an
    // unattended run.
    if (!IsUnattendedRun()) updates.ShowProgress(caption);
  };
  hooks.Progress = [&updates](const std::string& counter, const std::string& file) {
    updates.Progress(counter, file);
  };
  hooks.NameProgress = [&updates](const std::string& counter) { updates.NameProgress(counter); };
  hooks.HideProgress = [&updates] { updates.HideProgress(); };
  hooks.EnableWindows = [&window](bool on) { window.EnableMainWindow(on); };
  TCompSwitch& control = parts.Control;
  hooks.FileChanged = [&control] { control.CompaniesFileChanged(); };
  hooks.PriceOfName = [&portfolio](const std::string& name) { return portfolio.PriceOfName(name); };
}

void BindWindows(TWiring& wiring, TCompaniesParts& parts, TPortSwitch& portfolio,
                 MainWindow& window, TSelectedList& lists) {
  TCompSwitch& control = parts.Control;
  TUpdateCompPrices& updater = parts.PriceUpdater;
  TCommandDispatcher& dispatcher = window.Commands();
  // The factory runs when the host makes the window. WithOwnPoints then registers that window's
  // own hooks under its tag, and passes a null result through unchanged.
  for (int tag : kCompEntryWindowTags)
    parts.Windows.Bind(
        tag, [tag, &control, &portfolio, &updater, &lists, &dispatcher, &window, &wiring] {
          return WithOwnPoints(
              wiring, tag,
              MakeCompEntryWindow(tag, control, portfolio, updater, lists, dispatcher, &window));
        });
  // Unlike the entry windows, the reports are made without the main window as an argument, and
  // they read Companies() at the time they are made.
  for (int tag : {wtCompanyPricesReport, wtCompanyNamesReport})
    parts.Windows.Bind(tag, [tag, &control, &dispatcher, &wiring] {
      return WithOwnPoints(wiring, tag, MakeCompReport(tag, Companies(), control, dispatcher));
    });
}

}  // namespace

// The order of the members in the struct matters: Control takes Windows, NameChecks, Import and
// CopyNames take Control, and PriceUpdates takes both Control and PriceUpdater. The picker is
// created with plain new and never deleted here; the QPointer turns null once the main window has
// destroyed it.
TCompaniesParts::TCompaniesParts(MainWindow& window, TPortSwitch& portfolio, TSelectedList& lists)
    : Windows(*window.mdiArea()),
      Control(GenSwitch(), Companies(), Windows),
      NameChecks(&window, Control, portfolio, lists),
      Import(Control, Companies(), GenSwitch()),
      CopyNames(&window, Control),
      PriceUpdater(GenSwitch(), Companies()),
      PriceUpdates(window, *window.mdiArea(), Control, PriceUpdater),
      Picker(new TGetNameDlg(&window, lists)) {}

TCompaniesParts::~TCompaniesParts() = default;

TCompaniesParts& WireCompanies(TRoot& root, TPortfolioParts& portfolioParts) {
  MainWindow& window = root.Window;
  TPortSwitch& portfolio = portfolioParts.Control;
  TSelectedList& lists = root.Lists;
  // Made after the Portfolio parts and kept in the same forms list, so these parts are released
  // before the Portfolio controller they refer to.
  auto& parts =
      root.Forms.Own("TCompSwitch", std::make_unique<TCompaniesParts>(window, portfolio, lists));
  TCompSwitch& control = parts.Control;
  control.Services.RegisterPoints(root.Wiring);
  parts.Dialogs.RegisterPoints(root.Wiring);
  control.Services.Dialogs = &parts.Dialogs;
  control.Services.CopyNames = &parts.CopyNames;
  // One dialog object serves both ports, copying names and copying prices.
  control.Services.CopyPrices = &parts.CopyNames;
  BindDialogs(parts, window);
  BindPriceUpdater(root.Wiring, parts, portfolio, window);
  BindWindows(root.Wiring, parts, portfolio, window, lists);
  // The link runs both ways: the Companies parts were built on the Portfolio controller, and only
  // now can that controller be given the name checks and price updates. This is why the Portfolio
  // has to be wired first.
  portfolio.Services.NameChecks = &parts.NameChecks;
  portfolio.Services.UpdateCompanies = &parts.PriceUpdates;
  portfolioParts.UpdatePrices.Companies = &control;
  GenSwitch().CompSwitch = &control;
  window.Commands().Targets.Comp = &control;
  window.HandedFile().CompImport = &parts.Import;
  SetSharedNamePicker(parts.Picker.data());
  // This handler and the title reader below are program-wide slots, not members of the parts. The
  // picker's handler refers to the main window and the download list, so it may run only while
  // both exist.
  TNewOpenFileDlg::NamePicker() = [&window, &lists] { return PickCompaniesFile(&window, lists); };
  ScreenTitleReader() = [](const std::filesystem::path& path) {
    return TCompSwitch::ReadScreenFileTitle(path.string());
  };
  return parts;
}

}  // namespace tw
