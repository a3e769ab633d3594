// Speed of the Portfolio file and the holding totals on a full portfolio
// (500 securities, 2,500 transactions, 2,500 dividends) generated here.
// Loading and saving are set beside reading and writing the same bytes
// raw; ComputeAll is run at several sizes to show how it grows.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "core/DateSerial.h"
#include "core/SafeFile.h"
#include "core/TextReader.h"
#include "data/Portfolio.h"
#include "data/PortfolioFileReader.h"
#include "data/PortfolioFileWriter.h"
#include "data/ShareTotals.h"

namespace {

using namespace tw;
namespace fs = std::filesystem;

constexpr int kSecurities = 500;

// A small fixed random sequence, so every run builds the same portfolio.
class Sequence {
 public:
  unsigned Next() { return state_ = state_ * 1103515245u + 12345u; }
  double Between(double low, double high) { return low + (high - low) * (Next() % 10000) / 1e4; }

 private:
  unsigned state_ = 20130405;
};

// 500 securities with `deals` transactions and as many dividends spread
// over them and over eight years, in date order and with its totals.
void Build(TPortfolio& p, int deals) {
  p.Clear();
  Sequence random;
  for (int n = 1; n <= kSecurities; ++n) {
    p.Securities.InsertSecurity(n);
    TSecurityRec& s = p.Securities.Rec(n);
    s.Name = "Security " + std::to_string(n);
    s.Code = "S" + std::to_string(n);
    s.Price = s.PreviousPrice = random.Between(50, 3000);
  }
  const double start = DateTextToSerial("01Jan05");
  for (int i = 1; i <= deals; ++i) {
    p.Transactions.InsertTransaction(i);
    TTransactionRec& t = p.Transactions.Rec(i);
    t.Security = static_cast<int>(random.Next() % kSecurities) + 1;
    const bool sale = random.Next() % 4 == 0;
    t.TransType = sale ? 'S' : 'B';
    t.DateSerial = t.BankDateSerial = start + random.Next() % 2900;
    t.DateText = t.BankDateText = SerialToDateText(t.DateSerial);
    t.Number = (sale ? -1 : 1) * static_cast<double>(random.Next() % 1000 + 1);
    t.Price = random.Between(50, 3000);
    t.Total = t.SecondTotal = t.Number * t.Price / 100 + (sale ? -12.5 : 12.5);
    t.LinkedFile = "-";

    p.Dividends.InsertDividend(i);
    TDividendRec& d = p.Dividends.Rec(i);
    d.Security = static_cast<int>(random.Next() % kSecurities) + 1;
    d.DateSerial = start + random.Next() % 2900;
    d.DateText = SerialToDateText(d.DateSerial);
    d.NetDividend = random.Between(1, 200);
    d.TaxCredit = d.NetDividend / 9;
    d.BankFile = "-";
  }
  p.PriceDate = "01Jan13";
  p.RebuildDateOrder();
  TShareTotals(p).ComputeAll(THoldingDates{});
}

// The full portfolio saved once into a temporary file.
struct FullFile {
  FullFile() : path(fs::temp_directory_path() / "tw6-portfolio-bench.ac7") {
    static TPortfolio p;
    Build(p, 2500);
    bytes = PortfolioFileBytes(p).Bytes;
    WriteFileSafely(path, bytes);
  }
  ~FullFile() { fs::remove(path); }
  fs::path path;
  std::string bytes;
};

FullFile& File() {
  static FullFile file;
  return file;
}

TPortfolio& Target() {
  static TPortfolio p;
  return p;
}

// The file's bytes into a new string, as a load takes them.
void BM_ReadRaw(benchmark::State& state) {
  for (auto _ : state) {
    std::string bytes;
    ReadWholeFile(File().path, bytes);
    benchmark::DoNotOptimize(bytes.data());
  }
  state.SetBytesProcessed(state.iterations() * File().bytes.size());
}
BENCHMARK(BM_ReadRaw)->Unit(benchmark::kMicrosecond);

// The lines of the file without making anything of them.
void BM_ReadRawLines(benchmark::State& state) {
  for (auto _ : state) {
    std::optional<TTextReader> f = TTextReader::Open(File().path);
    size_t lines = 0;
    while (!f->Eof()) lines += f->ReadLine().size() > 0;
    benchmark::DoNotOptimize(lines);
  }
  state.SetBytesProcessed(state.iterations() * File().bytes.size());
}
BENCHMARK(BM_ReadRawLines)->Unit(benchmark::kMicrosecond);

void BM_Load(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(LoadPortfolioFile(Target(), File().path));
  state.SetBytesProcessed(state.iterations() * File().bytes.size());
}
BENCHMARK(BM_Load)->Unit(benchmark::kMicrosecond);

// The same two without the file system: the lines of bytes in memory, and
// a load from those bytes.
void BM_SplitLinesInMemory(benchmark::State& state) {
  for (auto _ : state) {
    TTextReader f(File().bytes);
    size_t lines = 0;
    while (!f.Eof()) lines += f.ReadLine().size() > 0;
    benchmark::DoNotOptimize(lines);
  }
  state.SetBytesProcessed(state.iterations() * File().bytes.size());
}
BENCHMARK(BM_SplitLinesInMemory)->Unit(benchmark::kMicrosecond);

void BM_LoadFromMemory(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(ReadPortfolio(Target(), File().bytes).Ok);
  state.SetBytesProcessed(state.iterations() * File().bytes.size());
}
BENCHMARK(BM_LoadFromMemory)->Unit(benchmark::kMicrosecond);

void BM_WriteRaw(benchmark::State& state) {
  const fs::path path = fs::temp_directory_path() / "tw6-portfolio-bench-raw.ac7";
  for (auto _ : state) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(File().bytes.data(), static_cast<std::streamsize>(File().bytes.size()));
  }
  fs::remove(path);
  state.SetBytesProcessed(state.iterations() * File().bytes.size());
}
BENCHMARK(BM_WriteRaw)->Unit(benchmark::kMicrosecond);

// The same bytes through the safe writer (temporary file, flush to the
// disc, rename) that every save uses.
void BM_WriteRawSafely(benchmark::State& state) {
  const fs::path path = fs::temp_directory_path() / "tw6-portfolio-bench-raw.ac7";
  for (auto _ : state) benchmark::DoNotOptimize(WriteFileSafely(path, File().bytes).WriteResult());
  fs::remove(path);
  state.SetBytesProcessed(state.iterations() * File().bytes.size());
}
BENCHMARK(BM_WriteRawSafely)->Unit(benchmark::kMicrosecond);

// The same with the previous version kept as the backup, as a save of a
// document with backups on.
void BM_WriteRawSafelyWithBackup(benchmark::State& state) {
  const fs::path path = fs::temp_directory_path() / "tw6-portfolio-bench-raw.ac7";
  const fs::path backup = fs::temp_directory_path() / "tw6-portfolio-bench-raw.acx";
  for (auto _ : state)
    benchmark::DoNotOptimize(WriteFileSafely(path, File().bytes, backup).WriteResult());
  fs::remove(path);
  fs::remove(backup);
  state.SetBytesProcessed(state.iterations() * File().bytes.size());
}
BENCHMARK(BM_WriteRawSafelyWithBackup)->Unit(benchmark::kMicrosecond);

// Building the bytes in memory, which is what a save adds to the writing.
void BM_SaveBytes(benchmark::State& state) {
  LoadPortfolioFile(Target(), File().path);
  for (auto _ : state) benchmark::DoNotOptimize(PortfolioFileBytes(Target()));
  state.SetBytesProcessed(state.iterations() * File().bytes.size());
}
BENCHMARK(BM_SaveBytes)->Unit(benchmark::kMicrosecond);

void BM_Save(benchmark::State& state) {
  const fs::path path = fs::temp_directory_path() / "tw6-portfolio-bench-saved.ac7";
  LoadPortfolioFile(Target(), File().path);
  for (auto _ : state) benchmark::DoNotOptimize(SavePortfolioFile(Target(), path));
  fs::remove(path);
  state.SetBytesProcessed(state.iterations() * File().bytes.size());
}
BENCHMARK(BM_Save)->Unit(benchmark::kMicrosecond);

void BM_ComputeAll(benchmark::State& state) {
  static TPortfolio p;
  Build(p, static_cast<int>(state.range(0)));
  TShareTotals totals(p);
  for (auto _ : state) totals.ComputeAll(THoldingDates{});
  state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_ComputeAll)->Arg(250)->Arg(500)->Arg(1000)->Arg(2500)->Unit(benchmark::kMicrosecond);

}  // namespace
