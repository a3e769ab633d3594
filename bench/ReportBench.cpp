// Speed of the report control on reports of 500 and 5,000 body lines of ten
// cells: building the coded lines and the page breaks (both must grow
// linearly), each file format, one repaint of a screen of the report
// control, shown on the offscreen platform, and saving the active report
// window through the service object beside the control's own export.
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
#include "services/Controllers.h"
#include "services/GenSwitch.h"
#include "services/ui/QtMainFormPort.h"

namespace tw {
namespace {

constexpr int kFewLines = 500;
constexpr int kLines = 5000;

void BuildReport(TReportContent& r, int lines) {
  r.Clear();
  r.Title = "Transactions";
  r.TitleSize = 18;
  r.ShowCommas = true;
  r.AddUpperLabel("Type of security", 18);
  r.AddUpperText(": <All entries>", 0);
  r.EndUpperLine();
  r.AddTitleLeft("Security");
  r.AddTitleLeft("Date");
  for (int c = 0; c < 8; ++c) r.AddTitleRight("Amount");
  r.EndTitleLine();
  for (int i = 0; i < lines; ++i) {
    r.AddBodyText("Security name " + std::to_string(i % 500), 20);
    r.AddBodyDate("05Apr13", 0);
    for (int c = 0; c < 7; ++c) r.AddBodyNumber(10, 2, (i + 1) * 1234.5 * (c + 1));
    r.AddBodyNumberTrailMinus(10, 2, -i * 3.25);
    r.EndBodyLine();
  }
  r.LeadingColumns = 2;
}

void BM_BuildLines(benchmark::State& state) {
  TReportContent report;
  for (auto _ : state) {
    BuildReport(report, int(state.range(0)));
    benchmark::DoNotOptimize(report.BodyLines().data());
  }
}
BENCHMARK(BM_BuildLines)
    ->ArgName("lines")
    ->Arg(kFewLines)
    ->Arg(kLines)
    ->Unit(benchmark::kMicrosecond);

void BM_PageBreaks(benchmark::State& state) {
  TReportContent report;
  BuildReport(report, int(state.range(0)));
  for (auto _ : state) benchmark::DoNotOptimize(PaginateReport(report, 60, 3));
}
BENCHMARK(BM_PageBreaks)
    ->ArgName("lines")
    ->Arg(kFewLines)
    ->Arg(kLines)
    ->Unit(benchmark::kMicrosecond);

void BM_Export(benchmark::State& state) {
  TReportContent report;
  BuildReport(report, kLines);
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
  BuildReport(report.Content(), kLines);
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
  BuildReport(report->Content(), kLines);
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
