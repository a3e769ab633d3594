// The index of all names built from 200 Companies files (180 of 50 names,
// 20 of 500, all of 780 dates), without a date and at a date in the
// middle, and the name check's Companies page read from the same files,
// beside the physical work on the same bytes: each file read whole by
// read(2). Each is timed with the files in the system's cache as just
// written and as read back from the disc, and cold (see TFilesState); and
// the index built when no file is as it was at the last build. Then the name picker opened
// over 6,000 entries and filtered by a letter, and the name check's filter
// and its sort over 20,000 entries, each painted, offscreen.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <unistd.h>

#include <QAbstractButton>
#include <QApplication>
#include <QHeaderView>
#include <QTableView>
#include <QToolButton>
#include <array>
#include <chrono>
#include <memory>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "BenchFolder.h"
#include "BenchWidgets.h"
#include "base/DateArithmetic.h"
#include "base/FileKinds.h"
#include "base/Globals.h"
#include "base/SafeFile.h"
#include "companies/CompSwitch.h"
#include "companies/NameCheckReading.h"
#include "companies/ui/CheckNamesPage.h"
#include "companies/ui/GetNameDlg.h"
#include "data/Companies.h"
#include "data/LatestPricesCache.h"
#include "data/PriceDataList.h"
#include "data/SelectedList.h"
#include "services/GenSwitch.h"
#include "support/CompaniesGenerator.h"

namespace tw::bench {
namespace {

namespace fs = std::filesystem;

constexpr int kDates = 780;
constexpr int kFiles = 200;
constexpr int kEntries = 180 * 50 + 20 * kMaxNames;

class TNoWindows : public TCompWindows {
 public:
  bool Offers(int) const override { return false; }
  TWindowRef Create(int) override { return 0; }
  bool IsMaximised(TWindowRef) const override { return false; }
  void Maximise(TWindowRef) override {}
  TCompEntryWindow* EntryWindow(TWindowRef) override { return nullptr; }
  TCompReport* Report(TWindowRef) override { return nullptr; }
};

// How the files stand before a run of a benchmark. The system keeps a
// file it has just written in its cache in larger pieces than one it read
// back from the disc, which read(2) copies out about three times as fast:
// both are a user's (a folder just updated, a folder after a restart).
enum TFilesState : int {
  kWritten = 0,   // written and never dropped from the system's cache
  kReadBack = 1,  // read back from the disc once, then in the system's cache
  kCold = 2,      // dropped from the system's cache before each run, the
                  // program started afresh: as after a reboot
};

// The 200 files of one folder, each with names of its own, written once
// for the run: one folder stays as written, the other is read back and
// dropped for the other states. A user's files were last changed well
// before the program starts, so the run waits until these are a few
// seconds old.
const std::vector<fs::path>& Files(TFilesState state) {
  static const std::array<std::vector<fs::path>, 2> folders = [] {
    std::array<std::vector<fs::path>, 2> made;
    for (int k = 0; k < kFiles; ++k) {
      const std::string bytes = test::GenerateCompaniesBytes(
          k < 180 ? 50 : kMaxNames, kDates, false, k, "C" + std::to_string(k) + "_");
      for (int f = 0; f < 2; ++f) {
        const fs::path folder = Folder() / (f == 0 ? "Written" : "Companies");
        fs::create_directories(folder);
        made[f].push_back(folder / ("file" + std::to_string(1000 + k) + ".pr7"));
        if (!WriteFileSafely(made[f].back(), bytes).ok()) std::abort();
      }
    }
    std::this_thread::sleep_for(std::chrono::seconds(3));
    return made;
  }();
  return folders[state == kWritten ? 0 : 1];
}

// The files of the read-back folder, and the program's cache of their
// prices, out of the system's cache: the next read comes from the disc.
void DropFromSystemCache() {
  std::vector<fs::path> files = Files(kCold);
  std::error_code none;
  for (const auto& entry : fs::directory_iterator(Folder() / "cache" / "tradewarden6", none))
    files.push_back(entry.path());
  for (const fs::path& path : files) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) continue;
    ::posix_fadvise(fd, 0, 0, POSIX_FADV_DONTNEED);
    ::close(fd);
  }
}

std::size_t ReadEachWhole(TFilesState state) {
  std::size_t bytes = 0;
  for (const fs::path& path : Files(state)) bytes += ReadRaw(path);
  return bytes;
}

// The files of the state in place as the Companies folder, and in the
// system's cache unless cold. The read-back folder is read back from the
// disc on its first use.
void Prepare(TFilesState state) {
  static bool readBack = false;
  if (state != kWritten && !readBack) {
    DropFromSystemCache();
    readBack = true;
  }
  ReadEachWhole(state);
  DataPaths[fkCompanies] = Files(state).front().parent_path().string();
}

// Before each timed run of a cold benchmark, the files out of the system's
// cache and (when given) the program started afresh.
template <class Parts>
void BeforeRun(benchmark::State& state, TFilesState files, std::unique_ptr<Parts>* parts) {
  if (files != kCold) return;
  state.PauseTiming();
  if (parts) *parts = std::make_unique<Parts>();
  DropFromSystemCache();
  state.ResumeTiming();
}

// The baseline: each file read whole by read(2).
void BM_WholeRead(benchmark::State& state, TFilesState files) {
  Prepare(files);
  for (auto _ : state) {
    BeforeRun<int>(state, files, nullptr);
    benchmark::DoNotOptimize(ReadEachWhole(files));
  }
}
BENCHMARK_CAPTURE(BM_WholeRead, written, kWritten)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_WholeRead, readBack, kReadBack)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_WholeRead, cold, kCold)->Unit(benchmark::kMillisecond);

// A program of its own: the Companies document and its controller, and
// the latest prices kept where the program keeps them, as read at its
// start.
struct TProgramParts {
  TProgramParts() : comp(gen, companies, windows) {
    KeptLatestPrices().KeepOnDisc(LatestPricesCacheFile());
  }
  TGenSwitch gen;
  TNoWindows windows;
  TCompanies companies;
  TCompSwitch comp;
};

// Argument: at a date in the middle. A first build, untimed, leaves what a
// build leaves for the next.
void BM_BuildNameIndex(benchmark::State& state, TFilesState files) {
  Prepare(files);
  auto parts = std::make_unique<TProgramParts>();
  const std::optional<std::string> date =
      state.range(0) ? std::optional<std::string>(AddDaysText("01Jan10", kDates / 2))
                     : std::nullopt;
  parts->comp.BuildNameIndexAt(date);
  for (auto _ : state) {
    BeforeRun(state, files, &parts);
    parts->comp.BuildNameIndexAt(date);
    benchmark::DoNotOptimize(NamesIndex().Count());
  }
  if (NamesIndex().Count() != kEntries) state.SkipWithError("names missing");
}
BENCHMARK_CAPTURE(BM_BuildNameIndex, written, kWritten)
    ->ArgName("dated")
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_BuildNameIndex, readBack, kReadBack)
    ->ArgName("dated")
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_BuildNameIndex, cold, kCold)
    ->ArgName("dated")
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond);

// The index when every file has changed since the last build (or on the
// first build ever): nothing the program kept of them serves.
void BM_BuildNameIndexAllChanged(benchmark::State& state, TFilesState files) {
  Prepare(files);
  std::unique_ptr<TProgramParts> parts;
  for (auto _ : state) {
    state.PauseTiming();
    parts = std::make_unique<TProgramParts>();
    KeptLatestPrices().Forget();
    if (files == kCold) DropFromSystemCache();
    state.ResumeTiming();
    parts->comp.BuildNameIndex();
    benchmark::DoNotOptimize(NamesIndex().Count());
  }
  if (NamesIndex().Count() != kEntries) state.SkipWithError("names missing");
}
BENCHMARK_CAPTURE(BM_BuildNameIndexAllChanged, written, kWritten)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_BuildNameIndexAllChanged, readBack, kReadBack)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_BuildNameIndexAllChanged, cold, kCold)->Unit(benchmark::kMillisecond);

// The picker over 6,000 download-list entries.
void FillSixThousand() {
  TPriceDataList& list = NamesIndex();
  list.Clear();
  std::mt19937_64 random(6);
  std::uniform_int_distribution<int> letter('A', 'Z');
  for (int k = 0; k < 6000; ++k) {
    TPriceDataRec record;
    record.File = "file" + std::to_string(k % 200);
    for (int c = 0; c < 12; ++c) record.Name += static_cast<char>(letter(random));
    record.Code = record.Name.substr(0, 4) + std::to_string(k);
    list.AddRecord(record);
  }
}

// The picker opened as a user opens it: the list of 6,000 entries sorted
// and filled afresh, the dialog shown and painted.
void BM_PickerFill(benchmark::State& state) {
  FillSixThousand();
  TSelectedList lists;
  TGetNameDlg dialog(nullptr, lists);
  for (auto _ : state) {
    dialog.Prepare(TGetNameModel::kCompaniesSource, "", "");
    dialog.show();
    dialog.repaint();
    state.PauseTiming();
    dialog.hide();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_PickerFill)->Unit(benchmark::kMillisecond);

void BM_PickerLetter(benchmark::State& state) {
  FillSixThousand();
  TSelectedList lists;
  TGetNameDlg dialog(nullptr, lists);
  dialog.Prepare(TGetNameModel::kCompaniesSource, "", "");
  dialog.show();
  int k = 0;
  for (auto _ : state) {
    dialog.LetterButton(k++ % 2 ? QStringLiteral("All") : QStringLiteral("M"))->click();
    dialog.repaint();
  }
}
BENCHMARK(BM_PickerLetter)->Unit(benchmark::kMillisecond);

class TNoProgress : public TCheckProgress {
 public:
  void SetMaximum(int) override {}
  void SetFileName(const std::string&) override {}
  void StepProgress() override {}
  void SetProgress(int) override {}
  bool Cancelled() override { return false; }
};

void BM_ReadCompaniesPage(benchmark::State& state, TFilesState files) {
  Prepare(files);
  auto parts = std::make_unique<TProgramParts>();
  TNoProgress progress;
  TAllData list;
  TSelectedList lists;
  ReadCompaniesEntries(parts->companies, lists, progress, list);
  for (auto _ : state) {
    BeforeRun(state, files, &parts);
    ReadCompaniesEntries(parts->companies, lists, progress, list);
    benchmark::DoNotOptimize(list.Count());
  }
  if (list.Count() != kEntries) state.SkipWithError("names missing");
}
BENCHMARK_CAPTURE(BM_ReadCompaniesPage, written, kWritten)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_ReadCompaniesPage, readBack, kReadBack)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_ReadCompaniesPage, cold, kCold)->Unit(benchmark::kMillisecond);

// 20,000 entries, a third of them off the download list.
TAllData TwentyThousandEntries() {
  TAllData list;
  std::mt19937_64 random(20);
  std::uniform_int_distribution<int> letter('A', 'Z');
  std::uniform_real_distribution<double> price(0, 3000);
  for (int k = 0; k < 20000; ++k) {
    TAllDataRec record;
    record.File = "file" + std::to_string(k % 200);
    for (int c = 0; c < 12; ++c) record.Name += static_cast<char>(letter(random));
    record.Codes[0] = record.Name.substr(0, 4) + std::to_string(k);
    record.Date = "06Jan20";
    record.Values[0] = price(random);
    record.Values[2] = k % 3 ? 1 : 0;
    list.AddRecord(record);
  }
  return list;
}

// The name check's page over 20,000 entries, shown, its header sorting.
struct TNameCheckPage {
  TNameCheckPage() : entries(TwentyThousandEntries()), page(lists, false, nullptr) {
    page.KeptList = [this] { return &entries; };
    page.resize(760, 480);
    page.show();
    page.LoadEntries();
    page.Button("Sort")->click();
  }
  const TAllData entries;
  TSelectedList lists;
  TCheckCompNames page;
};

// One click of a filter button (those off the download list, then all
// again) with its refill, painted.
void BM_NameCheckFilter(benchmark::State& state) {
  TNameCheckPage check;
  for (auto _ : state) {
    check.page.Button("Down")->click();
    check.page.Grid()->viewport()->repaint();
  }
}
BENCHMARK(BM_NameCheckFilter)->Unit(benchmark::kMillisecond);

// One header click that sorts the entries by another column, painted.
void BM_NameCheckSort(benchmark::State& state) {
  TNameCheckPage check;
  int k = 0;
  for (auto _ : state) {
    check.page.SortByColumn(k++ % 2 ? 1 : 3);
    check.page.Grid()->viewport()->repaint();
  }
}
BENCHMARK(BM_NameCheckSort)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tw::bench

int main(int argc, char** argv) { return tw::bench::RunWithApplication(argc, argv); }
