// The current summary (all entries, and up to a date, each with its
// holding-total runs), the historic summary of a tax year beside one
// holding-total run, the transactions report and the dividends report over
// the generated full Portfolio: 500 securities, 2,500 transactions with
// sales, rights and scrip issues, 2,500 dividends.
#include <benchmark/benchmark.h>

#include <chrono>

#include "base/ReportChoices.h"
#include "data/BankAccount.h"
#include "data/Portfolio.h"
#include "data/ShareTotals.h"
#include "reports/CurrentSummaryReport.h"
#include "reports/DividendsReport.h"
#include "reports/HistoricSummaryReport.h"
#include "reports/TransactionsReport.h"
#include "support/PortfolioGenerator.h"

namespace tw {
namespace {

TPortfolio& Full() {
  static TPortfolio* portfolio = [] {
    auto* p = new TPortfolio;
    test::GeneratePortfolio(*p, {});
    TShareTotals(*p).ComputeAll(THoldingDates{});
    return p;
  }();
  return *portfolio;
}

void BM_CurrentSummary(benchmark::State& state) {
  TPortfolio& p = Full();
  TCurrentSummaryChoices choices;
  choices.AllEntries = state.range(0) == 0;
  choices.UpToDateText = "01Jan10";
  const TBankAccount bank;
  TReportContent content;
  for (auto _ : state) {
    content.Clear();
    BuildCurrentSummary(content, p, choices, {6, 16, "01Jan13"}, bank);
    benchmark::DoNotOptimize(content.BodyLines().data());
  }
}
BENCHMARK(BM_CurrentSummary)->ArgName("upToDate")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// The historic summary of the tax year 2010/11, its restoring run of the
// holding totals included, and one run of the holding totals over all
// dates, timed in turn.
void HistoricSummaryBesideComputeAll(benchmark::State& state) {
  TPortfolio& p = Full();
  THistoricSummaryChoices choices;
  choices.Period = {.DateMode = PeriodTaxYear, .DateFromText = "06Apr10", .DateToText = "05Apr11"};
  ComputePeriodSerials(choices.Period);
  TReportContent content;
  TShareTotals totals(p);
  using Clock = std::chrono::steady_clock;
  std::chrono::duration<double> building{}, computing{};
  for (auto _ : state) {
    Clock::time_point start = Clock::now();
    content.Clear();
    BuildHistoricSummary(content, p, choices, {6, 16, "01Jan13"});
    benchmark::DoNotOptimize(content.BodyLines().data());
    building += Clock::now() - start;
    start = Clock::now();
    totals.ComputeAll(THoldingDates{});
    benchmark::ClobberMemory();
    computing += Clock::now() - start;
  }
  if (content.BodyLines().size() < 10) state.SkipWithError("too few sales listed");
  state.counters["historic"] =
      benchmark::Counter(building.count(), benchmark::Counter::kAvgIterations);
  state.counters["computeAll"] =
      benchmark::Counter(computing.count(), benchmark::Counter::kAvgIterations);
}
BENCHMARK(HistoricSummaryBesideComputeAll)->Unit(benchmark::kMillisecond);

void BM_TransactionsReport(benchmark::State& state) {
  TPortfolio& p = Full();
  TTransactionsChoices choices;
  choices.ShowDealCosts = true;
  TReportContent content;
  for (auto _ : state) {
    content.Clear();
    BuildTransactionsReport(content, p, choices, {6, 16, "01Jan13"});
    benchmark::DoNotOptimize(content.BodyLines().data());
  }
}
BENCHMARK(BM_TransactionsReport)->Unit(benchmark::kMillisecond);

// Divided by dividend type, every dividend is visited once per group.
void BM_DividendsReport(benchmark::State& state) {
  const TPortfolio& p = Full();
  TDividendsChoices choices;
  choices.SubdivideIndex = 1;
  TReportContent content;
  for (auto _ : state) {
    content.Clear();
    BuildDividendsReport(content, p, choices, {6, 16, "01Jan13"});
    benchmark::DoNotOptimize(content.BodyLines().data());
  }
}
BENCHMARK(BM_DividendsReport)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tw
