#pragma once
// The options dialogs in the running program: what their hosts ask of the
// program, done through the service object, the settings store, the loaded
// documents and the bound controllers, and the opener of the Options menu.
//
// What lies beyond them (the Portfolio Update window, the Companies
// controller, the chart and download windows) is reached through the
// targets the program gives.
#include <QPointer>

#include "shell/OptionsOpener.h"
#include "shell/OptionsServices.h"
#include "shell/OptionsTargets.h"

class QWidget;

namespace tw {

class TProgramOptions : public TOptionsServices, public TOptionsOpener {
 public:
  // owner: the main window.
  TProgramOptions(QWidget* owner, TOptionsTargets& targets) : owner_(owner), targets_(targets) {}

  void ShowOperationOptions(int page) override;
  void ShowPresentationOptions(int page) override;
  void ShowCostOptions(int page) override;

  bool SaveCategory(int category) override;
  void FileModified(int kind) override;
  void ShowCurrentFile(int kind) override;
  void RebuildRecentMenus() override;
  void TrimWindowList(int maxWindows) override;
  void UpdateMenus() override;
  void SetToolBarStyle(int style) override;
  void SetFileBarStyle(int style) override;
  void RunHintHandler() override { targets_.RunHintHandler(); }

  std::string PortfolioDeleteDate() override;
  std::string BankDeleteDate() override;
  void SetPortfolioDeleteDate(const std::string& date) override;
  void SetBankDeleteDate(const std::string& date) override;
  void CountBeforeDeleteDates() override;
  std::string PortfolioTotalFile() override;
  void SetPortfolioTotalFile(const std::string& name) override;
  bool CompaniesFileFull(const std::string& fileName) override;
  void AddTotalNameToCompaniesFile(const std::string& name) override;
  void CopyTaxRatesToPortfolio() override;

  void BuildNameIndex() override;
  void PortRefreshEntryWindows() override;
  void PortRefreshReports() override;
  void UpdatePortTotalItems() override { targets_.UpdatePortTotalItems(); }
  void CompReloadEntryWindows() override;
  void CompRefreshReports() override;
  void BankRefreshEntryWindows() override;
  void BankRefreshReports() override;
  void DownRefreshListWindows() override { targets_.DownRefreshListWindows(); }
  void RedrawChartWindows() override { targets_.RedrawChartWindows(); }
  bool OffersCompareDealingCosts() override { return true; }
  void CompareDealingCosts() override { targets_.CompareDealingCosts(); }

  void ApplyReportFonts() override;
  void ApplySmartScroll() override;
  void ApplyShowAllSecurities() override { targets_.ApplyShowAllSecurities(); }
  void RefreshPortfolioUpdate() override { targets_.RefreshPortfolioUpdate(); }
  void ClearStopLossMarks() override { targets_.ClearStopLossMarks(); }

 private:
  QPointer<QWidget> owner_;
  TOptionsTargets& targets_;
};

}  // namespace tw
