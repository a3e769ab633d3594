// The associated files summary over 20 Portfolio files and 20 Bank files
// on disc, timed in turn with the 40 summary reads alone: what the report
// adds to the reading it cannot avoid.
#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <string>

#include "BenchFolder.h"
#include "base/FileKinds.h"
#include "base/Globals.h"
#include "base/SafeFile.h"
#include "controls/ReportContent.h"
#include "data/BankAccount.h"
#include "data/BankFile.h"
#include "data/Portfolio.h"
#include "data/PortfolioFileWriter.h"
#include "data/ShareTotals.h"
#include "reports/AssocFilesReport.h"
#include "reports/PortReportOptions.h"
#include "support/PortfolioGenerator.h"

namespace tw::bench {
namespace {

constexpr int kFilesOfEachKind = 20;

// The name has no extension: "port" and 3 give "port3". The writers add the extension, while the
// associations store the name bare.
std::string FileName(const char* stem, int n) { return stem + std::to_string(n); }

// One portfolio is generated and turned into bytes once, and the same bytes are written under 20
// names, so the files differ only in name. A failed write ends the program, as the timings would
// otherwise cover fewer files.
void WritePortfolioFiles(const std::filesystem::path& folder) {
  TPortfolio p;
  test::GeneratePortfolio(p, {.Transactions = 250, .Dividends = 250, .Securities = 50});
  TShareTotals(p).ComputeAll(THoldingDates{});
  const TFileBytes bytes = PortfolioFileBytes(p, {});
  for (int n = 1; n <= kFilesOfEachKind; ++n)
    if (!WriteFileSafely(folder / (FileName("port", n) + DottedExtension(fkPortfolio)), bytes.Bytes)
             .ok())
      std::abort();
}

// Works as WritePortfolioFiles does, from one account holding 200 equal entries.
void WriteBankFiles(const std::filesystem::path& folder) {
  TBankAccount account;
  account.Reset();
  for (int i = 0; i < 200; ++i) account.Transactions.AddTransaction(11, "Entry", 10.5, "01Jan13");
  const TFileBytes bytes = BankFileBytes(account, {});
  for (int n = 1; n <= kFilesOfEachKind; ++n)
    if (!WriteFileSafely(folder / (FileName("bank", n) + DottedExtension(fkBank)), bytes.Bytes)
             .ok())
      std::abort();
}

// The full generated Portfolio as the current one, with every file
// associated, half of each kind at a rate other than 1.
TPortfolio& Current() {
  // Made on the first call and kept, so later repetitions reuse the files already on disc. The
  // object is never deleted and lives until the process ends.
  static TPortfolio* portfolio = [] {
    const std::filesystem::path portfolios = Folder() / "Portfolios", banks = Folder() / "Banks";
    std::filesystem::create_directories(portfolios);
    std::filesystem::create_directories(banks);
    // These paths are global state. They are set to the run's own folders because the names stored
    // in the associations below carry no folder.
    DataPaths[fkPortfolio] = portfolios.string();
    DataPaths[fkBank] = banks.string();
    WritePortfolioFiles(portfolios);
    WriteBankFiles(banks);
    auto* p = new TPortfolio;
    test::GeneratePortfolio(*p, {});
    TShareTotals(*p).ComputeAll(THoldingDates{});
    for (TAssocFiles* files : {&p->PortfolioFiles, &p->BankFiles})
      for (int n = 1; n <= kFilesOfEachKind; ++n) {
        files->InsertFile(n);
        files->Rec(n).FileName = FileName(files == &p->BankFiles ? "bank" : "port", n);
        // Odd numbers get 1.0 and even ones 1.25, so ten of the 20 files of each kind have a rate
        // to be converted.
        files->Rec(n).Factor = n % 2 ? 1.0 : 1.25;
      }
    return p;
  }();
  return *portfolio;
}

// Reads each associated file's summary by its stored name and discards it; DoNotOptimize keeps the
// compiler from treating the results as unused.
void ReadSummaries(const TPortfolio& p, const TBankAccount& bank) {
  for (int n = 1; n <= p.PortfolioFiles.Count(); ++n)
    benchmark::DoNotOptimize(TPortfolio::ReadSummaryOfFile(p.PortfolioFiles.Rec(n).FileName));
  TBankFileSummary summary;
  for (int n = 1; n <= p.BankFiles.Count(); ++n) {
    bank.ReadSummaryOfFile(p.BankFiles.Rec(n).FileName, summary);
    benchmark::DoNotOptimize(summary.Balance);
  }
}

void BuildBesideSummaryReads(benchmark::State& state) {
  using Clock = std::chrono::steady_clock;
  // The first call writes all the files, so it stands before the loop, where its cost is not
  // timed.
  TPortfolio& p = Current();
  const TBankAccount bank;
  TReportContent content;
  content.ShowCommas = true;
  std::chrono::duration<double> building{}, reading{};
  for (auto _ : state) {
    // Clearing the old content counts as part of the build. The time point "built" both ends the
    // build and starts the reads, so nothing between them goes unmeasured.
    const Clock::time_point start = Clock::now();
    content.Clear();
    BuildAssocFilesReport(content, p, kAssocPortfolioAndBank, {6, 16, "01Jan13"}, bank);
    benchmark::DoNotOptimize(content.BodyLines().data());
    const Clock::time_point built = Clock::now();
    ReadSummaries(p, bank);
    building += built - start;
    reading += Clock::now() - built;
  }
  // kAvgIterations divides the summed seconds by the iterations: 0.5 s over 100 iterations shows
  // as 0.005. The benchmark's own time covers both parts together.
  state.counters["build"] =
      benchmark::Counter(building.count(), benchmark::Counter::kAvgIterations);
  state.counters["reads"] = benchmark::Counter(reading.count(), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BuildBesideSummaryReads)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace tw::bench
