// The options dialogs offscreen: opening a dialog until its first page is
// shown, a tab change (the old page freed, the new one made and filled),
// and filling a font list as long as a machine with many font families
// has.
#include <QComboBox>
#include <QCoreApplication>
#include <QTabWidget>
#include <memory>

#include "BenchFolder.h"
#include "BenchWidgets.h"
#include "base/Globals.h"
#include "settings/OptOperation.h"
#include "shell/ui/OptOperDlg.h"
#include "shell/ui/OptPresDlg.h"

namespace tw::bench {
namespace {

// Every request of the dialogs is taken and ignored.
class TQuietServices : public TOptionsServices {
 public:
  // Answers true with nothing written, so a dialog that asks for a save carries on as if it had
  // been done.
  bool SaveCategory(int) override { return true; }
  void FileModified(int) override {}
  void ShowCurrentFile(int) override {}
  void RebuildRecentMenus() override {}
  void TrimWindowList(int) override {}
  void UpdateMenus() override {}
  void SetToolBarStyle(int) override {}
  void SetFileBarStyle(int) override {}
  void RunHintHandler() override {}
  std::string PortfolioDeleteDate() override { return {}; }
  std::string BankDeleteDate() override { return {}; }
  void SetPortfolioDeleteDate(const std::string&) override {}
  void SetBankDeleteDate(const std::string&) override {}
  void CountBeforeDeleteDates() override {}
  std::string PortfolioTotalFile() override { return {}; }
  void SetPortfolioTotalFile(const std::string&) override {}
  bool CompaniesFileFull(const std::string&) override { return false; }
  void AddTotalNameToCompaniesFile(const std::string&) override {}
  void BuildNameIndex() override {}
  void PortRefreshEntryWindows() override {}
  void PortRefreshReports() override {}
  void UpdatePortTotalItems() override {}
  void CompReloadEntryWindows() override {}
  void CompRefreshReports() override {}
  void BankRefreshEntryWindows() override {}
  void BankRefreshReports() override {}
  void DownRefreshListWindows() override {}
  void RedrawChartWindows() override {}
  void ApplyReportFonts() override {}
  void ApplySmartScroll() override {}
  void ApplyShowAllSecurities() override {}
  void RefreshPortfolioUpdate() override {}
  void ClearStopLossMarks() override {}
  void CopyTaxRatesToPortfolio() override {}
  bool OffersCompareDealingCosts() override { return false; }
  void CompareDealingCosts() override {}
};

// Both callers declare the services before the dialog. The dialog is given a reference to them, so
// they must still exist when it is destroyed. The null second argument leaves the dialog without a
// parent, and the returned pointer is its sole owner.
std::unique_ptr<TOptionsDialog> MakeDialog(bool presentation, TOptionsServices& services) {
  if (presentation) return std::make_unique<TOptPresDlg>(services, nullptr);
  return std::make_unique<TOptOperDlg>(services, nullptr);
}

void Prepare() {
  InitGlobals();
  // Appending an empty name puts a separator at the end, so a folder /tmp/x becomes /tmp/x/. Both
  // kinds of file are pointed at the same bench folder.
  DataPaths[fkPortfolio] = DataPaths[fkCompanies] = (Folder() / "").string();
}

void OpenDialog(benchmark::State& state) {
  Prepare();
  TQuietServices services;
  for (auto _ : state) {
    // Made inside the loop and freed at the end of each pass, so the time covers construction and
    // destruction as well as the showing.
    auto dialog = MakeDialog(state.range(0) != 0, services);
    dialog->SelectTab(0);
    dialog->show();
    // Showing a widget leaves layout and paint events in the queue. Without this call the page
    // would be counted as shown before it had been drawn.
    QCoreApplication::processEvents();
    dialog->reject();
  }
}
// Argument 0 opens TOptOperDlg and 1 opens TOptPresDlg.
BENCHMARK(OpenDialog)->ArgName("presentation")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// Round the shown tabs, one change per iteration.
void TabChange(benchmark::State& state) {
  Prepare();
  TQuietServices services;
  const bool presentation = state.range(0) != 0;
  auto dialog = MakeDialog(presentation, services);
  dialog->show();
  // Looked up by object name, which must stay the same as the one the dialog sets. The dialog owns
  // the widget, so nothing is freed here.
  auto* tabs = dialog->findChild<QTabWidget*>("OptPages");
  // No two neighbours are equal, not even across the wrap from 0 back to 1. Setting the index that
  // is already current would change no page and would time nothing.
  const std::vector<int> shown =
      presentation ? std::vector<int>{1, 7, 0} : std::vector<int>{1, 2, 3, 7, 0};
  std::size_t next = 0;
  for (auto _ : state) {
    tabs->setCurrentIndex(shown[next]);
    QCoreApplication::processEvents();
    // With five tabs the positions run 0, 1, 2, 3, 4 and then 0 again.
    next = (next + 1) % shown.size();
  }
  dialog->reject();
}
BENCHMARK(TabChange)->ArgName("presentation")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// The font page's list filled and sorted with 400 family names.
void FontListOf400(benchmark::State& state) {
  QStringList families;
  // The names come in descending order, from "Family 399 Sans" at i = 0 to "Family 000 Sans" at i
  // = 399, so the sort has to move them. Padding to three digits makes text order agree with
  // number order.
  for (int i = 0; i < 400; ++i)
    families << QString("Family %1 Sans").arg(399 - i, 3, 10, QChar('0'));
  for (auto _ : state) {
    QComboBox list;
    // A fresh copy for each pass. Sorting families itself would leave every later pass with a list
    // already in order.
    QStringList sorted = families;
    sorted.sort(Qt::CaseInsensitive);
    list.addItems(sorted);
    // The sorted names start at 000, so this one is found at index 200, about halfway through the
    // list.
    list.setCurrentIndex(list.findText("Family 200 Sans", Qt::MatchExactly));
    benchmark::DoNotOptimize(list.count());
  }
}
BENCHMARK(FontListOf400)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tw::bench

int main(int argc, char** argv) { return tw::bench::RunWithApplication(argc, argv); }
