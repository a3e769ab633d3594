// The Portfolio controller with its windows, dialogs and services, and the
// Portfolio reports.
#include <memory>

#include "app/Wire.h"
#include "base/Globals.h"
#include "base/ui/Cp1252.h"
#include "companies/CompSwitch.h"
#include "controls/ui/CheckGauge.h"
#include "controls/ui/EntryWindow.h"
#include "data/BankAccount.h"
#include "data/Portfolio.h"
#include "portfolio/UpdatePortPrices.h"
#include "portfolio/ui/EnterPortPrices.h"
#include "portfolio/ui/PortEntryWindows.h"
#include "portfolio/ui/StopLossDlg.h"
#include "reports/PortReportChoices.h"
#include "services/GenSwitch.h"
#include "shell/FloatingProgress.h"
#include "shell/UnattendedSource.h"
#include "shell/ui/MainWindow.h"

namespace tw {

namespace {

// The progress box of a run over Portfolio files; its Cancel stops the run.
std::unique_ptr<TCheckProgress> MakeRunProgress(QWidget* owner, const std::string& caption) {
  return std::make_unique<TCheckGauge>(owner, FromCp1252(caption), QStringLiteral("File:"));
}

// Fills the price updater's hooks so that it reaches the progress box, the main window and the
// controller through callbacks alone. The hooks are registered first and assigned afterwards.
void BindUpdaterProgress(TWiring& wiring, TPortfolioParts& parts, QWidget* owner) {
  TUpdatePortPrices::THooks& hooks = parts.PriceUpdater.Hooks;
  hooks.RegisterPoints(wiring);
  // An unattended run shows nothing.
  hooks.MakeProgress = [owner](const std::string& caption) -> std::unique_ptr<TCheckProgress> {
    // Tested at each run, not once at wiring. Null is how the updater learns that there is no box,
    // so whatever calls this hook must accept null.
    if (IsUnattendedRun()) return nullptr;
    return MakeRunProgress(owner, caption);
  };
  TPortWindowHost& host = parts.Windows;
  hooks.EnableWindows = [&host](bool on) { host.EnableMainWindow(on); };
  TPortSwitch& control = parts.Control;
  hooks.Refresh = [&control] { control.Refresh(); };
}

// The Chart buttons plot the highlighted security, the active name;
// Portfolio Update's Total plots the Portfolio's total entry.
void BindChartButtons(QWidget* made, TCompSwitch& charts) {
  // Decided once, when the window is made. If charts can't be plotted at that moment the callbacks
  // stay unset, and a window already open isn't bound later.
  if (!charts.CanPlotCharts()) return;
  const auto plotActiveName = [&charts] { charts.PlotActiveNameChart(); };
  // Portfolio Update is tried first because it needs two callbacks. Other entry windows are bound
  // only if they have a Chart button. A null window fails both casts and is left alone.
  if (auto* update = dynamic_cast<TEnterPortPrices*>(made)) {
    update->OnChart = plotActiveName;
    update->OnPlotTotal = [&charts] { charts.PlotPortfolioTotal(); };
  } else if (auto* entry = dynamic_cast<TEntryWindow*>(made);
             entry && entry->Button(TEntryWindow::btChart)) {
    entry->OnChart = plotActiveName;
  }
}

}  // namespace

// Asks the open Portfolio at each call and keeps no copy of the flag, so the answer follows later
// changes.
bool TCurrentPriceCopies::PricesNotCopied() const { return Portfolio().PricesNotCopied; }

// UpdatePrices is built on PriceUpdater, Control on Windows, and Practice on Control. The class's
// declarations set the real order of construction, so they must keep each of these ahead of its
// user.
TPortfolioParts::TPortfolioParts(MainWindow& window, TSelectedList& lists)
    : Postings(BankAccount(), DataPaths[fkPortfolio]),
      PriceUpdater(GenSwitch(), Portfolio()),
      UpdatePrices(PriceUpdater, lists),
      Windows(*window.mdiArea(), window),
      Control(GenSwitch(), Portfolio(), Windows),
      Currency(&window),
      CopyFromFile(&window),
      Practice(&window, Control),
      Specify(&window) {}

TPortfolioParts& WirePortfolio(TRoot& root) {
  MainWindow& window = root.Window;
  auto& parts =
      root.Forms.Own("TPortSwitch", std::make_unique<TPortfolioParts>(window, root.Lists));
  // Kept for the run as the other shared dialogs are; no command of this
  // edition shows it.
  root.Forms.Own("TStopLossDlg", std::make_unique<TStopLossDlg>(&window));
  // The services get plain pointers to members of the parts. Forms owns the parts as one object,
  // so these pointers stay good together and end together.
  TPortSwitch& control = parts.Control;
  TPortServices& services = control.Services;
  services.RegisterPoints(root.Wiring);
  services.Currency = &parts.Currency;
  services.CopyFromFile = &parts.CopyFromFile;
  services.PracticeWizard = &parts.Practice;
  services.PriceCopies = &parts.PriceCopies;
  services.PriceUpdater = &parts.PriceUpdater;
  // The rename run shows the floating progress dialog, so no box of its
  // own beside it.
  services.MakeProgress = [&window](const std::string& caption) -> std::unique_ptr<TCheckProgress> {
    // The slot is read at each call because WireDownloadWindows fills it in a separate step. While
    // it is empty, the run gets the ordinary progress box instead.
    if (TFloatingDialog* floating = GenSwitch().EnterNamesDlg.get())
      return std::make_unique<TFloatingProgress>(*floating, caption);
    return MakeRunProgress(&window, caption);
  };
  BindUpdaterProgress(root.Wiring, parts, &window);
  parts.UpdatePrices.RegisterPoints(root.Wiring);
  // The controller is published both here and as the window's command target. The two must name
  // the same object.
  GenSwitch().PortSwitch = &control;
  GenSwitch().PortfolioPostings = &parts.Postings;
  window.Commands().Targets.Port = &control;
  return parts;
}

// Takes the charts' controller as an argument, which WirePortfolio doesn't have, and so stands
// apart from it. It needs the parts that WirePortfolio returns.
void WirePortfolioWindows(TRoot& root, TPortfolioParts& portfolio, TCompSwitch& charts) {
  TPortSwitch& control = portfolio.Control;
  TBankPostingJournal& postings = portfolio.Postings;
  TUpdateThesePrices& updatePrices = portfolio.UpdatePrices;
  TSelectedList& lists = root.Lists;
  TCommandDispatcher& dispatcher = root.Window.Commands();
  MainWindow* owner = &root.Window;
  TWiring& wiring = root.Wiring;
  // Each tag gets a factory of its own. Capturing the local references by reference binds the
  // objects behind them, not the locals, so the factories still work after this function returns.
  // The tag and the owner pointer are copied, since those locals are gone by then.
  for (int tag : kPortEntryWindowTags)
    portfolio.Windows.Bind(tag, [tag, &control, &dispatcher, &postings, &lists, &updatePrices,
                                 owner, &charts, &wiring] {
      QWidget* made =
          MakePortEntryWindow(tag, control, dispatcher, postings, lists, updatePrices, owner);
      // The chart callbacks are set before WithOwnPoints gets the window, so it sees them as they
      // will be used.
      BindChartButtons(made, charts);
      return WithOwnPoints(wiring, tag, made);
    });
}

void WireReports(TRoot& root, TPortfolioParts& portfolio) {
  // Done ahead of binding the factories, so that a report window finds its choices already preset.
  PresetReportChoices();
  TPortSwitch& control = portfolio.Control;
  // The one portfolio service set here and not in WirePortfolio. Without this function the
  // reports' Specify pointer isn't supplied.
  control.Services.Specify = &portfolio.Specify;
  TCommandDispatcher& dispatcher = root.Window.Commands();
  TWiring& wiring = root.Wiring;
  for (int tag : kPortReportWindowTags)
    portfolio.Windows.Bind(tag, [tag, &control, &dispatcher, &wiring] {
      // Report windows skip BindChartButtons, so no charts controller is needed here.
      return WithOwnPoints(wiring, tag, MakePortReportWindow(tag, control, dispatcher));
    });
}

}  // namespace tw
