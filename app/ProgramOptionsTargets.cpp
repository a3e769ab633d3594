#include "app/ProgramOptionsTargets.h"

#include "base/CurrentFile.h"
#include "base/FileKinds.h"
#include "base/MenuPaths.h"
#include "base/MessageBox.h"
#include "companies/CompSwitch.h"
#include "controls/ui/ListGridColors.h"
#include "data/NamedFiles.h"
#include "data/Portfolio.h"
#include "portfolio/PortSwitch.h"
#include "portfolio/ui/CompareCostsDlg.h"
#include "shell/ui/MainWindow.h"

namespace tw {

namespace {

// The typical price that sets the price scale of the total's entry.
constexpr double kTotalTypicalPrice = 100000;

}  // namespace

TProgramOptionsTargets::TProgramOptionsTargets(MainWindow& window, TPortSwitch& portfolio,
                                               TCompSwitch& companies)
    : window_(window), portfolio_(portfolio), companies_(companies) {}

void TProgramOptionsTargets::RegisterPoints(TWiring& wiring) {
  wiring.Add("Options.RedrawChartWindows", RedrawCharts);
  wiring.Add("Options.DownRefreshListWindows", RefreshDownloadLists);
}

void TProgramOptionsTargets::ApplyShowAllSecurities() { portfolio_.ApplyShowAllSecurities(); }

void TProgramOptionsTargets::RefreshPortfolioUpdate() { portfolio_.RefreshPortfolioUpdate(); }

void TProgramOptionsTargets::ClearStopLossMarks() { portfolio_.ClearStopLossMarks(); }

void TProgramOptionsTargets::UpdatePortTotalItems() {
  companies_.UpdatePortTotalItems(Current(fkPortfolio).Loaded && Portfolio().HasTotalsFile());
}

// An empty hint gives the status bar's first panel its own text again. The
// handler runs when "Use system colors" changes, which recolours the list grids.
void TProgramOptionsTargets::RunHintHandler() {
  window_.Presenter().ApplicationHint("");
  ApplyListGridColors();
}

// A file that is locked takes no name: the user is told why, and the
// Portfolio keeps the file as its choice.
void TProgramOptionsTargets::AddTotalNameToCompaniesFile(const std::string& companiesFile) {
  const std::string name = TPortSwitch::PortfolioTotalName();
  if (companies_.AddNameToCompaniesFile(companiesFile, name, kTotalTypicalPrice)) return;
  if (IsOpenFile(fkCompanies, companiesFile) && Current(fkCompanies).Locked)
    TaskMsgDlg("Companies File Locked",
               "The Companies file " + companiesFile + " is locked, so the Portfolio total [" +
                   name + "] cannot be added to it.\r\rUnlock it in " +
                   MenuPath(TMenuPlace::FileInformation) + ".",
               false, MsgKind::Warning, mbOK);
}

void TProgramOptionsTargets::CompareDealingCosts() { ShowCostsComparisonFromOptions(&window_); }

}  // namespace tw
