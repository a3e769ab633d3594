// The index of all names built from 200 Companies files (180 of 50 names,
// 20 of 500, all of 780 dates), without a date and at a date in the
// middle, beside a plain loop that reads each file up to the end of its
// date rows; and the name picker filled from 6,000 entries and filtered by
// a letter, offscreen.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <unistd.h>

#include <QAbstractButton>
#include <QApplication>
#include <QHeaderView>
#include <QTableView>
#include <QToolButton>
#include <random>
#include <string>
#include <vector>

#include "BenchFolder.h"
#include "BenchWidgets.h"
#include "base/DateArithmetic.h"
#include "base/FileKinds.h"
#include "base/Globals.h"
#include "base/SafeFile.h"
#include "base/TextReader.h"
#include "companies/CompSwitch.h"
#include "companies/NameCheckReading.h"
#include "companies/ui/CheckNamesPage.h"
#include "companies/ui/GetNameDlg.h"
#include "data/Companies.h"
#include "data/CompaniesLines.h"
#include "data/DataFileHeader.h"
#include "data/PriceDataList.h"
#include "services/GenSwitch.h"
#include "support/CompaniesGenerator.h"

namespace tw::bench {
namespace {

constexpr int kDates = 780;

class TNoWindows : public TCompWindows {
 public:
  bool Offers(int) const override { return false; }
  TWindowRef Create(int) override { return 0; }
  bool IsMaximised(TWindowRef) const override { return false; }
  void Maximise(TWindowRef) override {}
  TCompEntryWindow* EntryWindow(TWindowRef) override { return nullptr; }
  TCompReport* Report(TWindowRef) override { return nullptr; }
};

std::string CompaniesBytes(int names, int seed) {
  return test::GenerateCompaniesBytes(names, kDates, false, seed, "C" + std::to_string(seed) + "_");
}

// The folder of 200 files, written once for the run.
const std::vector<std::filesystem::path>& Files() {
  static const std::vector<std::filesystem::path> files = [] {
    const std::filesystem::path folder = Folder() / "Companies";
    std::filesystem::create_directories(folder);
    std::vector<std::filesystem::path> paths;
    const std::string small = CompaniesBytes(50, 1), large = CompaniesBytes(kMaxNames, 2);
    for (int k = 0; k < 200; ++k) {
      const auto path = folder / ("file" + std::to_string(1000 + k) + ".pr7");
      if (!WriteFileSafely(path, k < 180 ? small : large).ok()) std::abort();
      paths.push_back(path);
    }
    DataPaths[fkCompanies] = folder.string();
    return paths;
  }();
  return files;
}

// What any reader of a file must do: the name headers, both order tables
// and the date rows.
int ParseUpToDates(TTextReader& f) {
  const TDataFileHeader header = ReadDataFileHeader(f, fkCompanies);
  const long long names = ReadCompaniesCounts(f).names;
  TDatePricesName record;
  for (long long i = 0; i < names; ++i) ReadNameHeader(f, header.Version, record);
  long long sum = 0;
  for (long long i = 0; i < 2 * names; ++i) sum += f.ReadInteger();
  f.ReadLine();
  TDatePricesRows row;
  ReadDateRow(f, CompaniesRowsOfVersion(header.Version), row);
  return static_cast<int>(names + (sum & 1));
}

// How many bytes each file holds up to the end of its date rows, found once
// so that the plain loop reads no byte past them.
const std::vector<std::size_t>& HeadLengths() {
  static const std::vector<std::size_t> lengths = [] {
    std::vector<std::size_t> out;
    for (const auto& path : Files()) {
      std::string bytes;
      if (!ReadWholeFile(path, bytes).ok()) std::abort();
      const std::size_t size = bytes.size();
      TTextReader f(std::move(bytes));
      ParseUpToDates(f);
      out.push_back(size - f.Rest().size());
    }
    return out;
  }();
  return lengths;
}

// The first `length` bytes of a file, by read(2).
std::string ReadHead(const std::filesystem::path& path, std::size_t length) {
  std::string bytes(length, '\0');
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) std::abort();
  std::size_t done = 0;
  while (done < length) {
    const ssize_t got = ::read(fd, bytes.data() + done, length - done);
    if (got <= 0) break;
    done += static_cast<std::size_t>(got);
  }
  ::close(fd);
  bytes.resize(done);
  return bytes;
}

int ReadUpToDates(const std::filesystem::path& path, std::size_t length) {
  TTextReader f(ReadHead(path, length));
  return ParseUpToDates(f);
}

void BM_PlainReadUpToDates(benchmark::State& state) {
  const auto& files = Files();
  const auto& lengths = HeadLengths();
  for (auto _ : state) {
    int names = 0;
    for (std::size_t k = 0; k < files.size(); ++k) names += ReadUpToDates(files[k], lengths[k]);
    benchmark::DoNotOptimize(names);
  }
}
BENCHMARK(BM_PlainReadUpToDates)->Unit(benchmark::kMillisecond);

// The least a reader of every name's price at one date can do here: a
// name's price rows (2,120 bytes) share a page of the disc cache with its
// neighbours', so every page of the file holds a row that is needed and the
// whole file passes from the cache whichever way it is read (mapping the
// file or reading row by row measured far slower than one read(2)). This
// loop reads each file whole by read(2) and parses it up to its date rows.
void BM_WholeReadUpToDates(benchmark::State& state) {
  const auto& files = Files();
  std::vector<std::size_t> sizes;
  for (const auto& path : files) sizes.push_back(std::filesystem::file_size(path));
  for (auto _ : state) {
    int names = 0;
    for (std::size_t k = 0; k < files.size(); ++k) names += ReadUpToDates(files[k], sizes[k]);
    benchmark::DoNotOptimize(names);
  }
}
BENCHMARK(BM_WholeReadUpToDates)->Unit(benchmark::kMillisecond);

void BM_BuildNameIndex(benchmark::State& state) {
  Files();
  TGenSwitch gen;
  TNoWindows windows;
  TCompanies companies;
  TCompSwitch comp(gen, companies, windows);
  const std::optional<std::string> date =
      state.range(0) ? std::optional<std::string>(AddDaysText("01Jan10", kDates / 2))
                     : std::nullopt;
  for (auto _ : state) {
    comp.BuildNameIndexAt(date);
    benchmark::DoNotOptimize(NamesIndex().Count());
  }
  if (NamesIndex().Count() != 180 * 50 + 20 * kMaxNames) state.SkipWithError("names missing");
}
BENCHMARK(BM_BuildNameIndex)->ArgName("dated")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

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
  TGetNameDlg dialog(nullptr);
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
  TGetNameDlg dialog(nullptr);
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

void BM_ReadCompaniesPage(benchmark::State& state) {
  Files();
  TCompanies companies;
  TNoProgress progress;
  TAllData list;
  for (auto _ : state) {
    ReadCompaniesEntries(companies, progress, list);
    benchmark::DoNotOptimize(list.Count());
  }
  if (list.Count() != 180 * 50 + 20 * kMaxNames) state.SkipWithError("names missing");
}
BENCHMARK(BM_ReadCompaniesPage)->Unit(benchmark::kMillisecond);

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

// One click of a filter button with its refill, then a header click that
// sorts what shows, each painted.
void BM_NameCheckFilterAndSort(benchmark::State& state) {
  const TAllData entries = TwentyThousandEntries();
  TCheckCompNames page(false, nullptr);
  page.KeptList = [&entries] { return &entries; };
  page.resize(760, 480);
  page.show();
  page.LoadEntries();
  page.Button("Sort")->click();
  int k = 0;
  for (auto _ : state) {
    page.Button("Down")->click();
    page.SortByColumn(k++ % 2 ? 1 : 3);
    page.Grid()->viewport()->repaint();
  }
}
BENCHMARK(BM_NameCheckFilterAndSort)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tw::bench

int main(int argc, char** argv) { return tw::bench::RunWithApplication(argc, argv); }
