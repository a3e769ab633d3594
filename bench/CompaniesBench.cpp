// Loading and saving a full Companies file (500 names by 780 dates) beside
// reading and writing the same bytes raw, in the same run.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <random>
#include <string>

#include "core/DateArithmetic.h"
#include "core/SafeFile.h"
#include "core/TextReader.h"
#include "data/Companies.h"
#include "data/CompaniesTextFile.h"

namespace {

using namespace tw;

// A temporary folder holding the generated file for the whole run.
class TBenchFiles {
 public:
  TBenchFiles() {
    std::string pattern = (std::filesystem::temp_directory_path() / "tw6-bench-XXXXXX").string();
    if (!mkdtemp(pattern.data())) std::abort();
    folder_ = pattern;
    auto table = std::make_unique<TDatePrices>();
    std::mt19937 random(7);
    std::uniform_real_distribution<double> price(1, 6000);
    for (int n = 1; n <= kMaxNames; ++n) {
      table->InsertNameRecord(n);
      const std::string number = std::to_string(n);
      table->Names[n].Name = "Company " + number;
      table->Names[n].Code = "C" + number;
    }
    int slot = 0;
    for (int d = 0; d < kMaxDates; ++d) table->DateFindOrAdd(AddDaysText("01Jan10", d), slot);
    for (int n = 1; n <= kMaxNames; ++n)
      for (int s = 1; s <= kMaxDates; ++s) {
        double value = price(random);
        table->SetValue(kSeriesClose, n, value, s);
      }
    bytes_ = CompaniesTextBytes(false, *table).Bytes;
    if (!WriteFileSafely(File(), bytes_).ok()) std::abort();
  }
  ~TBenchFiles() {
    std::error_code ignored;
    std::filesystem::remove_all(folder_, ignored);
  }
  std::filesystem::path File() const { return folder_ / "full.pr7"; }
  std::filesystem::path Copy() const { return folder_ / "copy.pr7"; }
  const std::string& Bytes() const { return bytes_; }

 private:
  std::filesystem::path folder_;
  std::string bytes_;
};

const TBenchFiles& Files() {
  static const TBenchFiles files;
  return files;
}

// The program's own whole-file read, into a fresh buffer as a load has.
void RawRead(benchmark::State& state) {
  for (auto _ : state) {
    std::string bytes;
    if (!ReadWholeFile(Files().File(), bytes).ok()) state.SkipWithError("cannot read");
    benchmark::DoNotOptimize(bytes.data());
  }
  state.SetBytesProcessed(state.iterations() * Files().Bytes().size());
}
BENCHMARK(RawRead);

// A plain read into a buffer of the file's size.
void RawReadSized(benchmark::State& state) {
  for (auto _ : state) {
    std::ifstream in(Files().File(), std::ios::binary);
    std::string bytes(std::filesystem::file_size(Files().File()), '\0');
    in.read(bytes.data(), bytes.size());
    benchmark::DoNotOptimize(bytes.data());
  }
  state.SetBytesProcessed(state.iterations() * Files().Bytes().size());
}
BENCHMARK(RawReadSized);

// The reading of the lines alone, from bytes already in memory.
void ParseFromMemory(benchmark::State& state) {
  auto table = std::make_unique<TDatePrices>();
  for (auto _ : state) {
    state.PauseTiming();
    TTextReader f(Files().Bytes());
    state.ResumeTiming();
    if (ReadCompaniesText(f, *table).status != TCompaniesTextRead::Done)
      state.SkipWithError("damaged");
  }
  state.SetBytesProcessed(state.iterations() * Files().Bytes().size());
}
BENCHMARK(ParseFromMemory);

void LoadCompanies(benchmark::State& state) {
  auto companies = std::make_unique<TCompanies>();
  for (auto _ : state)
    if (!companies->Load(Files().File())) state.SkipWithError("cannot load");
  state.SetBytesProcessed(state.iterations() * Files().Bytes().size());
}
BENCHMARK(LoadCompanies);

// The bytes written the way every data file is written: a temporary file,
// flushed to the disc and renamed over the target.
void RawWrite(benchmark::State& state) {
  for (auto _ : state)
    if (!WriteFileSafely(Files().Copy(), Files().Bytes()).ok()) state.SkipWithError("cannot write");
  state.SetBytesProcessed(state.iterations() * Files().Bytes().size());
}
BENCHMARK(RawWrite);

void SaveCompanies(benchmark::State& state) {
  auto companies = std::make_unique<TCompanies>();
  if (!companies->Load(Files().File())) state.SkipWithError("cannot load");
  for (auto _ : state)
    if (companies->Save(Files().Copy()) != wrDone) state.SkipWithError("cannot save");
  state.SetBytesProcessed(state.iterations() * Files().Bytes().size());
}
BENCHMARK(SaveCompanies);

void BuildBytes(benchmark::State& state) {
  auto companies = std::make_unique<TCompanies>();
  if (!companies->Load(Files().File())) state.SkipWithError("cannot load");
  for (auto _ : state) benchmark::DoNotOptimize(CompaniesTextBytes(false, *companies->Prices));
}
BENCHMARK(BuildBytes);

}  // namespace
