// Backup of many small files and one large one against the system's cp
// with the files' dates kept, and against that cp followed by a flush of
// each copied file, timed in turn within each repetition; and the listing
// of a large backup folder.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include "BenchFolder.h"
#include "base/UiPort.h"
#include "shell/BackupCopier.h"
#include "shell/BackupListing.h"

namespace tw::bench {
namespace {

namespace fs = std::filesystem;

constexpr int kSmallFiles = 200;
constexpr std::size_t kMB = 1 << 20;

void WriteFile(const fs::path& path, std::size_t size, char seed) {
  std::string bytes(size, '\0');
  for (std::size_t i = 0; i < size; ++i) bytes[i] = static_cast<char>(seed + i * 31 + (i >> 12));
  std::ofstream(path, std::ios::binary).write(bytes.data(), static_cast<std::streamsize>(size));
}

const fs::path& Sources() {
  static const fs::path folder = [] {
    const fs::path made = Folder() / "sources";
    fs::create_directories(made);
    for (int i = 0; i < kSmallFiles; ++i)
      WriteFile(made / ("file" + std::to_string(i) + ".ac7"), kMB, static_cast<char>(i));
    WriteFile(made / "large.ac7", 100 * kMB, 'L');
    return made;
  }();
  return folder;
}

void Empty(const fs::path& folder) {
  fs::remove_all(folder);
  fs::create_directories(folder);
}

double Backup(const std::vector<TBackupFile>& files, const fs::path& to) {
  const auto start = std::chrono::steady_clock::now();
  TBackupCopier copier;
  copier.AskFirst = false;
  if (copier.Run(files, to.string()).Copied != kSmallFiles + 1) std::abort();
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

double Run(const std::string& command) {
  const auto start = std::chrono::steady_clock::now();
  if (std::system(command.c_str()) != 0) std::abort();
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

std::string CpCommand(const fs::path& to) {
  return "cp --preserve=timestamps '" + Sources().string() + "'/*.ac7 '" + to.string() + "'";
}

double Cp(const fs::path& to) { return Run(CpCommand(to)); }

// The reference for what putting each file safely on the disc costs by
// itself: the same copy, then each copied file flushed.
double CpAndSync(const fs::path& to) {
  return Run(CpCommand(to) + " && sync '" + to.string() + "'/*.ac7");
}

// The copies take turns going first, so that none always finds another's
// pages in the cache.
void BackupBesideCp(benchmark::State& state) {
  const std::vector<TBackupFile> files = ListBackupFiles(Sources().string(), "*.ac7");
  const fs::path backupTo = Folder() / "backup", cpTo = Folder() / "cp",
                 cpSyncTo = Folder() / "cp-sync";
  double backup = 0, cp = 0, cpSync = 0;
  const std::function<void()> steps[] = {
      [&] { backup += Backup(files, backupTo); },
      [&] { cp += Cp(cpTo); },
      [&] { cpSync += CpAndSync(cpSyncTo); },
  };
  static int first = 0;  // across repetitions
  for (auto _ : state) {
    state.PauseTiming();
    for (const fs::path& folder : {backupTo, cpTo, cpSyncTo}) Empty(folder);
    state.ResumeTiming();
    for (int step = 0; step < 3; ++step) steps[(first + step) % 3]();
    first = (first + 1) % 3;
  }
  for (const fs::path& folder : {backupTo, cpTo, cpSyncTo}) fs::remove_all(folder);
  state.counters["backup"] = benchmark::Counter(backup, benchmark::Counter::kAvgIterations);
  state.counters["cp"] = benchmark::Counter(cp, benchmark::Counter::kAvgIterations);
  state.counters["cp_sync"] = benchmark::Counter(cpSync, benchmark::Counter::kAvgIterations);
}
BENCHMARK(BackupBesideCp)->Unit(benchmark::kMillisecond)->Iterations(2);

void ListFolderOf5000(benchmark::State& state) {
  const fs::path folder = Folder() / "listing";
  fs::create_directories(folder);
  for (int i = 0; i < 5000; ++i) std::ofstream(folder / ("name" + std::to_string(i) + ".pr7")) << i;
  for (auto _ : state)
    if (ListBackupFiles(folder.string(), "*.pr7").size() != 5000) state.SkipWithError("missing");
  fs::remove_all(folder);
}
BENCHMARK(ListFolderOf5000)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tw::bench
