#pragma once
// What the options dialogs and their pages ask of the rest of the program:
// saving a settings category, the main window's bars and menus, the loaded
// documents and the refreshes of the controllers' windows. The program
// binds its own (shell/ui/ProgramOptionsServices.h); tests give a fake
// that logs each call.
#include <string>

namespace tw {

class TOptionsServices {
 public:
  virtual ~TOptionsServices() = default;

  // --- Settings and main window.
  // Writes one settings category; false when it failed (the user told).
  virtual bool SaveCategory(int category) = 0;
  virtual void FileModified(int kind) = 0;
  virtual void ShowCurrentFile(int kind) = 0;
  virtual void RebuildRecentMenus() = 0;
  virtual void TrimWindowList(int maxWindows) = 0;
  virtual void UpdateMenus() = 0;
  virtual void SetToolBarStyle(int style) = 0;
  virtual void SetFileBarStyle(int style) = 0;
  // The main window's hint handler, run once.
  virtual void RunHintHandler() = 0;

  // --- The loaded documents (nothing happens for a kind not loaded).
  virtual std::string PortfolioDeleteDate() = 0;
  virtual std::string BankDeleteDate() = 0;
  virtual void SetPortfolioDeleteDate(const std::string& date) = 0;
  virtual void SetBankDeleteDate(const std::string& date) = 0;
  // Counts the dividends and bank entries before their delete-before dates.
  virtual void CountBeforeDeleteDates() = 0;
  // The Companies file that keeps the Portfolio's total value, without
  // folder and extension; empty for none.
  virtual std::string PortfolioTotalFile() = 0;
  virtual void SetPortfolioTotalFile(const std::string& name) = 0;
  // The Companies file (name with extension as a data file spells it, in
  // the Companies folder) holds as many names as a Companies file can.
  virtual bool CompaniesFileFull(const std::string& fileName) = 0;
  // Adds the Portfolio's total name to the Companies file (without
  // extension), with 100000 as its typical price.
  virtual void AddTotalNameToCompaniesFile(const std::string& name) = 0;
  // The loaded Portfolio's base currency takes the program's tax rates.
  virtual void CopyTaxRatesToPortfolio() = 0;

  // --- The controllers' windows.
  virtual void BuildNameIndex() = 0;
  virtual void PortRefreshEntryWindows() = 0;
  virtual void PortRefreshReports() = 0;
  virtual void UpdatePortTotalItems() = 0;
  virtual void CompReloadEntryWindows() = 0;
  virtual void CompRefreshReports() = 0;
  virtual void BankRefreshEntryWindows() = 0;
  virtual void BankRefreshReports() = 0;
  virtual void DownRefreshListWindows() = 0;
  // Every open chart window draws again with the chart defaults.
  virtual void RedrawChartWindows() = 0;
  // The comparison of every broker's dealing costs on 5000, with only a
  // Close button; offered once the Portfolio windows provide it.
  virtual bool OffersCompareDealingCosts() = 0;
  virtual void CompareDealingCosts() = 0;

  // --- Live presentation effects.
  // Fonts and layout re-applied to every open report.
  virtual void ApplyReportFonts() = 0;
  virtual void ApplySmartScroll() = 0;
  // The Portfolio Update window takes the show-all choice, or reloads for
  // the total line.
  virtual void ApplyShowAllSecurities() = 0;
  virtual void RefreshPortfolioUpdate() = 0;
  virtual void ClearStopLossMarks() = 0;
};

}  // namespace tw
