// The entry windows on the offscreen platform: filling the transactions
// window's visible rows costs the same whatever the number of transactions
// behind them, and a sort of 500 securities with the refill and a paint of
// the grid stays within one frame (16 ms).
#include <benchmark/benchmark.h>

#include <QApplication>
#include <string>

#include "BenchWidgets.h"
#include "base/Globals.h"
#include "controls/ui/DataGrid.h"
#include "data/BankAccount.h"
#include "data/Portfolio.h"
#include "data/SelectedList.h"
#include "data/ShareTotals.h"
#include "portfolio/ui/EnterSecurities.h"
#include "portfolio/ui/EnterTransactions.h"
#include "support/PortfolioGenerator.h"

namespace tw::bench {
namespace {

template <class Window>
void ShowAsMaximised(Window& window) {
  window.resize(1024, 700);
  window.show();
  window.RefreshFromDocument();
  QApplication::processEvents();
}

// The transactions window over 25 and 2,500 transactions, in date order,
// its cursor half-way down.
void FillScreen(benchmark::State& state) {
  const int records = static_cast<int>(state.range(0));
  TPortfolio portfolio;
  test::GeneratePortfolio(portfolio, {.Transactions = records, .Dividends = records});
  TShareTotals(portfolio).ComputeAll(THoldingDates{});
  TBankPostingJournal journal(BankAccount(), DataPaths[fkPortfolio]);
  TEnterTransactions window(portfolio, BankAccount(), journal);
  ShowAsMaximised(window);
  window.Model().SortBy('D');
  window.Grid().GoToRecord(records / 2);
  for (auto _ : state) window.Model().FillVisibleRows();
  state.counters["rows"] = window.Grid().RowCount();
}
BENCHMARK(FillScreen)->ArgName("records")->Arg(25)->Arg(2500)->Unit(benchmark::kMicrosecond);

// Names in no order, codes in another.
void FillSecurities(TPortfolio& portfolio, int count) {
  portfolio.Clear();
  unsigned seed = 12345;
  for (int n = 1; n <= count; ++n) {
    seed = seed * 1103515245 + 12345;
    portfolio.Securities.InsertSecurity(n);
    TSecurityRec& security = portfolio.Securities.Rec(n);
    security.Name = "Company " + std::to_string(seed % 100000) + " plc";
    security.Code = std::to_string((seed >> 8) % 100000) + ".L";
  }
}

// Each sort starts from the order of the other key, as a user's next
// sort does.
void SortAndRefillSecurities(benchmark::State& state) {
  TPortfolio portfolio;
  FillSecurities(portfolio, 500);
  TSelectedList lists;
  TEnterSecurities window(portfolio, lists);
  ShowAsMaximised(window);
  TPaintCounter counter(&window.Grid());
  for (auto _ : state) {
    state.PauseTiming();
    window.Model().SortBy('C');
    state.ResumeTiming();
    window.Model().SortBy('A');
    window.Grid().repaint();
  }
  if (counter.Paints < state.iterations()) state.SkipWithError("the grid was not painted");
}
BENCHMARK(SortAndRefillSecurities)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tw::bench

int main(int argc, char** argv) { return tw::bench::RunWithApplication(argc, argv); }
