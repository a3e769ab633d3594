// Speed of the Bank windows' work on a full account of 2,500 entries: the
// bank transactions report's lines built from the account, and the "balance
// after" text of the first row, which the status bar shows on every row
// change.
#include <benchmark/benchmark.h>

#include "data/BankAccount.h"
#include "portfolio/BankTransactionsModel.h"
#include "portfolio/BankTransactionsReport.h"

namespace tw {
namespace {

// 2,500 entries over ten years in three categories, half with references.
TBankAccount& FullAccount() {
  static TBankAccount account = [] {
    TBankAccount a;
    a.Categories.AppendCategory("Food", "Groceries");
    TBankTransactions& t = a.Transactions;
    for (int i = 0; i < TBankTransactions::kCapacity; ++i) {
      t.InsertTransaction(t.Count() + 1);
      TBankTransactionRec& r = t.Rec(t.Count());
      r.Category = i % 3 == 0 ? 8 : i % 3 == 1 ? 7 : 11;
      r.Description = "Entry number " + std::to_string(i);
      r.Reference = i % 2 ? "chq " + std::to_string(100000 + i) : "";
      r.DateSerial = 41275 + i * 1.5;  // from 01Jan13
      r.Date = "05Apr13";
      r.Amount = i % 3 == 0 ? 1234.56 : -(i % 97) * 3.25;
      t.Balance += r.Amount;
    }
    return a;
  }();
  return account;
}

void BM_BankTransactionsReport(benchmark::State& state) {
  TBankAccount& account = FullAccount();
  TBankTransactionsChoices choices;
  TReportContent content;
  for (auto _ : state) {
    content.Clear();
    BuildBankTransactionsReport(content, account, choices, 6);
    benchmark::DoNotOptimize(content.BodyLines().data());
  }
}
BENCHMARK(BM_BankTransactionsReport)->Unit(benchmark::kMillisecond);

void BM_BalanceAfterFirstRow(benchmark::State& state) {
  const TBankTransactions& entries = FullAccount().Transactions;
  for (auto _ : state) benchmark::DoNotOptimize(BalanceAfterText(entries, 1));
}
BENCHMARK(BM_BalanceAfterFirstRow)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace tw
