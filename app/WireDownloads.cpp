// The download part of the composition root: the download controller, the
// lists' services, the downloads' driver, the price-history copy and the
// reader that tells a handed price file.
#include "app/ProgramOptionsTargets.h"
#include "app/Wire.h"
#include "companies/UpdateCompPrices.h"
#include "download/PriceFileProbe.h"
#include "portfolio/UpdatePortPrices.h"
#include "services/GenSwitch.h"
#include "settings/OptDownload.h"
#include "shell/ImportLayoutProbe.h"
#include "shell/ui/MainWindow.h"

namespace tw {

TDownloadParts::TDownloadParts()
    : Dialup(Host, Line, Fetch, nullptr, ActiveConnection, MasterFiles),
      Files(GenSwitch(), CompPriceUpdater(), PortPriceUpdater()),
      Control(SetupFile()) {}

TDownloadParts& WireDownloads(TRoot& root, TPortfolioParts& portfolio, TCompaniesParts& companies) {
  MainWindow& window = root.Window;
  auto& parts = root.Forms.Own("TDownSwitch", std::make_unique<TDownloadParts>(), [&window] {
    GenSwitch().DownSwitch = nullptr;
    window.Commands().Targets.Down = nullptr;
    PriceFileReader() = nullptr;
  });
  TDownSwitch& control = parts.Control;
  control.RegisterPoints(root.Wiring);
  parts.Lists.RegisterPoints(root.Wiring);
  control.Lists = &parts.Lists;
  control.Dialup = &parts.Dialup;
  control.HistoryCopy = &parts.HistoryCopy;
  TCompSwitch& compSwitch = companies.Control;
  parts.HistoryCopy.FileChanged = [&compSwitch] { compSwitch.CompaniesFileChanged(); };
  TPortSwitch& portSwitch = portfolio.Control;
  parts.Lists.RefreshPortfolioWindows = [&portSwitch] { portSwitch.Refresh(); };
  parts.Lists.RebuildNameIndex = [&compSwitch] { compSwitch.BuildNameIndex(); };
  GenSwitch().DownSwitch = &control;
  window.Commands().Targets.Down = &control;
  PriceFileReader() = [](const std::filesystem::path& path, int source) {
    return PriceFileEntries(path, source);
  };
  return parts;
}

void BindDownloadOptions(TRoot& root, TDownloadParts& downloads, TProgramOptionsTargets& options) {
  TDownSwitch& control = downloads.Control;
  options.RefreshDownloadLists = [&control] { control.RefreshListWindows(); };
  root.Forms.Add("TDownSwitch.RefreshListWindows", {},
                 [&options] { options.RefreshDownloadLists = nullptr; });
}

}  // namespace tw
