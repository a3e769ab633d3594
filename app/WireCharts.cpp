// The chart windows: the chart-name dialog and their factory in the
// Companies controller, the Presentation options' redraw of every open
// chart window, the chart dialogs every chart window opens and the
// download controller's price history behind their History item and the
// current Portfolio their buy/sell lines come from.
#include "app/ProgramOptionsTargets.h"
#include "app/Wire.h"
#include "chartwin/ControllerPriceHistory.h"
#include "chartwin/CurrentPortfolio.h"
#include "chartwin/ui/ChartNames.h"
#include "chartwin/ui/ChartWindowFactory.h"
#include "chartwin/ui/QtChartDialogs.h"
#include "services/GenSwitch.h"
#include "shell/ui/MainWindow.h"

namespace tw {

void WireCharts(TRoot& root, TCompaniesParts& companies, TDownloadParts& downloads,
                TProgramOptionsTargets& options) {
  MainWindow& window = root.Window;
  TCompSwitch& control = companies.Control;
  auto& names = root.Forms.Own("TChartNames", std::make_unique<TChartNames>(&window));
  control.Services.ChartName = &names.Model();
  auto& factory = root.Forms.Own(
      "TChartWindows", std::make_unique<TChartWindowFactory>(*window.mdiArea(), control, names));
  factory.RegisterPoints(root.Wiring);
  factory.Dialogs = &root.Forms.Own("TChartDialogs", std::make_unique<TQtChartDialogs>(&window));
  factory.PriceHistory = &root.Forms.Own(
      "TControllerPriceHistory", std::make_unique<TControllerPriceHistory>(downloads.Control));
  factory.PortfolioFile =
      &root.Forms.Own("TCurrentPortfolio", std::make_unique<TCurrentPortfolio>(GenSwitch().Files));
  control.Services.Charts = &factory;
  options.RedrawCharts = [&control] { control.ApplyChartOptions(); };
}

}  // namespace tw
