// The download part of the composition root: the download controller, the
// lists' services, the downloads' driver, the price-history dialog and
// copy, the reader that tells a handed price file, the download windows and
// the floating progress dialog of the lists' long commands.
#include <QMdiArea>

#include "app/ProgramOptionsTargets.h"
#include "app/Wire.h"
#include "base/WindowTags.h"
#include "companies/UpdateCompPrices.h"
#include "download/LoadedCompanies.h"
#include "download/PriceFileProbe.h"
#include "download/ui/EnterNamesDlg.h"
#include "download/ui/HistoryFileDlg.h"
#include "portfolio/UpdatePortPrices.h"
#include "services/GenSwitch.h"
#include "settings/OptDownload.h"
#include "shell/ImportLayoutProbe.h"
#include "shell/UnattendedSource.h"
#include "shell/ui/MainWindow.h"
#include "shell/ui/OtherWindows.h"

namespace tw {

// C++ builds members in the order the class declares them, not in the order written here. Dialup
// takes Host, Line, Fetch and MasterFiles, and Lists takes Downloads, Control, Days and Files, so
// changing the order of the declarations can hand a constructor something not yet built.
TDownloadParts::TDownloadParts(MainWindow& window, TUpdateCompPrices& companies,
                               TUpdatePortPrices& portfolios, TSelectedList& lists)
    : Host(&window),
      // Nobody answers a question in an unattended run.
      Dialup(Host, Line, Fetch, IsUnattendedRun() ? nullptr : &Prompt, ActiveConnection,
             MasterFiles),
      Files(GenSwitch(), companies, portfolios),
      Control(SetupFile(), lists),
      Merge(&window),
      Series(ProgramLoadedCompanies(), Merge, lists),
      Lists(Downloads, Control, Days, Files, lists) {}

TDownloadWindowParts::TDownloadWindowParts(MainWindow& window, TOptionsServices& options,
                                           TDownSwitch& down)
    : Windows(*window.mdiArea(), &window, options, SetupFile(), down), Dialogs(&window) {}

TDownloadParts& WireDownloads(TRoot& root, TPortfolioParts& portfolio, TCompaniesParts& companies) {
  MainWindow& window = root.Window;
  // Forms takes the parts over and gives back a reference. The controllers wired below keep
  // pointers into them, so the parts must live as long as those controllers are used.
  auto& parts = root.Forms.Own(
      "TDownSwitch", std::make_unique<TDownloadParts>(window, companies.PriceUpdater,
                                                      portfolio.PriceUpdater, root.Lists));
  TWiring& wiring = root.Wiring;
  TDownSwitch& control = parts.Control;
  // The points go to the wiring while they are still unset and are filled further down. A new
  // callback needs both halves, its registration and its assignment.
  control.RegisterPoints(wiring);
  parts.Lists.RegisterPoints(wiring);
  wiring.Add("SourceSeries.EnableWindows", parts.Series.EnableWindows);
  wiring.Add("HistoryCopy.FileChanged", parts.HistoryCopy.FileChanged);
  control.Lists = &parts.Lists;
  parts.Lists.Series = &parts.Series;
  parts.Series.EnableWindows = [&window](bool on) { EnableOtherWindows(&window, on); };
  control.Dialup = &parts.Dialup;
  control.HistoryCopy = &parts.HistoryCopy;
  TCompSwitch& compSwitch = companies.Control;
  // This and the three callbacks set on Lists below are the way back from the downloads to the
  // Companies and Portfolio controllers. Each captures a controller by reference, so both must
  // outlive the last download call.
  parts.HistoryCopy.FileChanged = [&compSwitch] { compSwitch.CompaniesFileChanged(); };
  TPortSwitch& portSwitch = portfolio.Control;
  parts.Lists.RefreshPortfolioWindows = [&portSwitch] { portSwitch.Refresh(); };
  parts.Lists.RebuildNameIndex = [&compSwitch] { compSwitch.BuildNameIndex(); };
  parts.Lists.ShowPortfolioUpdate = [&portSwitch] { portSwitch.OpenPortfolioUpdate(); };
  // The same controller is published twice, to code that goes through GenSwitch() and to the
  // window's commands. Change both together, or the two would work on different controllers.
  GenSwitch().DownSwitch = &control;
  window.Commands().Targets.Down = &control;
  // PriceFileReader() hands back a program-wide slot, the one WatchGlobalInstalls registers, and
  // the assignment installs the reader there. The lambda captures nothing, so it doesn't depend on
  // the life of these parts.
  PriceFileReader() = [](const std::filesystem::path& path, int source) {
    return PriceFileEntries(path, source);
  };
  return parts;
}

void BindDownloadOptions(TDownloadParts& downloads, TProgramOptionsTargets& options) {
  TDownSwitch& control = downloads.Control;
  // Bound in a step of its own because WireOptions builds the targets from the Portfolio and
  // Companies controllers alone.
  options.RefreshDownloadLists = [&control] { control.RefreshListWindows(); };
}

void WireDownloadWindows(TRoot& root, TDownloadParts& downloads, TCompaniesParts& companies,
                         TOptionsServices& options) {
  TDownSwitch& control = downloads.Control;
  TListServices& lists = downloads.Lists;
  auto& parts = root.Forms.Own(
      "TDownWindowHost", std::make_unique<TDownloadWindowParts>(root.Window, options, control));
  root.Wiring.Add("DownWindows.PlotChart", parts.Windows.PlotChart);
  root.Wiring.Add("DownWindows.CanPlotChart", parts.Windows.CanPlotChart);
  TCompSwitch& compSwitch = companies.Control;
  parts.Windows.PlotChart = [&compSwitch] { compSwitch.PlotActiveNameChart(); };
  parts.Windows.CanPlotChart = [&compSwitch] { return compSwitch.CanPlotCharts(); };
  control.Windows = &parts.Windows;
  lists.Dialogs = &parts.Dialogs;
  control.HistoryDialog = &root.Forms.Own(
      "THistoryFileDlg", std::make_unique<THistoryFileDlg>(MasterFiles, root.Lists, &root.Window));
  // The MakeProgress service set in WirePortfolio looks this slot up at each call, so from here on
  // it reports in the floating dialog instead of opening a box.
  GenSwitch().EnterNamesDlg =
      &root.Forms.Own("TEnterNamesDlg", std::make_unique<TEnterNamesDlg>(&root.Window));
  const TDownWindowHost& windows = parts.Windows;
  // Sources count from 1 up to and including kCapacity, so source 1 is watched under
  // wtDownloadListBase + 1. The tag is captured by value because each watch needs its own number
  // after the loop has ended.
  for (int source = 1; source <= TMasterFiles::kCapacity; ++source) {
    const int tag = wtDownloadListBase + source;
    root.Wiring.Watch("Window " + std::to_string(tag),
                      [&windows, tag] { return windows.Offers(tag); });
  }
}

}  // namespace tw
