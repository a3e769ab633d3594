// The Companies price update: a run over a folder of 50 Companies files of
// 100 names by 780 dates from a download list of 5,000 names, timed in turn
// with a plain loop that loads and saves the same 50 files through the same
// safe writer.
#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <random>
#include <string>

#include "BenchFolder.h"
#include "BenchPriceSource.h"
#include "base/DateArithmetic.h"
#include "base/FileKinds.h"
#include "base/Folders.h"
#include "base/Globals.h"
#include "base/SafeFile.h"
#include "base/ScriptedUiPort.h"
#include "companies/UpdateCompPrices.h"
#include "controls/RunContext.h"
#include "data/Companies.h"
#include "data/CompaniesTextFile.h"
#include "data/SelectedList.h"
#include "services/GenSwitch.h"
#include "shell/DataDocuments.h"

namespace tw::bench {
namespace {

namespace fs = std::filesystem;

constexpr int kFiles = 50;
constexpr int kNames = 100;
constexpr int kDates = 780;
constexpr int kListNames = 5000;

// File f holds names f*100+1 .. f*100+100 of the list, priced on every date.
std::string CompaniesBytes(int f) {
  auto table = std::make_unique<TDatePrices>();
  std::mt19937_64 random(f);
  std::uniform_real_distribution<double> start(50, 3000), move(0.97, 1.03);
  for (int n = 1; n <= kNames; ++n) {
    table->InsertNameRecord(n);
    table->Names[n].Name = "Listed company " + std::to_string((f - 1) * kNames + n);
    table->Names[n].Code = "L" + std::to_string((f - 1) * kNames + n);
    table->Names[n].PriceExponent = 1;
    table->Names[n].PriceScale = 10;
  }
  int slot = 0;
  for (int d = 0; d < kDates; ++d) table->DateFindOrAdd(AddDaysText("01Jan10", d), slot);
  for (int n = 1; n <= kNames; ++n) {
    double price = start(random);
    for (int s = 1; s <= kDates; ++s) {
      price *= move(random);
      double value = price;
      table->SetValue(kSeriesClose, n, value, s);
    }
  }
  return CompaniesTextBytes({}, false, *table).Bytes;
}

// The folder of Companies files and data source 1 with its download list,
// made once for the run.
struct Fixture {
  Fixture() : folder(Folder() / "companies") {
    fs::create_directories(folder);
    DataPaths[fkCompanies] = folder.string();
    DataPaths[fkPortfolio] = (Folder() / "portfolios").string();
    fs::create_directories(DataPaths[fkPortfolio]);
    SetProgPath(Folder() / "program");
    for (int f = 1; f <= kFiles; ++f) {
      const fs::path path = folder / ("c" + std::to_string(100 + f) + ".pr7");
      if (!WriteFileSafely(path, CompaniesBytes(f)).ok()) std::abort();
      paths.push_back(path);
    }
    SetUpPriceSource(lists, kListNames,
                     [](int n) { return "Listed company " + std::to_string(n); });
  }
  // The program's download list.
  TSelectedList lists;
  fs::path folder;
  std::vector<fs::path> paths;
};

void FolderBesidePlainLoop(benchmark::State& state) {
  ScriptedUiPort quiet;
  static Fixture fixture;
  TDataDocuments documents{fixture.lists};
  TGenSwitch gen;
  gen.Documents = &documents;
  TUpdateCompPrices updater(gen, Companies());
  // Nobody watches the run, and the plain loop is as quiet as the run's.
  TRunContext context;
  context.Source = 1;
  context.Batch = true;
  using Clock = std::chrono::steady_clock;
  std::chrono::duration<double> updating{}, plain{};
  for (auto _ : state) {
    const Clock::time_point start = Clock::now();
    // The command makes the day it hands the run.
    fixture.lists.Select(1);
    const TCompFilesResult result =
        updater.UpdateFiles(context, fixture.lists.Day(), fixture.folder.string(), true, "");
    if (result.Updated != kFiles) state.SkipWithError("not every file was updated");
    const Clock::time_point updated = Clock::now();
    for (const fs::path& path : fixture.paths) {
      if (!gen.Files.LoadFileOfKind(fkCompanies, path.string(), false, true) ||
          !gen.Saver.SaveFileInRun(fkCompanies, true))
        state.SkipWithError("cannot load and save");
    }
    updating += updated - start;
    plain += Clock::now() - updated;
  }
  state.counters["update"] =
      benchmark::Counter(updating.count(), benchmark::Counter::kAvgIterations);
  state.counters["plain"] = benchmark::Counter(plain.count(), benchmark::Counter::kAvgIterations);
}
BENCHMARK(FolderBesidePlainLoop)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tw::bench
