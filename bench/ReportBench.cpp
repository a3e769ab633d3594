// Speed of the report control on the program's transactions report over
// generated Portfolios of 250 and 2,500 transactions: the page breaks
// (which must grow linearly), each file format, one repaint of a screen of
// the report control, shown on the offscreen platform, and saving the
// active report window through the service object beside the control's own
// export. Building the report itself is timed in PortReportsBench.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <chrono>

#include "BenchFolder.h"
#include "BenchWidgets.h"
#include "base/WindowTags.h"
#include "controls/ReportExport.h"
#include "controls/ReportPagination.h"
#include "controls/ui/MyReport.h"
#include "data/Portfolio.h"
#include "data/ShareTotals.h"
#include "reports/TransactionsReport.h"
#include "services/Controllers.h"
#include "services/GenSwitch.h"
#include "services/ui/QtMainFormPort.h"
#include "support/PortfolioGenerator.h"

namespace tw {
namespace {

constexpr int kFewTransactions = 250;
constexpr int kTransactions = 2500;

// The transactions report, with dealing costs, of a generated Portfolio of
// that many transactions, as many dividends and a fifth as many
// securities.
void BuildReport(TReportContent& r, int transactions) {
  TPortfolio p;
  test::GeneratePortfolio(p, {.Transactions = transactions,
                              .Dividends = transactions,
                              .Securities = transactions / 5,
                              .Traded = transactions / 5});
  TShareTotals(p).ComputeAll(THoldingDates{});
  TTransactionsChoices choices;
  choices.ShowDealCosts = true;
  r.Clear();
  BuildTransactionsReport(r, p, choices, {6, 16, "01Jan13"});
}

void BM_PageBreaks(benchmark::State& state) {
  TReportContent report;
  BuildReport(report, int(state.range(0)));
  for (auto _ : state) benchmark::DoNotOptimize(PaginateReport(report, 60, 3));
}
BENCHMARK(BM_PageBreaks)
    ->ArgName("transactions")
    ->Arg(kFewTransactions)
    ->Arg(kTransactions)
    ->Unit(benchmark::kMicrosecond);

void BM_Export(benchmark::State& state) {
  TReportContent report;
  BuildReport(report, kTransactions);
  TReportExportSettings settings;
  settings.todayText = "05Apr13";
  const auto format = static_cast<TReportFileFormat>(state.range(0));
  for (auto _ : state) {
    const std::string bytes = ReportFileBytes(report, format, settings);
    benchmark::DoNotOptimize(bytes.data());
    state.SetBytesProcessed(state.bytes_processed() + int64_t(bytes.size()));
  }
}
BENCHMARK(BM_Export)
    ->ArgName("format")  // 0 text, 1 tab, 2 comma, 3 HTML, 4 rich text
    ->DenseRange(0, 4)
    ->Unit(benchmark::kMillisecond);

// One whole screen drawn afresh on the shown control, as after Redraw or a
// plain scroll.
void BM_Repaint(benchmark::State& state) {
  TMyReport report;
  BuildReport(report.Content(), kTransactions);
  report.resize(1000, 700);
  report.show();
  report.KeyScroll(Qt::Key_PageDown);
  report.Redraw();
  QApplication::processEvents();
  bench::TPaintCounter counter(report.viewport());
  for (auto _ : state) report.viewport()->repaint();
  if (counter.Paints < state.iterations()) state.SkipWithError("the report was not painted");
}
BENCHMARK(BM_Repaint)->Unit(benchmark::kMillisecond);

// The Portfolio controller of one transactions-report window.
class ReportOwner : public TPortController {
 public:
  explicit ReportOwner(TMyReport& report) : report_(report) {}
  void SaveActiveReport(int mode, const std::string& path, int copies) override {
    if (report_.PrintOrSave(mode, path, copies) != 0) std::abort();
  }
  void CheckPricesCopied() override {}
  void RefreshAfterLoad() override {}
  void RefreshCaptions() override {}
  void RenameInPortfolioFiles(int, const std::string&, const std::string&) override {}
  void OpenPortfolioUpdate() override {}
  void OpenTransactions() override {}
  void OpenDividends() override {}
  void OpenCurrentSummary() override {}
  void OpenHistoricSummary() override {}
  void OpenTransactionsReport() override {}
  void OpenDividendsReport() override {}

 private:
  TMyReport& report_;
};

// Save report to file (to a name given, as after the save dialog) and the
// report control's own export of the same report to the same format, timed
// in turn.
void SaveBesideControlExport(benchmark::State& state) {
  QMdiArea area;
  QtMainFormPort form(area);
  auto* report = new TMyReport;
  BuildReport(report->Content(), kTransactions);
  QtMainFormPort::SetWindowTag(report, wtTransactionsReport);
  area.addSubWindow(report)->show();
  area.resize(1000, 700);
  area.show();
  ReportOwner owner(*report);
  TGenSwitch& gen = GenSwitch();
  gen.MainForm = &form;
  gen.PortSwitch = &owner;
  const std::string saved = (bench::Folder() / "saved.rtf").string();
  const std::string exported = (bench::Folder() / "exported.rtf").string();
  using Clock = std::chrono::steady_clock;
  std::chrono::duration<double> saving{}, exporting{};
  const auto save = [&] {
    const Clock::time_point start = Clock::now();
    if (gen.Reports.SaveReportToFile(saved) != saved) state.SkipWithError("not saved");
    saving += Clock::now() - start;
  };
  const auto exportOwn = [&] {
    const Clock::time_point start = Clock::now();
    if (report->PrintOrSave(0, exported, 1) != 0) state.SkipWithError("not exported");
    exporting += Clock::now() - start;
  };
  // Whichever writes first pays more (the file cache), so both are written
  // once before the timing and then take turns at going first.
  if (gen.Reports.SaveReportToFile(saved) != saved || report->PrintOrSave(0, exported, 1) != 0)
    state.SkipWithError("cannot write");
  bool saveFirst = true;
  for (auto _ : state) {
    if (saveFirst) {
      save();
      exportOwn();
    } else {
      exportOwn();
      save();
    }
    saveFirst = !saveFirst;
  }
  gen.PortSwitch = nullptr;
  gen.MainForm = nullptr;
  state.counters["save"] = benchmark::Counter(saving.count(), benchmark::Counter::kAvgIterations);
  state.counters["export"] =
      benchmark::Counter(exporting.count(), benchmark::Counter::kAvgIterations);
}
BENCHMARK(SaveBesideControlExport)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tw

int main(int argc, char** argv) { return tw::bench::RunWithApplication(argc, argv); }
