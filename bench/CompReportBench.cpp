// The company reports over a full Companies file (500 names by 780 dates)
// on the offscreen platform: the prices report of one name rebuilt in its
// report window (all 156 lines built, laid out and one screen painted)
// within one frame (16 ms), and the names report of 500 names the same way.
#include <benchmark/benchmark.h>

#include <QApplication>

#include "BenchWidgets.h"
#include "FullCompaniesFile.h"
#include "companies/CompanyNamesReport.h"
#include "companies/CompanyPricesChoices.h"
#include "companies/CompanyPricesReport.h"
#include "controls/ui/MyReport.h"
#include "controls/ui/ReportWindow.h"
#include "data/Companies.h"

namespace tw::bench {
namespace {

// 500 names in no order, each with a price on every one of 780 dates.
TDatePrices& FullFile() {
  static std::unique_ptr<TDatePrices> table = [] {
    auto t = std::make_unique<TDatePrices>();
    FillFullTable(*t);
    return t;
  }();
  return *table;
}

void Rebuild(benchmark::State& state, TReportWindow::TBuild build, std::size_t lines) {
  TReportWindow window({2, 221, "TBenchReport", "Bench", 0, 0}, std::move(build));
  window.resize(1000, 700);
  window.show();
  QApplication::processEvents();
  TPaintCounter counter(window.Report().viewport());
  for (auto _ : state) {
    window.RebuildReport();
    window.Report().viewport()->repaint();
  }
  if (window.Report().Content().BodyLines().size() != lines) state.SkipWithError("wrong lines");
  if (counter.Paints < state.iterations()) state.SkipWithError("the report was not painted");
}

void PricesReportRebuilt(benchmark::State& state) {
  TDatePrices& table = FullFile();
  TCompanyPricesChoices choices;
  ChooseCompanyName(choices, table, kMaxNames);
  Rebuild(
      state,
      [&](TReportContent& content) { BuildCompanyPricesReport(content, table, choices, 16); },
      kMaxDates / 5);
}
BENCHMARK(PricesReportRebuilt)->Unit(benchmark::kMillisecond);

void NamesReportRebuilt(benchmark::State& state) {
  TDatePrices& table = FullFile();
  Rebuild(
      state, [&](TReportContent& content) { BuildCompanyNamesReport(content, table, 16); },
      (kMaxNames + 2) / 3);
}
BENCHMARK(NamesReportRebuilt)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tw::bench

int main(int argc, char** argv) { return tw::bench::RunWithApplication(argc, argv); }
