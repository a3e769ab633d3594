#pragma once
// The full save that a user waits for, as the program does it: the
// program's documents bound to the service object, the current file of a
// kind saved in place through TFileSaver (the folder probe, the staging
// file, the backup rotation and the rename), with backups kept as the
// options preset them. Messages go to a scripted port.
#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <string>

#include "base/Globals.h"
#include "base/SafeFile.h"
#include "base/ScriptedUiPort.h"
#include "data/SelectedList.h"
#include "services/GenSwitch.h"
#include "settings/OptOperation.h"
#include "shell/DataDocuments.h"

namespace tw::bench {

class TBenchSaver {
 public:
  TBenchSaver() {
    MiscOper.Backup = true;
    gen_.Documents = &documents_;
  }

  // Makes the file the current file of its kind.
  bool Load(int kind, const std::filesystem::path& path) {
    return gen_.Files.LoadFileOfKind(kind, path.string(), false);
  }
  // Saves the kind's current file where it is.
  bool Save(int kind) { return gen_.Saver.SaveFile(kind); }

 private:
  ScriptedUiPort quiet_;
  TSelectedList lists_;
  TDataDocuments documents_{lists_};
  TGenSwitch gen_;
};

// Times the save of the kind's current file and the raw safe write of the
// same bytes to another file in turn, iteration by iteration, so that the
// disc's changing speed weighs on both alike. Each one's seconds per
// iteration go into the counters "save" and "raw".
inline void TimeSaveBesideRawWrite(benchmark::State& state, TBenchSaver& saver, int kind,
                                   const std::string& bytes, const std::filesystem::path& raw) {
  using Clock = std::chrono::steady_clock;
  std::chrono::duration<double> saving{}, writing{};
  for (auto _ : state) {
    const Clock::time_point start = Clock::now();
    if (!saver.Save(kind)) state.SkipWithError("cannot save");
    const Clock::time_point saved = Clock::now();
    if (!WriteFileSafely(raw, bytes).ok()) state.SkipWithError("cannot write");
    saving += saved - start;
    writing += Clock::now() - saved;
  }
  state.counters["save"] = benchmark::Counter(saving.count(), benchmark::Counter::kAvgIterations);
  state.counters["raw"] = benchmark::Counter(writing.count(), benchmark::Counter::kAvgIterations);
}

}  // namespace tw::bench
