// A full Portfolio file (500 securities, 2,500 transactions with sales,
// rights and scrip issues, 2,500 dividends) loaded and saved beside the raw
// read and the raw safe write of the same bytes, and the sample Portfolio
// loaded beside its raw read; and the holding totals at 250 and 2,500
// transactions, spread over 500 securities and crowded onto 50, 10 and 1.
#include <benchmark/benchmark.h>

#include <string>

#include "BenchFolder.h"
#include "BenchSaver.h"
#include "base/FileKinds.h"
#include "base/SafeFile.h"
#include "data/Portfolio.h"
#include "data/PortfolioFileReader.h"
#include "data/PortfolioFileWriter.h"
#include "data/ShareTotals.h"
#include "support/PortfolioGenerator.h"

namespace tw::bench {
namespace {

// The full portfolio's file, written once for the run.
struct FullFile {
  FullFile() : path(Folder() / "Full.ac7") {
    TPortfolio p;
    test::GeneratePortfolio(p, {});
    TShareTotals(p).ComputeAll(THoldingDates{});
    bytes = PortfolioFileBytes(p, {}).Bytes;
    if (!WriteFileSafely(path, bytes).ok()) std::abort();
  }
  std::filesystem::path path;
  std::string bytes;
};

const FullFile& File() {
  static const FullFile file;
  return file;
}

TPortfolio& Target() {
  static TPortfolio p;
  return p;
}

void RawRead(benchmark::State& state) {
  const FullFile& file = File();
  for (auto _ : state)
    if (ReadRaw(file.path) != file.bytes.size()) state.SkipWithError("cannot read");
  state.SetBytesProcessed(state.iterations() * file.bytes.size());
}
BENCHMARK(RawRead)->Unit(benchmark::kMicrosecond);

// The bytes already in memory read into a portfolio, without the final
// pass (sorts, date order, holding totals). A load hands its buffer over;
// here each pass needs a copy of its own, made outside the timing.
void ParseFromMemory(benchmark::State& state) {
  const FullFile& file = File();
  for (auto _ : state) {
    state.PauseTiming();
    std::string bytes = file.bytes;
    state.ResumeTiming();
    if (!ParsePortfolio(Target(), std::move(bytes)).Status.ok()) state.SkipWithError("damaged");
  }
  state.SetBytesProcessed(state.iterations() * file.bytes.size());
}
BENCHMARK(ParseFromMemory)->Unit(benchmark::kMicrosecond);

void Load(benchmark::State& state) {
  const FullFile& file = File();
  for (auto _ : state)
    if (!LoadPortfolioFile(Target(), file.path).Status.ok()) state.SkipWithError("cannot load");
  state.SetBytesProcessed(state.iterations() * file.bytes.size());
}
BENCHMARK(Load)->Unit(benchmark::kMicrosecond);

const std::filesystem::path& Sample() {
  static const std::filesystem::path path = SampleCopy(TW_SAMPLES_DIR, "Smith.ac7");
  return path;
}

void RawReadSample(benchmark::State& state) {
  if (Sample().empty()) return state.SkipWithError("no sample files at " TW_SAMPLES_DIR);
  for (auto _ : state)
    if (ReadRaw(Sample()) == 0) state.SkipWithError("cannot read");
}
BENCHMARK(RawReadSample)->Unit(benchmark::kMicrosecond);

void LoadSample(benchmark::State& state) {
  if (Sample().empty()) return state.SkipWithError("no sample files at " TW_SAMPLES_DIR);
  for (auto _ : state)
    if (!LoadPortfolioFile(Target(), Sample()).Status.ok()) state.SkipWithError("cannot load");
}
BENCHMARK(LoadSample)->Unit(benchmark::kMicrosecond);

// The save a user waits for beside the same bytes through the one safe
// writer (a temporary file, flushed to the disc, renamed over the target).
void SaveBesideRawSafeWrite(benchmark::State& state) {
  static TBenchSaver saver;
  const FullFile& file = File();
  const std::filesystem::path path = Folder() / "Saved.ac7";
  if (!WriteFileSafely(path, file.bytes).ok() || !saver.Load(fkPortfolio, path))
    state.SkipWithError("cannot load");
  TimeSaveBesideRawWrite(state, saver, fkPortfolio, file.bytes, Folder() / "Raw.ac7");
}
BENCHMARK(SaveBesideRawSafeWrite)->Unit(benchmark::kMillisecond);

// Arguments: transactions (as many dividends), and the securities they are
// spread over.
void ComputeAll(benchmark::State& state) {
  TPortfolio p;
  test::GeneratePortfolio(p, {.Transactions = static_cast<int>(state.range(0)),
                              .Dividends = static_cast<int>(state.range(0)),
                              .Traded = static_cast<int>(state.range(1))});
  TShareTotals totals(p);
  for (auto _ : state) totals.ComputeAll(THoldingDates{});
}
BENCHMARK(ComputeAll)
    ->ArgNames({"transactions", "securities"})
    ->ArgsProduct({{250, 2500}, {500, 50, 10, 1}})
    ->Unit(benchmark::kMicrosecond);

// The raw safe write with the previous version kept as the backup, as a
// save of a document with backups on does.
void RawSafeWriteWithBackup(benchmark::State& state) {
  const FullFile& file = File();
  const std::filesystem::path path = Folder() / "Backed.ac7";
  const std::filesystem::path backup = Folder() / "Backed.acx";
  for (auto _ : state)
    if (!WriteFileSafely(path, file.bytes, backup).ok()) state.SkipWithError("cannot write");
  state.SetBytesProcessed(state.iterations() * file.bytes.size());
}
BENCHMARK(RawSafeWriteWithBackup)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace tw::bench
