// Speed of the report control on reports of thousands of body lines of ten
// cells: building the coded lines, the screen layout and the page breaks
// (both must grow linearly), each file format, and one full repaint of a
// screen of the report on the offscreen platform.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QImage>
#include <QPainter>

#include "controls/ReportExport.h"
#include "controls/ReportPagination.h"
#include "controls/ReportScroll.h"
#include "controls/ui/MyReport.h"

namespace tw {
namespace {

constexpr int kLines = 5000;

// Measures like a 96 dpi screen, so the layout needs no display.
class TFixedDevice : public TReportDevice {
 public:
  int DpiY() const override { return 96; }
  int TextHeight(const TReportFont& font, const std::string&) const override {
    return font.pixelSize;
  }
  int TextWidth(const TReportFont& font, const std::string& text) const override {
    return int(text.size()) * font.pixelSize * 6 / 10;
  }
};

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
  state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_BuildLines)->RangeMultiplier(2)->Range(kLines / 4, kLines * 2)->Complexity();

void BM_ScreenLayout(benchmark::State& state) {
  TReportContent report;
  BuildReport(report, int(state.range(0)));
  const TFixedDevice device;
  TReportScroll scroll;
  for (auto _ : state) {
    const TReportFonts fonts = ScreenFonts(report, device, 100);
    const TReportMeasures measures = MeasureReport(report, device, fonts, true);
    scroll.Layout(report, measures, 1000, 700);
    benchmark::DoNotOptimize(scroll.VisibleLines(report, measures, 700));
  }
  state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_ScreenLayout)->RangeMultiplier(2)->Range(kLines / 4, kLines * 2)->Complexity();

void BM_PageBreaks(benchmark::State& state) {
  TReportContent report;
  BuildReport(report, int(state.range(0)));
  for (auto _ : state) benchmark::DoNotOptimize(PaginateReport(report, 60, 3));
  state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_PageBreaks)->RangeMultiplier(2)->Range(kLines / 4, kLines * 2)->Complexity();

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

QApplication& Application() {
  static int argc = 1;
  static char name[] = "bench_ReportBench";
  static char* argv[] = {name, nullptr};
  qputenv("QT_QPA_PLATFORM", "offscreen");
  static QApplication application(argc, argv);
  return application;
}

// One whole screen drawn afresh, as after Redraw or a plain scroll.
void BM_Repaint(benchmark::State& state) {
  Application();
  TMyReport report;
  BuildReport(report.Content(), kLines);
  report.resize(1000, 700);
  report.show();
  report.KeyScroll(Qt::Key_PageDown);
  report.Redraw();
  QImage image(report.size(), QImage::Format_RGB32);
  for (auto _ : state) {
    QPainter painter(&image);
    report.render(&painter);
  }
}
BENCHMARK(BM_Repaint)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tw
