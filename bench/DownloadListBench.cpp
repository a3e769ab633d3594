// A download list of 6,000 entries on disc: opening, the on-disc sort, the
// look-up of every code by binary search, one linear scan for comparison,
// and the price list loaded from it with the same look-ups in memory.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "core/MasterFiles.h"
#include "core/ScriptedUiPort.h"
#include "data/DownloadList.h"
#include "data/PriceDataList.h"

namespace tw {
namespace {

namespace fs = std::filesystem;

constexpr int kEntries = DownloadListCapacity;

// A data source whose list lives in a temporary folder, filled once with
// 6,000 entries in random order.
class BenchList {
 public:
  BenchList() {
    std::string pattern = (fs::temp_directory_path() / "tw6-bench-XXXXXX").string();
    folder_ = mkdtemp(pattern.data());
    MasterFiles.Clear();
    MasterFiles.Count = 1;
    MasterFiles.Sources[1].Name = "Bench";
    MasterFiles.Sources[1].Path = folder_.string();
    MasterFiles.Sources[1].ListFile = "bench";
    std::mt19937 random(6000);
    for (int n = 0; n < kEntries; ++n) {
      std::string code = std::to_string(random() % 900000 + 100000) + "_" + std::to_string(n);
      if (n % 3 == 0) code[0] = static_cast<char>('a' + random() % 26);
      codes.push_back(code);
    }
    list.SelectSource(1);
    list.SetSortMode('F');
    list.SetSorted(false);
    for (int n = 0; n < kEntries; ++n) {
      TDownloadRec record;
      record.Code = codes[n];
      record.Name = "Company " + codes[n];
      record.Price = n;
      list.AppendRecord();
      list.PutRecord(list.LastRecord(), record);
    }
    list.Close();
    unsorted = fs::path(list.ListFileName()).replace_extension(".unsorted");
    fs::copy_file(list.ListFileName(), unsorted);
  }
  ~BenchList() {
    list.Close();
    std::error_code ignored;
    fs::remove_all(folder_, ignored);
  }

  void RestoreUnsorted() {
    list.Close();
    fs::copy_file(unsorted, list.ListFileName(), fs::copy_options::overwrite_existing);
  }

  void Sort() {
    int current = 1;
    list.Sort(current);
  }

  TDownloadList list;
  std::vector<std::string> codes;
  fs::path unsorted;

 private:
  fs::path folder_;
};

BenchList& Shared() {
  static ScriptedUiPort quiet;
  static BenchList bench;
  return bench;
}

void BM_OpenList(benchmark::State& state) {
  BenchList& b = Shared();
  for (auto _ : state) {
    b.list.Close();
    benchmark::DoNotOptimize(b.list.Open());
    benchmark::DoNotOptimize(b.list.Count());
  }
}
BENCHMARK(BM_OpenList);

void BM_SortOnDisc(benchmark::State& state) {
  BenchList& b = Shared();
  for (auto _ : state) {
    state.PauseTiming();
    b.RestoreUnsorted();
    state.ResumeTiming();
    b.Sort();
  }
}
BENCHMARK(BM_SortOnDisc)->Unit(benchmark::kMillisecond);

void BM_LookUpEveryCodeBinary(benchmark::State& state) {
  BenchList& b = Shared();
  b.RestoreUnsorted();
  b.Sort();
  for (auto _ : state)
    for (const std::string& code : b.codes) benchmark::DoNotOptimize(b.list.IndexOfCode(code));
  state.counters["lookups"] = static_cast<double>(b.codes.size());
}
BENCHMARK(BM_LookUpEveryCodeBinary)->Unit(benchmark::kMillisecond);

// One full scan (an absent code on a list not marked sorted): 6,000 of these
// are what the look-ups above would cost without the binary search.
void BM_OneLinearScan(benchmark::State& state) {
  BenchList& b = Shared();
  b.RestoreUnsorted();
  for (auto _ : state) benchmark::DoNotOptimize(b.list.IndexOfCode("absent"));
}
BENCHMARK(BM_OneLinearScan)->Unit(benchmark::kMillisecond);

void BM_LoadPriceDataList(benchmark::State& state) {
  BenchList& b = Shared();
  TPriceDataList prices;
  for (auto _ : state) b.list.LoadPriceDataList(prices);
}
BENCHMARK(BM_LoadPriceDataList)->Unit(benchmark::kMillisecond);

void BM_PriceListLookUpEveryCodeBinary(benchmark::State& state) {
  BenchList& b = Shared();
  TPriceDataList prices;
  b.list.LoadPriceDataList(prices);
  prices.SortByCode();
  for (auto _ : state)
    for (const std::string& code : b.codes) benchmark::DoNotOptimize(prices.IndexOfCode(code));
}
BENCHMARK(BM_PriceListLookUpEveryCodeBinary)->Unit(benchmark::kMicrosecond);

void BM_PriceListOneLinearScan(benchmark::State& state) {
  BenchList& b = Shared();
  TPriceDataList prices;
  b.list.LoadPriceDataList(prices);
  prices.SortByName();  // not by code: look-ups by code scan
  for (auto _ : state) benchmark::DoNotOptimize(prices.IndexOfCode("absent"));
}
BENCHMARK(BM_PriceListOneLinearScan)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace tw
