/*
 * Fills a chart window's callbacks with calls to the Companies controller and gives the window the
 * controller's name dialog. The callbacks hold the controller by reference, so it must outlive
 * their use.
 */
#include "chartwin/ChartWindowLinks.h"

#include "chartwin/PlotChartModel.h"
#include "companies/CompSwitch.h"

namespace tw {

void LinkToController(TPlotChartModel& window, TCompSwitch& companies) {
  TPlotChartModel::TLinks& links = window.Links;
  links.ShowChartBar = [&companies] { companies.DoShowChartBar(); };
  links.ShowChartBar2 = [&companies] { companies.DoShowChartBar2(); };
  links.AutoPlotChanged = [&companies](int state) { companies.DoAutoPlotChanged(state); };
  links.PauseChanged = [&companies](int state) { companies.DoPauseChanged(state); };
  window.NameDialog = companies.Services.ChartName;
}

}  // namespace tw
