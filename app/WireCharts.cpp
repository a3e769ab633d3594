// The chart windows: their factory in the Companies controller, the
// Presentation options' redraw of every open chart window, and the chart
// dialogs, which a later part binds.
#include "app/ProgramOptionsTargets.h"
#include "app/Wire.h"
#include "chartwin/ui/ChartWindowFactory.h"
#include "shell/ui/MainWindow.h"

namespace tw {

void WireCharts(TRoot& root, TCompaniesParts& companies, TProgramOptionsTargets& options) {
  MainWindow& window = root.Window;
  TCompSwitch& control = companies.Control;
  auto& factory = root.Forms.Own("TChartWindows",
                                 std::make_unique<TChartWindowFactory>(*window.mdiArea(), control),
                                 [&control, &options] {
                                   control.Services.Charts = nullptr;
                                   options.RedrawCharts = nullptr;
                                 });
  factory.RegisterPoints(root.Wiring);
  control.Services.Charts = &factory;
  options.RedrawCharts = [&control] { control.ApplyChartOptions(); };
}

}  // namespace tw
