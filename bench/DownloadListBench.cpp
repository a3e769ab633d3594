// Download lists of 600 and 6,000 entries on disc: opening, the on-disc
// sort, the look-up of every code by binary search, and the price list
// loaded from the list with the same look-ups in memory. A binary search
// should cost hardly more per look-up on the larger list.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "BenchFolder.h"
#include "base/ScriptedUiPort.h"
#include "data/DownloadList.h"
#include "data/PriceDataList.h"
#include "settings/MasterFiles.h"

namespace tw::bench {
namespace {

namespace fs = std::filesystem;

constexpr int kSmall = 600;
constexpr int kLarge = DownloadListCapacity;

// A data source of its own whose list is filled once with `entries`
// entries in random order; a copy of the unsorted file is kept.
class BenchList {
 public:
  BenchList(int entries, int source) {
    const fs::path folder = Folder() / ("source" + std::to_string(source));
    fs::create_directories(folder);
    MasterFiles.Count = std::max(MasterFiles.Count, source);
    MasterFiles.Sources[source].Name = "Bench" + std::to_string(source);
    MasterFiles.Sources[source].Path = folder.string();
    MasterFiles.Sources[source].ListFile = "bench";
    std::mt19937_64 random(entries);
    for (int n = 0; n < entries; ++n) {
      std::string code = std::to_string(random() % 900000 + 100000) + "_" + std::to_string(n);
      if (n % 3 == 0) code[0] = static_cast<char>('a' + random() % 26);
      codes.push_back(code);
    }
    list.SelectSource(source);
    list.SetSortMode('F');
    list.SetSorted(false);
    for (int n = 0; n < entries; ++n) {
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
  ~BenchList() { list.Close(); }

  void RestoreUnsorted() {
    list.Close();
    fs::copy_file(unsorted, list.ListFileName(), fs::copy_options::overwrite_existing);
  }
  bool Sort() {
    int current = 1;
    return list.Sort(current).ok();
  }

  TDownloadList list;
  std::vector<std::string> codes;
  fs::path unsorted;
};

BenchList& ListOf(benchmark::State& state) {
  static ScriptedUiPort quiet;
  static std::map<int, BenchList> lists;
  const int entries = static_cast<int>(state.range(0));
  auto found = lists.find(entries);
  if (found == lists.end())
    found = lists.try_emplace(entries, entries, static_cast<int>(lists.size()) + 1).first;
  return found->second;
}

void OpenList(benchmark::State& state) {
  BenchList& b = ListOf(state);
  for (auto _ : state) {
    b.list.Close();
    benchmark::DoNotOptimize(b.list.Open());
    benchmark::DoNotOptimize(b.list.Count());
  }
}
BENCHMARK(OpenList)->ArgName("entries")->Arg(kSmall)->Arg(kLarge);

void SortOnDisc(benchmark::State& state) {
  BenchList& b = ListOf(state);
  for (auto _ : state) {
    state.PauseTiming();
    b.RestoreUnsorted();
    state.ResumeTiming();
    if (!b.Sort()) state.SkipWithError("the list did not sort");
  }
}
BENCHMARK(SortOnDisc)->ArgName("entries")->Arg(kSmall)->Arg(kLarge)->Unit(benchmark::kMillisecond);

// Every code of the list looked up once; the lookups counter turns the
// time into a time per look-up.
void LookUpEveryCode(benchmark::State& state) {
  BenchList& b = ListOf(state);
  b.RestoreUnsorted();
  if (!b.Sort()) state.SkipWithError("the list did not sort");
  for (auto _ : state)
    for (const std::string& code : b.codes) benchmark::DoNotOptimize(b.list.IndexOfCode(code));
  state.counters["lookups"] = static_cast<double>(b.codes.size());
  state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(b.codes.size()));
}
BENCHMARK(LookUpEveryCode)
    ->ArgName("entries")
    ->Arg(kSmall)
    ->Arg(kLarge)
    ->Unit(benchmark::kMicrosecond);

void LoadPriceDataList(benchmark::State& state) {
  BenchList& b = ListOf(state);
  TPriceDataList prices;
  for (auto _ : state) b.list.LoadPriceDataList(prices);
}
BENCHMARK(LoadPriceDataList)
    ->ArgName("entries")
    ->Arg(kSmall)
    ->Arg(kLarge)
    ->Unit(benchmark::kMicrosecond);

void PriceListLookUpEveryCode(benchmark::State& state) {
  BenchList& b = ListOf(state);
  TPriceDataList prices;
  b.list.LoadPriceDataList(prices);
  prices.SortByCode();
  for (auto _ : state)
    for (const std::string& code : b.codes) benchmark::DoNotOptimize(prices.IndexOfCode(code));
  state.counters["lookups"] = static_cast<double>(b.codes.size());
  state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(b.codes.size()));
}
BENCHMARK(PriceListLookUpEveryCode)
    ->ArgName("entries")
    ->Arg(kSmall)
    ->Arg(kLarge)
    ->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace tw::bench
