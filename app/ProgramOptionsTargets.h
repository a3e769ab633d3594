#pragma once
// What the options dialogs reach beyond the settings and the loaded
// documents, over the running program's Portfolio and Companies
// controllers and its main window. The redraw of the chart windows and the
// refresh of the download-list windows are hooks, bound where the root
// makes those windows.
#include "base/Wiring.h"
#include "shell/OptionsTargets.h"

namespace tw {

class MainWindow;
class TCompSwitch;
class TPortSwitch;

class TProgramOptionsTargets : public TOptionsTargets {
 public:
  TProgramOptionsTargets(MainWindow& window, TPortSwitch& portfolio, TCompSwitch& companies);

  THook<void()> RedrawCharts;
  THook<void()> RefreshDownloadLists;
  void RegisterPoints(TWiring& wiring);

  void ApplyShowAllSecurities() override;
  void RefreshPortfolioUpdate() override;
  void ClearStopLossMarks() override;
  void RedrawChartWindows() override { RedrawCharts(); }
  void DownRefreshListWindows() override { RefreshDownloadLists(); }
  void UpdatePortTotalItems() override;
  void RunHintHandler() override;
  void AddTotalNameToCompaniesFile(const std::string& companiesFile) override;
  void CompareDealingCosts() override;

 private:
  MainWindow& window_;
  TPortSwitch& portfolio_;
  TCompSwitch& companies_;
};

}  // namespace tw
