// The transactions window over a full Portfolio (500 securities, 2,500
// transactions) on the offscreen platform: opening it (layout and first
// fill), a date sort with the refill, and an Add through the posting
// service (date order, holding totals, value totals), each within one
// frame (16 ms).
#include <benchmark/benchmark.h>

#include <QApplication>

#include "BenchWidgets.h"
#include "base/Globals.h"
#include "controls/ui/DataGrid.h"
#include "data/BankAccount.h"
#include "data/Portfolio.h"
#include "data/ShareTotals.h"
#include "portfolio/TransPosting.h"
#include "portfolio/ui/EnterTransactions.h"
#include "support/PortfolioGenerator.h"

namespace tw::bench {
namespace {

TPortfolio& FullPortfolio() {
  static TPortfolio* portfolio = [] {
    auto* p = new TPortfolio;
    test::GeneratePortfolio(*p, {.Transactions = 2500, .Dividends = 2500, .Securities = 500});
    TShareTotals(*p).ComputeAll(kNoDateLimit, 0);
    return p;
  }();
  return *portfolio;
}

void OpenWindow(benchmark::State& state) {
  TPortfolio& portfolio = FullPortfolio();
  TBankPostingJournal journal(BankAccount(), DataPaths[fkPortfolio]);
  for (auto _ : state) {
    TEnterTransactions window(portfolio, BankAccount(), journal);
    window.resize(1024, 700);
    window.show();
    window.RefreshFromDocument();
    QApplication::processEvents();
    window.Grid().repaint();
    state.PauseTiming();
    window.hide();
    state.ResumeTiming();
  }
}
BENCHMARK(OpenWindow)->Unit(benchmark::kMillisecond);

// Each date sort starts from the security order, as a user's next sort does.
void DateSortAndRefill(benchmark::State& state) {
  TPortfolio& portfolio = FullPortfolio();
  TBankPostingJournal journal(BankAccount(), DataPaths[fkPortfolio]);
  TEnterTransactions window(portfolio, BankAccount(), journal);
  window.resize(1024, 700);
  window.show();
  window.RefreshFromDocument();
  QApplication::processEvents();
  TPaintCounter counter(&window.Grid());
  for (auto _ : state) {
    state.PauseTiming();
    window.Model().SortBy('A');
    state.ResumeTiming();
    window.Model().SortBy('D');
    window.Grid().repaint();
  }
  if (counter.Paints < state.iterations()) state.SkipWithError("the grid was not painted");
}
BENCHMARK(DateSortAndRefill)->Unit(benchmark::kMillisecond);

// A purchase added to a Portfolio of 2,499 transactions, taken out again
// between the timed adds.
void AddThroughPosting(benchmark::State& state) {
  TPortfolio portfolio;
  test::GeneratePortfolio(portfolio, {.Transactions = 2499, .Dividends = 2500, .Securities = 500});
  TShareTotals(portfolio).ComputeAll(kNoDateLimit, 0);
  TBankPostingJournal journal(BankAccount(), DataPaths[fkPortfolio]);
  TTransPosting posting(portfolio, BankAccount(), journal);
  TTransactionRec purchase;
  ClearTransactionRecord(purchase);
  purchase.Security = 250;
  purchase.TransType = 'B';
  purchase.DateText = purchase.BankDateText = "15Jun09";
  purchase.DateSerial = purchase.BankDateSerial = 39979;
  purchase.Number = 100;
  purchase.Price = 250;
  purchase.Total = 262.5;
  purchase.LinkedFile = "-";
  for (auto _ : state) {
    posting.Bank.Forget();
    const int n = posting.Add(1, purchase);
    state.PauseTiming();
    posting.RememberBankEntry(portfolio.Transactions.Rec(n));
    posting.Delete(n);
    state.ResumeTiming();
  }
}
BENCHMARK(AddThroughPosting)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tw::bench

int main(int argc, char** argv) { return tw::bench::RunWithApplication(argc, argv); }
