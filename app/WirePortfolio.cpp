// The Portfolio controller with its windows, dialogs and services, and the
// Portfolio reports.
#include <memory>

#include "app/Wire.h"
#include "base/ui/Cp1252.h"
#include "controls/ui/CheckGauge.h"
#include "data/Portfolio.h"
#include "portfolio/BankPostingJournal.h"
#include "portfolio/UpdatePortPrices.h"
#include "portfolio/ui/PortEntryWindows.h"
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

void BindUpdaterProgress(TWiring& wiring, TPortfolioParts& parts, QWidget* owner) {
  TUpdatePortPrices::THooks& hooks = PortPriceUpdater().Hooks;
  hooks.RegisterPoints(wiring);
  // An unattended run shows nothing.
  hooks.MakeProgress = [owner](const std::string& caption) -> std::unique_ptr<TCheckProgress> {
    if (IsUnattendedRun()) return nullptr;
    return MakeRunProgress(owner, caption);
  };
  TPortWindowHost& host = parts.Windows;
  hooks.EnableWindows = [&host](bool on) { host.EnableMainWindow(on); };
  TPortSwitch& control = parts.Control;
  hooks.Refresh = [&control] { control.Refresh(); };
}

void UnbindUpdaterProgress() {
  TUpdatePortPrices::THooks& hooks = PortPriceUpdater().Hooks;
  hooks.MakeProgress = nullptr;
  hooks.EnableWindows = nullptr;
  hooks.Refresh = nullptr;
}

}  // namespace

bool TCurrentPriceCopies::PricesNotCopied() const { return Portfolio().PricesNotCopied; }

TPortfolioParts::TPortfolioParts(MainWindow& window)
    : Windows(*window.mdiArea(), window),
      Control(GenSwitch(), Portfolio(), Windows),
      Currency(&window),
      CopyFromFile(&window),
      Practice(&window, Control),
      Specify(&window) {}

TPortfolioParts& WirePortfolio(TRoot& root) {
  MainWindow& window = root.Window;
  auto& parts = root.Forms.Own("TPortSwitch", std::make_unique<TPortfolioParts>(window), [&window] {
    UnbindUpdaterProgress();
    GenSwitch().PortfolioPostings = nullptr;
    GenSwitch().PortSwitch = nullptr;
    window.Commands().Targets.Port = nullptr;
  });
  TPortSwitch& control = parts.Control;
  TPortServices& services = control.Services;
  services.RegisterPoints(root.Wiring);
  services.Currency = &parts.Currency;
  services.CopyFromFile = &parts.CopyFromFile;
  services.PracticeWizard = &parts.Practice;
  services.PriceCopies = &parts.PriceCopies;
  // The rename run shows the floating progress dialog, so no box of its
  // own beside it.
  services.MakeProgress = [&window](const std::string& caption) -> std::unique_ptr<TCheckProgress> {
    if (TFloatingDialog* floating = GenSwitch().EnterNamesDlg.get())
      return std::make_unique<TFloatingProgress>(*floating, caption);
    return MakeRunProgress(&window, caption);
  };
  BindUpdaterProgress(root.Wiring, parts, &window);
  TCommandDispatcher& dispatcher = window.Commands();
  for (int tag : kPortEntryWindowTags)
    parts.Windows.Bind(tag, [tag, &control, &dispatcher, &window] {
      return MakePortEntryWindow(tag, control, dispatcher, &window);
    });
  GenSwitch().PortSwitch = &control;
  GenSwitch().PortfolioPostings = &BankPostingJournal();
  dispatcher.Targets.Port = &control;
  return parts;
}

void WireReports(TRoot& root, TPortfolioParts& portfolio) {
  PresetReportChoices();
  TPortSwitch& control = portfolio.Control;
  control.Services.Specify = &portfolio.Specify;
  TCommandDispatcher& dispatcher = root.Window.Commands();
  for (int tag : kPortReportWindowTags)
    portfolio.Windows.Bind(tag, [tag, &control, &dispatcher] {
      return MakePortReportWindow(tag, control, dispatcher);
    });
}

}  // namespace tw
