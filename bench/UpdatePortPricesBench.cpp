// The Portfolio price update: a run over a folder of 50 Portfolio files of
// 100 securities from a download list of 5,000 names, timed in turn with a
// plain loop that loads and saves the same 50 files through the same safe
// writer (the run is bound by the discs, not by its look-ups); and a price
// typed into the Portfolio Update window over 500 securities, with its row,
// marks and total line redrawn, on the offscreen platform.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <chrono>
#include <filesystem>
#include <string>

#include "BenchFolder.h"
#include "BenchPriceSource.h"
#include "BenchWidgets.h"
#include "base/FileKinds.h"
#include "base/Folders.h"
#include "base/Globals.h"
#include "base/SafeFile.h"
#include "base/ScriptedUiPort.h"
#include "controls/RunContext.h"
#include "controls/ui/DataGrid.h"
#include "data/Portfolio.h"
#include "data/PortfolioFileWriter.h"
#include "data/SelectedList.h"
#include "data/ShareTotals.h"
#include "portfolio/UpdatePortPrices.h"
#include "portfolio/ui/EnterPortPrices.h"
#include "services/GenSwitch.h"
#include "settings/OptOperation.h"
#include "shell/DataDocuments.h"
#include "support/PortfolioGenerator.h"

namespace tw::bench {
namespace {

namespace fs = std::filesystem;

constexpr int kFiles = 50;
constexpr int kListNames = 5000;

// The folder of Portfolio files and data source 1 with its download list,
// made once for the run.
struct Fixture {
  Fixture() : folder(Folder() / "portfolios") {
    fs::create_directories(folder);
    DataPaths[fkPortfolio] = folder.string();
    DataPaths[fkCompanies] = (Folder() / "companies").string();
    fs::create_directories(DataPaths[fkCompanies]);
    SetProgPath(Folder() / "program");
    MiscOper.Backup = true;

    TPortfolio p;
    test::GeneratePortfolio(p, {.Transactions = 400, .Dividends = 100, .Securities = 100});
    TShareTotals(p).ComputeAll(THoldingDates{});
    p.TotalsFile = "-";
    for (int f = 1; f <= kFiles; ++f) {
      const TFileBytes file = PortfolioFileBytes(p, {});
      const fs::path path = folder / ("p" + std::to_string(100 + f) + ".ac7");
      if (!file.Status.ok() || !WriteFileSafely(path, file.Bytes).ok()) std::abort();
      paths.push_back(path);
    }
    SetUpPriceSource(lists, kListNames, [&p](int n) {
      return n <= p.Securities.Count() ? p.Securities.Rec(n).Name
                                       : "Listed company " + std::to_string(n);
    });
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
  TUpdatePortPrices updater(gen, Portfolio());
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
    const TUpdateFilesResult result = updater.UpdatePortfolioFiles(
        context, fixture.lists.Day(), true, "", fixture.folder.string());
    if (result.Updated != kFiles) state.SkipWithError("not every file was updated");
    const Clock::time_point updated = Clock::now();
    for (const fs::path& path : fixture.paths) {
      if (!gen.Files.LoadFileOfKind(fkPortfolio, path.string(), false, true) ||
          !gen.Saver.SaveFileInRun(fkPortfolio, true))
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

// A price typed at the middle of 500 held securities: the price-change
// rule, the row, the marks, the total line, and the grid painted.
void TypePrice(benchmark::State& state) {
  ScriptedUiPort quiet;
  TPortfolio portfolio;
  portfolio.Clear();
  for (int n = 1; n <= TSecurities::kCapacity; ++n) {
    portfolio.Securities.InsertSecurity(n);
    TSecurityRec& security = portfolio.Securities.Rec(n);
    security.Name = "Company " + std::to_string(n) + " plc";
    security.Holding = 100 + n;
    security.Price = security.PreviousPrice = 100 + n % 50;
  }
  TUpdatePortPrices updater(GenSwitch(), portfolio);
  TSelectedList lists;
  TUpdateThesePrices update(updater, lists);
  TEnterPortPrices window(portfolio, update);
  window.resize(1024, 700);
  window.show();
  window.FinishRaise();
  QApplication::processEvents();
  TPaintCounter counter(&window.Grid());
  window.Grid().GoToRecord(250);
  double price = 120;
  for (auto _ : state) {
    price = price == 120 ? 121 : 120;
    window.Model().EditPrice(250, price);
    window.Grid().repaint();
    window.MarkStrip()->repaint();
    window.TotalGrid().repaint();
  }
  if (counter.Paints < state.iterations()) state.SkipWithError("the grid was not painted");
}
BENCHMARK(TypePrice)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tw::bench

int main(int argc, char** argv) { return tw::bench::RunWithApplication(argc, argv); }
