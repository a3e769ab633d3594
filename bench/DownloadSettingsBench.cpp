// The Download settings of five data sources and both internet
// connections read and written as the program does it, with every password
// in the owner-only credential file of the settings folder: the store is
// read once per source at a load, and written only for a password that
// changed. Nothing here should make the user wait.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "BenchFolder.h"
#include "base/Globals.h"
#include "base/SafeFile.h"
#include "base/ScriptedUiPort.h"
#include "settings/MasterFiles.h"
#include "settings/OptDownload.h"
#include "settings/SetupFile.h"

namespace tw::bench {
namespace {

namespace fs = std::filesystem;

std::string ReadBytes(const fs::path& file) {
  std::string bytes;
  if (!ReadWholeFile(file, bytes).ok()) std::abort();
  return bytes;
}

// A settings folder of its own whose Download file and credential file
// hold five sources and two connections, each with a password.
class BenchDownloadSettings {
 public:
  BenchDownloadSettings() : setup(Prepare()) {
    setup.MarkFirstRun();
    MasterFiles.Clear();
    for (int n = 1; n <= TMasterFiles::kCapacity; ++n) {
      TMasterFile& source = MasterFiles.Sources[++MasterFiles.Count];
      if (n % 2 == 0)
        TMasterFiles::SetOrvaniteOchlvSource(source);
      else
        TMasterFiles::SetOrvaniteCloseSource(source);
      source.Name += std::to_string(n);
      source.User = "member" + std::to_string(n);
      source.Password = "source-pass-" + std::to_string(n);
    }
    MasterFiles.CurrentSource = 1;
    for (TOptInternet* connection : {&Connection1, &Connection2}) {
      connection->User = "dialer";
      connection->Password = "dial-pass";
      connection->UseProxy = true;
      connection->ProxyAddress = "proxy.example.net";
      connection->ProxyPort = "3128";
    }
    SelectInternetConnection(1);
    setup.DownChanged = true;
    if (!setup.SaveCategory(scDownload)) std::abort();
  }

  TSetupFile setup;

 private:
  static fs::path Prepare() {
    const fs::path folder = Folder() / "config";
    fs::create_directories(folder);
    InitGlobals();
    return folder;
  }
};

void ReadAndWrite(benchmark::State& state) {
  ScriptedUiPort quiet;
  BenchDownloadSettings settings;
  for (auto _ : state) {
    settings.setup.LoadCategory(scDownload);
    settings.setup.DownChanged = true;
    benchmark::DoNotOptimize(settings.setup.SaveCategory(scDownload));
  }
  if (MasterFiles.Count != TMasterFiles::kCapacity || MasterFiles.Sources[5].Password.empty())
    state.SkipWithError("the settings did not read back");
}
BENCHMARK(ReadAndWrite)->Unit(benchmark::kMillisecond);

void Read(benchmark::State& state) {
  ScriptedUiPort quiet;
  BenchDownloadSettings settings;
  for (auto _ : state) settings.setup.LoadCategory(scDownload);
}
BENCHMARK(Read)->Unit(benchmark::kMillisecond);

void Write(benchmark::State& state) {
  ScriptedUiPort quiet;
  BenchDownloadSettings settings;
  settings.setup.LoadCategory(scDownload);
  for (auto _ : state) {
    settings.setup.DownChanged = true;
    benchmark::DoNotOptimize(settings.setup.SaveCategory(scDownload));
  }
}
BENCHMARK(Write)->Unit(benchmark::kMillisecond);

// The floor of a write: the same bytes through the safe writer alone,
// with its backup, which flushes the file to the disc.
void RawSafeWrite(benchmark::State& state) {
  ScriptedUiPort quiet;
  BenchDownloadSettings settings;
  const fs::path file = settings.setup.IniPath(scDownload);
  const std::string bytes = ReadBytes(file);
  for (auto _ : state)
    benchmark::DoNotOptimize(WriteFileSafely(file, bytes, settings.setup.InxPath(scDownload)));
}
BENCHMARK(RawSafeWrite)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tw::bench
