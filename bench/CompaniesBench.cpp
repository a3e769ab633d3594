// Companies files of 500 and 50 names by 780 dates, with and without the
// re-sort of the names on load, loaded beside the raw read of the same
// bytes, and the sample Companies file loaded beside its raw read; the
// full file saved beside the raw safe write.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "BenchFolder.h"
#include "BenchSaver.h"
#include "base/FileKinds.h"
#include "base/SafeFile.h"
#include "data/Companies.h"
#include "data/SelectedList.h"
#include "support/CompaniesGenerator.h"

namespace tw::bench {
namespace {

constexpr int kDates = 780;

std::filesystem::path FileOf(int names, bool resortOnLoad) {
  return Folder() / ("Names" + std::to_string(names) + (resortOnLoad ? "Resorted" : "") + ".pr7");
}

// The four files, written once for the run; the bytes of the full one.
const std::string& FullBytes() {
  static const std::string full = [] {
    std::string full;
    for (int names : {50, kMaxNames}) {
      for (bool resort : {false, true}) {
        const std::string bytes = test::GenerateCompaniesBytes(names, kDates, resort, names);
        if (!WriteFileSafely(FileOf(names, resort), bytes).ok()) std::abort();
        if (names == kMaxNames && !resort) full = bytes;
      }
    }
    return full;
  }();
  return full;
}

void RawRead(benchmark::State& state) {
  const std::size_t size = FullBytes().size();
  const std::filesystem::path path = FileOf(kMaxNames, false);
  for (auto _ : state)
    if (ReadRaw(path) != size) state.SkipWithError("cannot read");
  state.SetBytesProcessed(state.iterations() * size);
}
BENCHMARK(RawRead)->Unit(benchmark::kMicrosecond);

// Arguments: names, and whether the file asks for the re-sort on load.
void Load(benchmark::State& state) {
  FullBytes();
  const std::filesystem::path path = FileOf(state.range(0), state.range(1) != 0);
  auto companies = std::make_unique<TCompanies>();
  TSelectedList lists;
  for (auto _ : state)
    if (!companies->Load(path, lists).Status.ok()) state.SkipWithError("cannot load");
}
BENCHMARK(Load)
    ->ArgNames({"names", "resort"})
    ->ArgsProduct({{50, kMaxNames}, {0, 1}})
    ->Unit(benchmark::kMicrosecond);

const std::filesystem::path& Sample() {
  static const std::filesystem::path path = SampleCopy(TW_SAMPLES_DIR, "Smith.pr7");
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
  auto companies = std::make_unique<TCompanies>();
  TSelectedList lists;
  for (auto _ : state)
    if (!companies->Load(Sample(), lists).Status.ok()) state.SkipWithError("cannot load");
}
BENCHMARK(LoadSample)->Unit(benchmark::kMicrosecond);

void SaveBesideRawSafeWrite(benchmark::State& state) {
  static TBenchSaver saver;
  const std::string& bytes = FullBytes();
  const std::filesystem::path path = Folder() / "Saved.pr7";
  if (!WriteFileSafely(path, bytes).ok() || !saver.Load(fkCompanies, path))
    state.SkipWithError("cannot load");
  TimeSaveBesideRawWrite(state, saver, fkCompanies, bytes, Folder() / "Raw.pr7");
}
BENCHMARK(SaveBesideRawSafeWrite)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tw::bench
