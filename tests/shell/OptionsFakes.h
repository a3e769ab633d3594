/*
 * Records what the options code asks of the program as plain strings in call order, so that a test
 * can compare a whole sequence at once. One fake stands behind the option hosts and also holds the
 * little state they read back, such as dates and the total file; the other covers the calls that
 * go further out and only logs. Queries that just return a value leave no entry, so an expected
 * list holds actions alone. A helper puts a named file into the program's shared record of open
 * files, which the hosts consult.
 */
#pragma once
// A stand-in for what the options dialogs ask of the program: every call
// logged in order, the loaded documents' fields kept here, and the settings
// saved for real when writeSettings is set.
#include <set>
#include <string>
#include <vector>

#include "base/CurrentFile.h"
#include "settings/SetupFile.h"
#include "shell/OptionsServices.h"
#include "shell/OptionsTargets.h"

namespace tw::test {

// Tests match the logged text exactly, so changing a string here breaks their expected lists. Some
// entries differ from the method name, as in Port.RefreshReports or AddTotalName, and arguments
// follow after one space.
class FakeOptionsServices : public TOptionsServices {
 public:
  std::vector<std::string> calls;
  // While this is false, a save is logged and reported as successful without touching the disc.
  bool writeSettings = false;
  // Starting values that a test can recognise: finding 01Jan20 again after OK means that nothing
  // replaced the file's date.
  std::string portDate = "01Jan20";
  std::string bankDate = "02Feb21";
  std::string totalFile = "totals";
  // Names for which the companies file should answer that it is full; empty means that none is.
  std::set<std::string> fullFiles;
  bool offersCompare = false;

  // Logged before the save is tried, so a failed save shows up in the list too. With writeSettings
  // set, the result is that of the real save.
  bool SaveCategory(int category) override {
    Log("SaveCategory " + std::to_string(category));
    return !writeSettings || SetupFile().SaveCategory(category);
  }
  void FileModified(int kind) override { Log("FileModified " + std::to_string(kind)); }
  void ShowCurrentFile(int kind) override { Log("ShowCurrentFile " + std::to_string(kind)); }
  void RebuildRecentMenus() override { Log("RebuildRecentMenus"); }
  void TrimWindowList(int max) override { Log("TrimWindowList " + std::to_string(max)); }
  void UpdateMenus() override { Log("UpdateMenus"); }
  void SetToolBarStyle(int style) override { Log("SetToolBarStyle " + std::to_string(style)); }
  void SetFileBarStyle(int style) override { Log("SetFileBarStyle " + std::to_string(style)); }
  void RunHintHandler() override { Log("RunHintHandler"); }
  std::string PortfolioDeleteDate() override { return portDate; }
  std::string BankDeleteDate() override { return bankDate; }
  // Stores as well as logs, so a later PortfolioDeleteDate returns the new date and a test can
  // check either the value or the number of calls.
  void SetPortfolioDeleteDate(const std::string& date) override {
    portDate = date;
    Log("SetPortfolioDeleteDate " + date);
  }
  void SetBankDeleteDate(const std::string& date) override {
    bankDate = date;
    Log("SetBankDeleteDate " + date);
  }
  void CountBeforeDeleteDates() override { Log("CountBeforeDeleteDates"); }
  std::string PortfolioTotalFile() override { return totalFile; }
  void SetPortfolioTotalFile(const std::string& name) override {
    totalFile = name;
    Log("SetPortfolioTotalFile " + name);
  }
  // An exact match on the name, with case and extension counting. The query is not logged.
  bool CompaniesFileFull(const std::string& file) override { return fullFiles.count(file) > 0; }
  void AddTotalNameToCompaniesFile(const std::string& name) override {
    Log("AddTotalName " + name);
  }
  void CopyTaxRatesToPortfolio() override { Log("CopyTaxRatesToPortfolio"); }
  bool OffersCompareDealingCosts() override { return offersCompare; }
  void CompareDealingCosts() override { Log("CompareDealingCosts"); }
  void BuildNameIndex() override { Log("BuildNameIndex"); }
  void PortRefreshEntryWindows() override { Log("Port.RefreshEntryWindows"); }
  void PortRefreshReports() override { Log("Port.RefreshReports"); }
  void UpdatePortTotalItems() override { Log("Comp.UpdatePortTotalItems"); }
  void CompReloadEntryWindows() override { Log("Comp.ReloadEntryWindows"); }
  void CompRefreshReports() override { Log("Comp.RefreshReports"); }
  void BankRefreshEntryWindows() override { Log("Bank.RefreshEntryWindows"); }
  void BankRefreshReports() override { Log("Bank.RefreshReports"); }
  void DownRefreshListWindows() override { Log("Down.RefreshListWindows"); }
  void RedrawChartWindows() override { Log("RedrawChartWindows"); }
  void ApplyReportFonts() override { Log("ApplyReportFonts"); }
  void ApplySmartScroll() override { Log("ApplySmartScroll"); }
  void ApplyShowAllSecurities() override { Log("ApplyShowAllSecurities"); }
  void RefreshPortfolioUpdate() override { Log("RefreshPortfolioUpdate"); }
  void ClearStopLossMarks() override { Log("ClearStopLossMarks"); }

 private:
  // Takes the string by value and moves it into the list, so the joined texts built by the callers
  // are not copied again.
  void Log(std::string call) { calls.push_back(std::move(call)); }
};

// The file `name` of `kind` as the open one.
inline void LoadAsCurrent(int kind, const std::string& name) {
  // Only the name is set; the other fields keep the defaults of TCurrentFile. The current file is
  // shared state that outlives a test, which is why OptionsEnv forgets the three kinds before each
  // use.
  TCurrentFile file;
  file.Name = name;
  MakeCurrent(kind, file);
}

// What lies beyond the options' own services, each call logged.
class FakeOptionsTargets : public TOptionsTargets {
 public:
  // A log of its own, separate from the one in FakeOptionsServices, even for methods that both
  // classes have.
  std::vector<std::string> calls;

  void ApplyShowAllSecurities() override { calls.push_back("ApplyShowAllSecurities"); }
  void RefreshPortfolioUpdate() override { calls.push_back("RefreshPortfolioUpdate"); }
  void ClearStopLossMarks() override { calls.push_back("ClearStopLossMarks"); }
  void RedrawChartWindows() override { calls.push_back("RedrawChartWindows"); }
  void DownRefreshListWindows() override { calls.push_back("DownRefreshListWindows"); }
  void UpdatePortTotalItems() override { calls.push_back("UpdatePortTotalItems"); }
  void RunHintHandler() override { calls.push_back("RunHintHandler"); }
  // The text differs from the other fake's entry for the same method, which is AddTotalName, so
  // expected lists cannot be carried over from one to the other.
  void AddTotalNameToCompaniesFile(const std::string& file) override {
    calls.push_back("AddTotalNameToCompaniesFile " + file);
  }
  void CompareDealingCosts() override { calls.push_back("CompareDealingCosts"); }
};

}  // namespace tw::test
