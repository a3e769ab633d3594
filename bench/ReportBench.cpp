// Speed of the report control on reports of 500 and 5,000 body lines of ten
// cells: building the coded lines and the page breaks (both must grow
// linearly), each file format, and one repaint of a screen of the report
// control, shown on the offscreen platform.
#include <benchmark/benchmark.h>

#include <QApplication>

#include "BenchWidgets.h"
#include "controls/ReportExport.h"
#include "controls/ReportPagination.h"
#include "controls/ui/MyReport.h"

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

}  // namespace
}  // namespace tw

int main(int argc, char** argv) { return tw::bench::RunWithApplication(argc, argv); }
