// The current summary (all entries, and up to a date, each with its
// holding-total runs), the historic summary of a tax year beside one
// holding-total run, the transactions report and the dividends report over
// the generated full Portfolio: 500 securities, 2,500 transactions with
// sales, rights and scrip issues, 2,500 dividends. The current summary and
// the transactions report are also built over a tenth of it (50
// securities, 250 transactions, 250 dividends): ten times the data may
// take at most about ten times as long.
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

constexpr int kFull = 2500;
constexpr int kTenth = 250;

// A Portfolio of that many transactions, as many dividends and a fifth as
// many securities, made once.
TPortfolio& OfSize(int transactions) {
  static TPortfolio* made[2] = {};
  TPortfolio*& portfolio = made[transactions == kFull];
  if (!portfolio) {
    portfolio = new TPortfolio;
    test::GeneratePortfolio(*portfolio, {.Transactions = transactions,
                                         .Dividends = transactions,
                                         .Securities = transactions / 5,
                                         .Traded = transactions / 5});
    TShareTotals(*portfolio).ComputeAll(THoldingDates{});
  }
  return *portfolio;
}

TPortfolio& Full() { return OfSize(kFull); }

// Arguments: all entries or up to a date, and the transactions.
void BM_CurrentSummary(benchmark::State& state) {
  TPortfolio& p = OfSize(static_cast<int>(state.range(1)));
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
BENCHMARK(BM_CurrentSummary)
    ->ArgNames({"upToDate", "transactions"})
    ->ArgsProduct({{0, 1}, {kTenth, kFull}})
    ->Unit(benchmark::kMillisecond);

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
  TPortfolio& p = OfSize(static_cast<int>(state.range(0)));
  TTransactionsChoices choices;
  choices.ShowDealCosts = true;
  TReportContent content;
  for (auto _ : state) {
    content.Clear();
    BuildTransactionsReport(content, p, choices, {6, 16, "01Jan13"});
    benchmark::DoNotOptimize(content.BodyLines().data());
  }
}
BENCHMARK(BM_TransactionsReport)
    ->ArgName("transactions")
    ->Arg(kTenth)
    ->Arg(kFull)
    ->Unit(benchmark::kMillisecond);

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
