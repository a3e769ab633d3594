#pragma once
// What the options dialogs reach beyond the settings, the service object
// and the loaded documents: the Portfolio Update window, the Portfolio's
// stop-loss marks and its total entry in a Companies file, the chart and
// download-list windows, the main window's hint handler and the brokers'
// comparison. The program's composition root implements it over the real
// windows and controllers; tests give a fake that logs each call.
#include <string>

namespace tw {

class TOptionsTargets {
 public:
  virtual ~TOptionsTargets() = default;

  // The Portfolio Update window, when open, takes the show-all choice, or
  // reloads for the total line.
  virtual void ApplyShowAllSecurities() = 0;
  virtual void RefreshPortfolioUpdate() = 0;
  // Every security of the loaded Portfolio loses its stop-loss mark.
  virtual void ClearStopLossMarks() = 0;
  // Every open chart window draws again with the chart defaults.
  virtual void RedrawChartWindows() = 0;
  virtual void DownRefreshListWindows() = 0;
  // The chart windows' Portfolio total item follows the loaded Portfolio.
  virtual void UpdatePortTotalItems() = 0;
  // The main window's hint handler, run once.
  virtual void RunHintHandler() = 0;
  // Adds the Portfolio's total name to the Companies file (without
  // extension), with 100000 as its typical price, and saves that file; a
  // failure is told to the user with its reason.
  virtual void AddTotalNameToCompaniesFile(const std::string& companiesFile) = 0;
  // The comparison of every broker's dealing costs on 5000, with only a
  // Close button.
  virtual void CompareDealingCosts() = 0;
};

}  // namespace tw
