// The download list's day update as a user starts it: "&Complete update..."
// of a 6,000-entry list sorted by code, whose source's series of Companies
// files holds the 6,000 names at 260 dates, with 20 Portfolio files beside
// them that keep their totals in a Companies file, as new ones do; and one
// day's OCHLV price file of 6,000 lines on a local server. The engine
// downloads the file (libcurl on the poll driver), reads it into the list,
// writes the day into every Companies and Portfolio file (and each
// Portfolio's total into the totals file) and builds the names index
// again, takes the day into the list file, and ends with its summary,
// which the user closes. Timed in turn with the physical work on the same
// bytes: a bare libcurl fetch of the file into a file, a plain loop that
// loads and saves the same data files once each through the safe writer,
// and the list file read and written whole through it.
//
// Also the read of that price file into the list alone (ReadPriceFile),
// for lists of 3,000 and 6,000 entries in code order with files of as many
// lines: a look-up per line that is logarithmic keeps the time per line
// nearly the same.
#include <benchmark/benchmark.h>
#include <curl/curl.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "BenchFolder.h"
#include "DownloadListShape.h"
#include "base/Clock.h"
#include "base/DateArithmetic.h"
#include "base/DateSerial.h"
#include "base/FileKinds.h"
#include "base/Folders.h"
#include "base/Globals.h"
#include "base/SafeFile.h"
#include "base/ScriptedUiPort.h"
#include "companies/CompSwitch.h"
#include "companies/UpdateCompPrices.h"
#include "controls/CommandStart.h"
#include "data/Companies.h"
#include "data/CompaniesFileReading.h"
#include "data/CompaniesTextFile.h"
#include "data/DocumentHost.h"
#include "data/DownloadList.h"
#include "data/Portfolio.h"
#include "data/PortfolioFileWriter.h"
#include "data/SelectedList.h"
#include "data/ShareTotals.h"
#include "download/CompaniesSeries.h"
#include "download/DayFilesSource.h"
#include "download/DialupDlg.h"
#include "download/DialupDownloads.h"
#include "download/EnterMasterModel.h"
#include "download/ListLoading.h"
#include "download/ListProgress.h"
#include "download/ListUpdates.h"
#include "download/PollRunHost.h"
#include "download/ThreadServer.h"
#include "download/UpdaterFileUpdates.h"
#include "portfolio/UpdatePortPrices.h"
#include "services/DocumentHostBinding.h"
#include "services/GenSwitch.h"
#include "settings/MasterFiles.h"
#include "settings/OptOperation.h"
#include "shell/DataDocuments.h"
#include "support/PortfolioGenerator.h"

namespace tw::bench {
namespace {

namespace fs = std::filesystem;

constexpr int kEntries = 6000;
constexpr int kHalf = 3000;
constexpr int kDates = 260;
constexpr int kPortfolios = 20;
constexpr const char* kListDate = "14Mar13";  // a Thursday
constexpr const char* kDayFile = "15032013.csv";

// Source n, an internet source of OCHLV files named by date (DDMMYYYY),
// its list of the entries sorted by code and dated kListDate.
void SetUpSource(int n, const std::vector<TEntry>& entries, const std::string& origin) {
  MasterFiles.Count = std::max(MasterFiles.Count, n);
  TMasterFile& source = MasterFiles.Sources[n];
  source.Name = "Prices " + std::to_string(n);
  source.Path = (Folder() / ("source" + std::to_string(n))).string();
  source.ListFile = "prices";
  source.Prefix = "prc";
  source.Method = dmInternet;
  source.DataFeed = dfOCHLV;
  source.DateStyle = 3;
  source.DaysAvailable = 5;
  source.WebSite = origin;
  source.PricesLocation = "[URL]/prices";
  source.PriceFile = {"", "csv", 1, 1, 0, 3, 0, 2, 0, 4, 0, 5, 0, 6, 0, ' '};
  fs::create_directories(source.Path);
  TDownloadList list;
  list.SelectSource(n);
  list.SetSortMode('F');
  list.SetSorted(false);
  for (const TEntry& entry : entries) {
    TDownloadRec record;
    record.Code = entry.Code;
    record.Name = entry.Name;
    list.AppendRecord();
    list.PutRecord(list.LastRecord(), record);
  }
  int current = 1;
  if (!list.Sort(current).ok()) std::abort();
  list.SetListDate(kListDate);
  list.Close();
}

// kDates trading days up to kListDate.
std::vector<std::string> TradingDays() {
  std::vector<std::string> days;
  for (double serial = DateTextToSerial(kListDate); static_cast<int>(days.size()) < kDates;
       --serial) {
    const int weekday = static_cast<int>(serial) % 7;  // 0 Saturday, 1 Sunday
    if (weekday > 1) days.push_back(SerialToDateText(serial));
  }
  std::reverse(days.begin(), days.end());
  return days;
}

// The source's series, as its build leaves them: each letter's names in
// files of 495, every name priced on every date.
std::map<fs::path, std::string> SeriesFiles(const std::vector<TEntry>& entries) {
  const TCompaniesSeries series(DataPaths[fkCompanies], "prc",
                                std::string(FileExtension(fkCompanies)));
  std::vector<std::vector<const TEntry*>> byLetter(TCompaniesSeries::kLetterCount);
  for (const TEntry& entry : entries)
    byLetter[TCompaniesSeries::LetterOfName(entry.Name)].push_back(&entry);
  const std::vector<std::string> days = TradingDays();
  std::mt19937 random(11);
  std::uniform_real_distribution<double> move(0.98, 1.02);
  std::map<fs::path, std::string> files;
  for (int letter = 0; letter < TCompaniesSeries::kLetterCount; ++letter) {
    const std::vector<const TEntry*>& names = byLetter[letter];
    for (std::size_t first = 0, number = 1; first < names.size(); first += 495, ++number) {
      auto table = std::make_unique<TDatePrices>();
      for (const std::string& day : days) {
        int slot = 0;
        table->DateFindOrAdd(day, slot);
      }
      const std::size_t last = std::min(names.size(), first + 495);
      for (std::size_t k = first; k < last; ++k) {
        const int n = AppendSeriesName(*table, names[k]->Name, names[k]->Code, 1);
        double price = names[k]->Close;
        for (int s = kDates; s >= 1; --s) {
          double stored = price;
          table->SetValue(kSeriesClose, n, stored, s);
          price *= move(random);
        }
      }
      SortNamesOf(*table);
      TDataFileHeader header;
      header.Description = TCompaniesSeries::Description(letter, false);
      files[series.PathOf(letter, static_cast<int>(number))] =
          CompaniesTextBytes(header, false, *table).Bytes;
    }
  }
  return files;
}

// Portfolio f holds 100 securities of the list, and keeps its total in the
// Companies file "totals" as a new Portfolio does.
std::string PortfolioBytes(int f, const std::vector<TEntry>& entries) {
  TPortfolio p;
  test::GeneratePortfolio(p, {.Transactions = 400,
                              .Dividends = 100,
                              .Securities = 100,
                              .Seed = static_cast<std::uint64_t>(f)});
  for (int n = 1; n <= p.Securities.Count(); ++n) {
    const TEntry& entry = entries[(f * 293 + n * 37) % entries.size()];
    p.Securities.Rec(n).Name = entry.Name;
    p.Securities.Rec(n).Code = entry.Code;
  }
  TShareTotals(p).ComputeAll(THoldingDates{});
  const TFileBytes file = PortfolioFileBytes(p, {});
  if (!file.Status.ok()) std::abort();
  return file.Bytes;
}

std::string PortfolioName(int f) { return "p" + std::to_string(100 + f); }

// The Companies file of the Portfolios' totals, each with its history.
std::string TotalsBytes() {
  auto table = std::make_unique<TDatePrices>();
  const std::vector<std::string> days = TradingDays();
  for (const std::string& day : days) {
    int slot = 0;
    table->DateFindOrAdd(day, slot);
  }
  for (int f = 1; f <= kPortfolios; ++f) {
    const int n = AppendSeriesName(*table, "Total:  " + PortfolioName(f), "", -1);
    for (int s = 1; s <= kDates; ++s) {
      double value = 150000 + 100 * s + f;
      table->SetValue(kSeriesClose, n, value, s);
    }
  }
  SortNamesOf(*table);
  return CompaniesTextBytes({}, false, *table).Bytes;
}

test::ThreadServer& Server() {
  static test::ThreadServer server(PriceFileBytes(MakeEntries(kEntries, 1)));
  return server;
}

// The run's tree: source 1 for the complete update, sources 2 and 3 for
// the reads of 3,000 and 6,000 lines; the Companies and Portfolio folders
// with their files as they were before the day (kept to put back).
struct Fixture {
  Fixture() {
    SetProgPath(Folder() / "program");
    MiscOper.Backup = true;
    DataPaths[fkCompanies] = (Folder() / "companies").string();
    DataPaths[fkPortfolio] = (Folder() / "portfolios").string();
    for (int kind : {fkCompanies, fkPortfolio}) fs::create_directories(DataPaths[kind]);
    MasterFiles.Clear();
    const std::vector<TEntry> entries = MakeEntries(kEntries, 1);
    const std::vector<TEntry> half = MakeEntries(kHalf, 2);
    SetUpSource(1, entries, Server().Origin());
    SetUpSource(2, half, Server().Origin());
    SetUpSource(3, entries, Server().Origin());
    Write(fs::path(MasterFiles.Sources[2].Path) / kDayFile, PriceFileBytes(half));
    Write(fs::path(MasterFiles.Sources[3].Path) / kDayFile, PriceFileBytes(entries));
    dataFiles = SeriesFiles(entries);
    dataFiles[fs::path(DataPaths[fkCompanies]) / "totals.pr7"] = TotalsBytes();
    for (int f = 1; f <= kPortfolios; ++f)
      dataFiles[fs::path(DataPaths[fkPortfolio]) / (PortfolioName(f) + ".ac7")] =
          PortfolioBytes(f, entries);
    PutBack();
  }
  static void Write(const fs::path& path, const std::string& bytes) {
    if (!WriteFileSafely(path, bytes).ok()) std::abort();
  }
  // The data files as before the day, each flushed to the disc.
  void PutBack() const {
    for (const auto& [path, bytes] : dataFiles) Write(path, bytes);
  }

  std::map<fs::path, std::string> dataFiles;
};

const Fixture& TheFixture() {
  static const Fixture fixture;
  return fixture;
}

class TNoWindows : public TCompWindows {
 public:
  bool Offers(int) const override { return false; }
  TWindowRef Create(int) override { return 0; }
  bool IsMaximised(TWindowRef) const override { return false; }
  void Maximise(TWindowRef) override {}
  TCompEntryWindow* EntryWindow(TWindowRef) override { return nullptr; }
  TCompReport* Report(TWindowRef) override { return nullptr; }
};

// Not used by "&Complete update...".
class TNoConnectionChecks : public TConnectionChecks {
  bool ConnectionMissing() override { return false; }
  bool AskConnectionSettings() override { return false; }
  void ShowDownloadOptions(int) override {}
};

std::size_t WriteToFile(char* data, std::size_t size, std::size_t n, void* file) {
  return std::fwrite(data, size, n, static_cast<std::FILE*>(file)) * size;
}

bool BareFetch(const std::string& url, const fs::path& path) {
  std::FILE* file = std::fopen(path.c_str(), "wb");
  if (!file) return false;
  CURL* curl = curl_easy_init();
  curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
  curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, &WriteToFile);
  curl_easy_setopt(curl, CURLOPT_WRITEDATA, file);
  const bool ok = curl_easy_perform(curl) == CURLE_OK;
  curl_easy_cleanup(curl);
  return std::fclose(file) == 0 && ok;
}

// Every file the program loads and saves as the update does, through the
// file services and the safe writer, in a run over files as the update's
// (which tells no one of each file's tax rates).
bool LoadAndSave(const std::map<fs::path, std::string>& files) {
  for (const auto& [path, bytes] : files) {
    const int kind = path.extension() == DottedExtension(fkPortfolio) ? fkPortfolio : fkCompanies;
    if (!GenSwitch().Files.LoadFileOfKind(kind, path.string(), false, true) ||
        !GenSwitch().Saver.SaveFileInRun(kind, true))
      return false;
  }
  return true;
}

// The list file read whole and written through the safe writer, as the
// update takes the day into it; written beside it, so that the list the
// update holds open stays the file it opened.
bool ReadAndWriteList(const fs::path& list) {
  std::string bytes;
  return ReadWholeFile(list, bytes).ok() && !bytes.empty() &&
         WriteFileSafely(fs::path(list) += ".plain", bytes).ok();
}

// The Companies file holds a price of the day for its first name.
bool HoldsTheDay(const fs::path& path) {
  auto table = std::make_unique<TDatePrices>();
  if (!ReadCompaniesFileImage(path, *table).ok()) return false;
  const int slot = table->SlotOfDate("15Mar13");
  return slot > 0 && table->ValueAt(kSeriesClose, 1, slot) > 0;
}

// The seconds of the work, started once the disc has written what waited:
// what others left to write is not charged to it.
template <typename F>
double SecondsOf(const F& work) {
  ::sync();
  const auto start = std::chrono::steady_clock::now();
  work();
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

void CompleteUpdateBesidePlainWork(benchmark::State& state) {
  const Fixture& fixture = TheFixture();
  ScriptedUiPort ui;
  // The program's download list.
  TSelectedList lists;
  TDataDocuments documents{lists};
  GenSwitch().Documents = &documents;
  BindDocumentHost(DocumentHost(), GenSwitch());
  SetClock([] { return MakeLocalTime(2013, 3, 16, 10); });  // Saturday: Friday's file is out

  TOptInternet connection;
  TPollDriver driver;
  THttpFetch fetch(driver);
  TAlwaysOnLine line;
  TPollRunHost host(driver);
  TDialupDlg dialup(host, line, fetch, nullptr, connection, MasterFiles);
  TDialupDownloads downloads(dialup);
  TNoConnectionChecks checks;
  TDayFilesSource days;
  TUpdateCompPrices companiesUpdater(GenSwitch(), Companies());
  TUpdatePortPrices portfoliosUpdater(GenSwitch(), Portfolio());
  TUpdaterFileUpdates files(GenSwitch(), companiesUpdater, portfoliosUpdater);
  TListServices services(downloads, checks, days, files, lists);
  TNoWindows windows;
  TCompSwitch names(GenSwitch(), Companies(), windows);
  services.RebuildNameIndex = [&names] { names.BuildNameIndex(); };
  TEnterMasterModel model(services);
  model.SetSource(1);
  TCommandStart start(1);
  TListUpdates updates(model, start.Run());

  const fs::path bare = Folder() / "bare.csv";
  const fs::path list = model.List().ListFileName();
  const std::string url = Server().Origin() + "/prices/" + kDayFile;
  double updating = 0, plain = 0;
  bool updated = false, plainDone = false;
  const auto update = [&] { updated = updates.CompleteUpdate(); };
  const auto plainWork = [&] {
    plainDone = BareFetch(url, bare) && LoadAndSave(fixture.dataFiles) && ReadAndWriteList(list);
  };
  // Each goes first in every other iteration, so that neither always
  // meets the disc just after the other's writes.
  bool updateFirst = true;
  for (auto _ : state) {
    fixture.PutBack();
    model.List().SetListDate(kListDate);
    ui.messages.clear();
    ui.unanswered = 0;
    ui.QueueAnswer(mrOk);  // the summary's OK
    if (updateFirst) {
      updating += SecondsOf(update);
      plain += SecondsOf(plainWork);
    } else {
      plain += SecondsOf(plainWork);
      updating += SecondsOf(update);
    }
    updateFirst = !updateFirst;
    if (!updated) state.SkipWithError(("the update failed: " + model.LastFailure).c_str());
    if (!plainDone) state.SkipWithError("the plain fetch, load, save or list write failed");
    if (model.List().GetListDate() != "15Mar13") state.SkipWithError("the day was not read");
    for (const char* file : {"prc_a01.pr7", "totals.pr7"})
      if (!HoldsTheDay(fs::path(DataPaths[fkCompanies]) / file))
        state.SkipWithError((std::string("the day is not in ") + file).c_str());
    // The run ends with its one summary, which the user closes; anything
    // else shown means the run was not the day's plain update.
    const bool summaryOnly = ui.messages.size() == 1 && ui.unanswered == 0 &&
                             ui.messages[0].heading == "Update list and files" &&
                             ui.messages[0].text.starts_with("Days read: 1, 15Mar13");
    if (!summaryOnly)
      for (const MessageRequest& message : ui.messages)
        state.SkipWithError(("shown: " + message.heading + ": " + message.text).c_str());
  }
  model.Close();
  SetClock({});
  GenSwitch().Documents = nullptr;
  state.counters["update"] = benchmark::Counter(updating, benchmark::Counter::kAvgIterations);
  state.counters["plain"] = benchmark::Counter(plain, benchmark::Counter::kAvgIterations);
  state.counters["files"] = static_cast<double>(fixture.dataFiles.size());
}
BENCHMARK(CompleteUpdateBesidePlainWork)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(4);

// The day's file read into a list of as many entries in code order, as an
// update reads it: a new date, so every price is cleared first.
void ReadPriceFile(benchmark::State& state) {
  TheFixture();
  ScriptedUiPort ui;
  const int lines = static_cast<int>(state.range(0));
  TDayFilesSource days;
  TNoConnectionChecks checks;
  class : public TListDownloads {
    TDownloadOutcome PriceFile(int, const std::string&, TMissingDays) override { return {}; }
    TDownloadOutcome PriceFiles(int, const std::vector<std::string>&, TMissingDays) override {
      return {};
    }
    TDownloadOutcome NamesFile(int, const std::string&) override { return {}; }
  } downloads;
  class : public TListFileUpdates {
    TFilesOutcome UpdateCompanies(TRunContext&, const TListDay&, const std::string&,
                                  const std::string&, bool, TFilesRunOptions) override {
      return {};
    }
    TFilesOutcome UpdatePortfolios(TRunContext&, const TListDay&, const std::string&,
                                   const std::string&, bool, TFilesRunOptions) override {
      return {};
    }
  } files;
  TSelectedList lists;
  TListServices services(downloads, checks, days, files, lists);
  TEnterMasterModel model(services);
  model.SetSource(lines == kHalf ? 2 : 3);
  TCommandStart start(model.Source());
  TListLoading loading(model, start.Run());
  const std::string path = (fs::path(model.SourceRecord().Path) / kDayFile).string();
  for (auto _ : state) {
    state.PauseTiming();
    model.List().SetListDate(kListDate);
    state.ResumeTiming();
    TListProgress progress(model.View(), "Update prices");
    progress.File(1, 1, kDayFile);
    model.ClearOnNewDate = true;
    if (!loading.ReadPriceFile(path, TEarlierFile::Ask, &progress).Ok())
      state.SkipWithError("the file was not read");
  }
  if (model.List().GetListDate() != "15Mar13") state.SkipWithError("the day was not read");
  model.Close();
  state.counters["lines"] = lines;
}
BENCHMARK(ReadPriceFile)
    ->ArgName("lines")
    ->Arg(kHalf)
    ->Arg(kEntries)
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tw::bench
