// Reading a downloaded OCHLV price file of 32 MB, beside the raw read of
// the same file; and 30 price files of 500 KB fetched from a local server
// through the whole download run (staging file, checks, log), beside a
// bare libcurl loop that fetches and writes the same bytes.
#include <benchmark/benchmark.h>
#include <curl/curl.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "BenchFolder.h"
#include "base/SafeFile.h"
#include "base/ScriptedUiPort.h"
#include "download/DialupDlg.h"
#include "download/MasterListReader.h"
#include "download/PollRunHost.h"
#include "download/ThreadServer.h"

namespace tw::bench {
namespace {

namespace fs = std::filesystem;

// 33,554,432 bytes. The generator stops at the first line that reaches this size, so the file may
// be a few bytes longer, and the throughput is taken from its real size.
constexpr std::size_t kPriceFileBytes = 32u << 20;
constexpr int kFiles = 30;
// 512,000 bytes, so one pass over the 30 files moves 15,360,000.
constexpr std::size_t kFileBytes = 500u << 10;

// Lines as a supplier sends them: code, open, close, high, low, volume.
const fs::path& OchlvFile() {
  // Written on the first call and kept for the run, so the parsed and the raw read work on the
  // same file.
  static const fs::path file = [] {
    const fs::path path = Folder() / "15032013.csv";
    // The fixed seed gives the same prices and volumes in every run, which keeps results
    // comparable.
    std::mt19937 random(7);
    std::string text;
    // The extra 100 bytes hold the last line, which may pass the limit, so the text never has to
    // be moved while it grows.
    text.reserve(kPriceFileBytes + 100);
    for (int n = 0; text.size() < kPriceFileBytes; ++n) {
      // A value of 12345 gives open 123.45, close 124.25, high 125.5 and low 123. The low is never
      // above the open and the high is above both open and close, so each line is a plausible day.
      const int pence = static_cast<int>(random() % 500000);
      text += "C" + std::to_string(n) + "," + std::to_string(pence / 100) + "." +
              std::to_string(pence % 100) + "," + std::to_string(pence / 100 + 1) + ".25," +
              std::to_string(pence / 100 + 2) + ".5," + std::to_string(pence / 100) + "," +
              std::to_string(random() % 10000000) + "\r\n";
    }
    if (!WriteFileSafely(path, text).ok()) std::abort();
    return path;
  }();
  return file;
}

TMasterFiles OchlvSource() {
  TMasterFiles sources;
  sources.Count = 1;
  // Sources are counted from 1, which is the number the read passes as its source.
  TMasterFile& s = sources.Sources[1];
  s.DateStyle = 3;
  s.DataFeed = dfOCHLV;
  // Filled by position, so the values must be kept in step with the order of the members. The
  // columns follow the layout that OchlvFile writes.
  s.PriceFile = {"", "csv", 1, 1, 0, 3, 0, 2, 0, 4, 0, 5, 0, 6, 0, ' '};
  return sources;
}

void BM_ReadOchlvFile(benchmark::State& state) {
  TMasterFiles sources = OchlvSource();
  TMasterListReader reader(sources);
  std::string date;
  for (auto _ : state) {
    if (!reader.ReadMasterListOf(OchlvFile(), mkOchlv, 1, date).ok()) state.SkipWithError("read");
    benchmark::DoNotOptimize(reader.List.data());
  }
  state.SetBytesProcessed(
      static_cast<std::int64_t>(state.iterations() * fs::file_size(OchlvFile())));
  // Taken after the loop, from the list the reader holds after its last pass.
  state.counters["lines"] = static_cast<double>(reader.List.size());
}

void BM_ReadOchlvFileRaw(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(ReadRaw(OchlvFile()));
  state.SetBytesProcessed(
      static_cast<std::int64_t>(state.iterations() * fs::file_size(OchlvFile())));
}

std::vector<std::string> FileNames() {
  std::vector<std::string> names;
  for (int n = 1; n <= kFiles; ++n) names.push_back("day" + std::to_string(n) + ".csv");
  return names;
}

// Started on first use and shared by both download benchmarks, so they fetch the same body from
// the same server.
test::ThreadServer& Server() {
  static test::ThreadServer server(std::string(kFileBytes, 'x'));
  return server;
}

void BM_DownloadRun30Files(benchmark::State& state) {
  const fs::path folder = Folder() / "run";
  fs::create_directories(folder);
  ScriptedUiPort ui;
  TMasterFiles sources;
  sources.Count = 1;
  sources.Sources[1].WebSite = Server().Origin();
  // The bare loop puts /prices/ before the same names, so a change to this path belongs in both
  // places.
  sources.Sources[1].PricesLocation = "[URL]/prices";
  sources.Sources[1].Path = folder.string();
  TOptInternet connection;
  // One driver serves both the fetch and the host. It is declared before them and so outlives
  // them.
  TPollDriver driver;
  THttpFetch fetch(driver);
  TAlwaysOnLine line;
  TPollRunHost host(driver);
  TDialupDlg dialup(host, line, fetch, nullptr, connection, sources);
  const std::vector<std::string> names = FileNames();
  for (auto _ : state) {
    const TDownloadOutcome outcome = dialup.DownloadPriceFiles(1, names);
    if (outcome.Failed) state.SkipWithError(outcome.Reason.c_str());
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * kFiles * kFileBytes));
}

// libcurl expects the number of bytes taken, while fwrite returns whole items, hence the
// multiplication. A short write returns less than was offered, and libcurl then ends the transfer
// with an error, which the loop reports.
std::size_t WriteToFile(char* data, std::size_t size, std::size_t n, void* file) {
  return std::fwrite(data, size, n, static_cast<std::FILE*>(file)) * size;
}

void BM_BareCurl30Files(benchmark::State& state) {
  const fs::path folder = Folder() / "bare";
  fs::create_directories(folder);
  const std::vector<std::string> names = FileNames();
  // One handle serves all the files, which lets libcurl keep its connection to the server open
  // between them when the server allows it.
  CURL* curl = curl_easy_init();
  curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, &WriteToFile);
  for (auto _ : state) {
    for (const std::string& name : names) {
      std::FILE* file = std::fopen((folder / name).c_str(), "wb");
      // The temporary string may go at the end of this statement, because libcurl keeps its own
      // copy of the address.
      curl_easy_setopt(curl, CURLOPT_URL, (Server().Origin() + "/prices/" + name).c_str());
      curl_easy_setopt(curl, CURLOPT_WRITEDATA, file);
      if (curl_easy_perform(curl) != CURLE_OK) state.SkipWithError("fetch");
      // Closing writes out what is still buffered, so the timing includes handing the whole file
      // to the system.
      std::fclose(file);
    }
  }
  curl_easy_cleanup(curl);
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * kFiles * kFileBytes));
}

// Other load on the machine can only add time, so the fastest repetition is the steadiest figure
// to compare. The list must not be empty; the nine repetitions below see to that.
double Min(const std::vector<double>& v) { return *std::min_element(v.begin(), v.end()); }

BENCHMARK(BM_ReadOchlvFile)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(9)
    ->ComputeStatistics("min", Min);
BENCHMARK(BM_ReadOchlvFileRaw)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(9)
    ->ComputeStatistics("min", Min);
// Measured by the clock on the wall, since waiting for the server uses no processor time in this
// thread and would otherwise be left out.
BENCHMARK(BM_DownloadRun30Files)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Repetitions(9)
    ->ComputeStatistics("min", Min);
BENCHMARK(BM_BareCurl30Files)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Repetitions(9)
    ->ComputeStatistics("min", Min);

}  // namespace
}  // namespace tw::bench
