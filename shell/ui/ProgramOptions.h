#pragma once
// The options dialogs in the running program: what their hosts ask of the
// program, done through the service object, the settings store, the loaded
// documents and the bound controllers, and the opener of the Options menu.
//
// The services that other parts of the program provide are reached through
// the hooks below; one left empty does nothing.
#include <QPointer>
#include <functional>

#include "shell/OptionsOpener.h"
#include "shell/OptionsServices.h"

class QWidget;

namespace tw {

class TProgramOptions : public TOptionsServices, public TOptionsOpener {
 public:
  // owner: the main window.
  explicit TProgramOptions(QWidget* owner) : owner_(owner) {}

  struct THooks {
    std::function<void()> ApplyShowAllSecurities;
    std::function<void()> RefreshPortfolioUpdate;
    std::function<void()> ClearStopLossMarks;
    std::function<void()> RedrawChartWindows;
    std::function<void()> DownRefreshListWindows;
    std::function<void()> UpdatePortTotalItems;
    std::function<void()> RunHintHandler;
    std::function<void(const std::string& companiesFile)> AddTotalNameToCompaniesFile;
    std::function<void()> CompareDealingCosts;
  } Hooks;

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
  void RunHintHandler() override { Run(Hooks.RunHintHandler); }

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
  void UpdatePortTotalItems() override { Run(Hooks.UpdatePortTotalItems); }
  void CompReloadEntryWindows() override;
  void CompRefreshReports() override;
  void BankRefreshEntryWindows() override;
  void BankRefreshReports() override;
  void DownRefreshListWindows() override { Run(Hooks.DownRefreshListWindows); }
  void RedrawChartWindows() override { Run(Hooks.RedrawChartWindows); }
  bool OffersCompareDealingCosts() override { return bool(Hooks.CompareDealingCosts); }
  void CompareDealingCosts() override { Run(Hooks.CompareDealingCosts); }

  void ApplyReportFonts() override;
  void ApplySmartScroll() override;
  void ApplyShowAllSecurities() override { Run(Hooks.ApplyShowAllSecurities); }
  void RefreshPortfolioUpdate() override { Run(Hooks.RefreshPortfolioUpdate); }
  void ClearStopLossMarks() override { Run(Hooks.ClearStopLossMarks); }

 private:
  static void Run(const std::function<void()>& hook) {
    if (hook) hook();
  }

  QPointer<QWidget> owner_;
};

}  // namespace tw
