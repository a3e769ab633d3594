// Adding a dividend to a full Portfolio (2,500 dividends, one old enough to
// be dropped, and 2,499 transactions) through the dividend posting
// service, each within one frame (16 ms): a scrip dividend (the record, its
// companion transaction, the date order, the holding, the drop of the
// oldest), and an ordinary dividend with a capital repayment paid into the
// open Bank file (both Bank entries in memory and the repayment's
// companion as well).
#include <benchmark/benchmark.h>

#include "base/CurrentFile.h"
#include "base/DateSerial.h"
#include "base/FileKinds.h"
#include "base/Globals.h"
#include "data/BankAccount.h"
#include "data/Portfolio.h"
#include "data/ShareTotals.h"
#include "portfolio/DividendPosting.h"
#include "support/PortfolioGenerator.h"

namespace tw::bench {
namespace {

void AddDividend(benchmark::State& state, bool scrip) {
  TPortfolio portfolio;
  test::GeneratePortfolio(portfolio, {.Transactions = 2499, .Dividends = 2500, .Securities = 500});
  TShareTotals(portfolio).ComputeAll(kNoDateLimit, 0);
  TDividends& dividends = portfolio.Dividends;
  dividends.DeleteBeforeSerial = dividends.Rec(dividends.OldestDividend()).DateSerial + 1;
  dividends.DeleteBeforeDate = SerialToDateText(dividends.DeleteBeforeSerial);
  BankAccount().Reset();
  // The open Bank file, never on disc: the entries stay in memory.
  DataPaths[fkBank] = "/nonexistent";
  TCurrentFile bank;
  bank.Name = "Bench";
  bank.Path = "/nonexistent/Bench.ba3";
  bank.Loaded = true;
  MakeCurrent(fkBank, bank);

  TDividendEntry entry;
  TDividendRec& d = entry.Rec;
  d.Security = 250;
  d.Kind = scrip ? 'C' : 'O';
  d.DateText = "15Jun09";
  d.DateSerial = DateTextToSerial(d.DateText);
  d.NetDividend = 300;
  d.TaxCredit = 33.33;
  d.BankFile = "Bench";
  if (scrip) {
    entry.NumberReceived = 200;
    entry.PriceEach = 150;
  } else {
    d.Equalisation = 12.5;
    d.PurchaseDate = "10Jan09";
    d.PurchaseSerial = DateTextToSerial(d.PurchaseDate);
  }

  const TDividends dividendsBefore = dividends;
  const TTransactions transactionsBefore = portfolio.Transactions;
  const TSecurities securitiesBefore = portfolio.Securities;
  const TBankTransactions bankBefore = BankAccount().Transactions;
  TBankPostingJournal journal(BankAccount(), DataPaths[fkPortfolio]);
  TDividendPosting posting(portfolio, BankAccount(), journal);
  for (auto _ : state) {
    if (posting.Add(dividends.Count() / 2, entry) == 0) state.SkipWithError("not added");
    benchmark::DoNotOptimize(BankAccount().Transactions.Count());
    state.PauseTiming();
    dividends = dividendsBefore;
    portfolio.Transactions = transactionsBefore;
    portfolio.Securities = securitiesBefore;
    BankAccount().Transactions = bankBefore;
    state.ResumeTiming();
  }
  if (BankAccount().Transactions.Count() != bankBefore.Count())
    state.SkipWithError("the Bank entries were not restored");
  ForgetCurrent(fkBank);
}
BENCHMARK_CAPTURE(AddDividend, scrip, true)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(AddDividend, repaid, false)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tw::bench
