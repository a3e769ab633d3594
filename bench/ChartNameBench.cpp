// The chart-name dialog over an index of 100,000 names (200 Companies
// files of 500), offscreen: the All Companies list built once, beside a
// bare sort of the index; a letter clicked and a code typed in the dialog;
// and name steps across a file boundary, beside a bare sorted listing of a
// file's names.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QToolButton>
#include <algorithm>
#include <random>
#include <string>

#include "BenchFolder.h"
#include "BenchWidgets.h"
#include "base/FileKinds.h"
#include "base/Globals.h"
#include "base/SafeFile.h"
#include "base/TextCompare.h"
#include "chartwin/ChartNameModel.h"
#include "chartwin/CompaniesNameLoader.h"
#include "chartwin/ui/ChartNameDlg.h"
#include "chartwin/ui/LetterBar.h"
#include "data/Companies.h"
#include "data/DataFileHeader.h"
#include "data/FileLinkWriter.h"
#include "data/PriceDataList.h"
#include "data/SelectedList.h"
#include "support/CompaniesGenerator.h"

namespace tw::bench {
namespace {

constexpr int kFiles = 200;
constexpr int kNamesPerFile = 500;
constexpr int kDates = 780;

// The index as the Companies controller builds it: file by file, so in no
// order of names.
const TPriceDataList& UnsortedIndex() {
  static const TPriceDataList index = [] {
    TPriceDataList list;
    std::mt19937_64 random(7);
    std::uniform_int_distribution<int> letter('a', 'z');
    for (int file = 0; file < kFiles; ++file) {
      for (int n = 1; n <= kNamesPerFile; ++n) {
        std::string name(1, static_cast<char>(letter(random) - 'a' + 'A'));
        for (int c = 0; c < 11; ++c) name += static_cast<char>(letter(random));
        list.AddRecord({"file" + std::to_string(1000 + file), name,
                        "C" + std::to_string(file) + "_" + std::to_string(n)});
      }
    }
    return list;
  }();
  return index;
}

// Two linked Companies files of 500 names by 780 dates in the Companies
// folder: first -> second, second naming first as its previous file.
const std::string& LinkedFolder() {
  static const std::string folder = [] {
    const std::filesystem::path path = Folder() / "Companies";
    std::filesystem::create_directories(path);
    // Written as the program saves them: a user's file keeps its names in
    // alphabetical order beside the order they were added in.
    for (const char* name : {"first", "second"}) {
      const auto file = path / (std::string(name) + ".pr7");
      if (!WriteFileSafely(file, test::GenerateCompaniesBytes(kNamesPerFile, kDates, true, 3)).ok())
        std::abort();
      TCompanies companies;
      TSelectedList lists;
      const TCompaniesLoadResult loaded = companies.Load(file, lists);
      if (!loaded.Status.ok() ||
          !WriteFileSafely(file, companies.FileBytes(loaded.Header).Bytes).ok())
        std::abort();
    }
    if (!WriteFileLink(fkCompanies, path / "first.pr7", TFileLink::Next, "second").ok() ||
        !WriteFileLink(fkCompanies, path / "second.pr7", TFileLink::Previous, "first").ok())
      std::abort();
    DataPaths[fkCompanies] = path.string();
    return path.string();
  }();
  return folder;
}

void BM_SortIndex(benchmark::State& state) {
  for (auto _ : state) {
    state.PauseTiming();
    NamesIndex().Assign(UnsortedIndex());
    state.ResumeTiming();
    NamesIndex().SortByName();
  }
}
BENCHMARK(BM_SortIndex)->Unit(benchmark::kMillisecond);

void BM_BuildAllCompaniesList(benchmark::State& state) {
  TAllCompaniesRows rows;
  for (auto _ : state) {
    state.PauseTiming();
    NamesIndex().Assign(UnsortedIndex());
    rows.Invalidate();
    state.ResumeTiming();
    benchmark::DoNotOptimize(rows.Rows(true, "folder").size());
  }
}
BENCHMARK(BM_BuildAllCompaniesList)->Unit(benchmark::kMillisecond);

// The dialog shown over the All Companies list, built once.
struct TShownDialog {
  TShownDialog() {
    NamesIndex().Assign(UnsortedIndex());
    model.ChooseSource(kSourceAllNames);
    model.Prepare();
    dialog.show();
  }
  TCompaniesNameLoader loader{Companies()};
  TChartNameModel model{loader};
  TChartNameDlg dialog{model, nullptr};
};

void BM_LetterClick(benchmark::State& state) {
  TShownDialog shown;
  int letter = 1;
  for (auto _ : state) {
    shown.dialog.LetterBar()->Item(letter)->click();
    letter = letter % 26 + 1;
  }
  state.counters["rows"] = shown.model.RowCount();
}
BENCHMARK(BM_LetterClick)->Unit(benchmark::kMillisecond);

void BM_CodeKeystroke(benchmark::State& state) {
  TShownDialog shown;
  shown.dialog.LetterBar()->Item(kLetterAll)->click();
  QLineEdit* edit = shown.dialog.CodeEdit();
  const std::string typed = "C199_49";
  std::size_t at = 0;
  for (auto _ : state) {
    if (at == typed.size()) {
      state.PauseTiming();
      edit->clear();
      at = 0;
      state.ResumeTiming();
    }
    const QString text(QChar(typed[at++]));
    QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, text);
    QApplication::sendEvent(edit, &press);
  }
}
BENCHMARK(BM_CodeKeystroke)->Unit(benchmark::kMillisecond);

void BM_BareNameListOfFile(benchmark::State& state) {
  const std::filesystem::path second = std::filesystem::path(LinkedFolder()) / "second.pr7";
  // The list the dialog shows is sorted, as a sorted list box sorts what
  // it is given.
  for (auto _ : state) {
    Companies().ListNamesOfFile(second, clNameCodeFile);
    std::sort(Companies().NameList.begin(), Companies().NameList.end(), TextLess());
    benchmark::DoNotOptimize(Companies().NameList.size());
  }
  state.counters["names"] = static_cast<double>(Companies().NameList.size());
}
BENCHMARK(BM_BareNameListOfFile)->Unit(benchmark::kMillisecond);

// Each step crosses a file boundary: from the first file's last name to
// the second file's first, then back, so every step lists a file anew.
void BM_NameStepAcrossFiles(benchmark::State& state) {
  LinkedFolder();
  TCompaniesNameLoader loader{Companies()};
  TChartNameModel model{loader};
  model.SetCompaniesFile("first");
  model.Prepare();
  model.ClickRow(model.RowCount() - 1);
  bool forward = true;
  for (auto _ : state) {
    forward ? model.SelectNextName() : model.SelectPreviousName();
    forward = !forward;
  }
  state.counters["names"] = model.RowCount();
  if (model.NameData().DateCount != kDates) state.SkipWithError("a step lost the prices");
}
BENCHMARK(BM_NameStepAcrossFiles)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tw::bench

int main(int argc, char** argv) { return tw::bench::RunWithApplication(argc, argv); }
