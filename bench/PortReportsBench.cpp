// The current summary (all entries, and up to a date, each with its
// holding-total runs) and the transactions report over the generated full
// Portfolio: 500 securities, 2,500 transactions with sales, rights and
// scrip issues.
#include <benchmark/benchmark.h>

#include "data/BankAccount.h"
#include "data/Portfolio.h"
#include "data/ShareTotals.h"
#include "reports/CurrentSummaryReport.h"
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

}  // namespace
}  // namespace tw
