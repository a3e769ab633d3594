// The main window as a user drives it, offscreen: every item's enabled and
// ticked state read again after a notification (well under a
// millisecond); a grid's cursor move shown in the status bar, presenter
// and the panel's repaint (well under a millisecond); the recent-file
// menus rebuilt from three full lists (under 5 ms); and two full
// Portfolios (500 securities, 2,500 transactions, 2,500 dividends) opened
// in turn through File -> Open with a scripted answer, each timed in turn
// with the bare load of the same file into a document of its own (at most
// 1.2 times).
#include <benchmark/benchmark.h>

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QWindow>
#include <array>
#include <chrono>
#include <string>
#include <utility>

#include "BenchFolder.h"
#include "BenchWidgets.h"
#include "base/CurrentFile.h"
#include "base/FileKinds.h"
#include "base/Globals.h"
#include "base/SafeFile.h"
#include "base/ScriptedUiPort.h"
#include "data/Portfolio.h"
#include "data/PortfolioFileReader.h"
#include "data/PortfolioFileWriter.h"
#include "data/SelectedList.h"
#include "data/ShareTotals.h"
#include "services/GenSwitch.h"
#include "settings/OptOperation.h"
#include "shell/DataDocuments.h"
#include "shell/GenCommander.h"
#include "shell/RecentMenus.h"
#include "shell/ui/LastFilesPopupMenu.h"
#include "shell/ui/MainWindow.h"
#include "shell/ui/StatusPanels.h"
#include "support/PortfolioGenerator.h"

namespace tw::bench {
namespace {

// The program's main window over its own documents, bound into the service
// object as the program's root binds it, the general commands bound, its
// questions answered from a script.
struct Program {
  Program() {
    InitGlobals();
    DataPaths[fkPortfolio] = (Folder() / "Portfolios").string();
    std::filesystem::create_directories(DataPaths[fkPortfolio]);
    MiscOper.MatchingFiles = false;
    GenSwitch().Documents = &documents;
    window.BindProgramWide();
    window.Commands().Targets.Gen = &commands;
    window.UpdateCommands();
    GenSwitch().SetToolBarStyle(0);
    window.show();
    // Until the window is exposed a repaint draws nothing.
    while (!window.windowHandle()->isExposed()) QCoreApplication::processEvents();
    QCoreApplication::processEvents();
  }
  ~Program() {
    window.Commands().Targets = {};
    GenSwitch().Documents = nullptr;
  }

  int started = (Folder(), 0);
  ScriptedUiPort port;
  TSelectedList lists;
  TDataDocuments documents{lists};
  MainWindow window{lists};
  TGenCommander commands{GenSwitch(), window};
};

// The menu update that every file command ends with, through the
// presenter. Argument 1: a Portfolio comes and goes at each update, so the
// items of its kind change state, the worst case; 0: nothing changes, as
// after most notifications.
void UpdateCommands(benchmark::State& state) {
  Program program;
  const bool changing = state.range(0) != 0;
  for (auto _ : state) {
    if (changing) {
      if (Current(fkPortfolio).Loaded)
        ForgetCurrent(fkPortfolio);
      else
        MakeCurrent(fkPortfolio, TCurrentFile{});
    }
    GenSwitch().UpdateMenus();
  }
  ForgetCurrent(fkPortfolio);
}
BENCHMARK(UpdateCommands)->ArgName("changing")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// What a grid sends on every cursor move.
void ShowGridPosition(benchmark::State& state) {
  Program program;
  TPaintCounter paints(program.window.StatusPanels());
  int row = 0;
  for (auto _ : state) GenSwitch().ShowGridPosition(++row % 5000, 5000, 9999);
  if (paints.Paints < state.iterations()) state.SkipWithError("the panel was not repainted");
}
BENCHMARK(ShowGridPosition)->Unit(benchmark::kMicrosecond);

// Six entries of each kind, every other one outside the kind's folder.
void FillRecentLists() {
  for (int kind : kRecentKinds)
    for (int i = 0; i < kRecentFiles; ++i)
      LastFiles.OfKind(kind)[i] = {(i % 2 ? "/media/usb/Archive/" : DataPaths[kind] + "/") +
                                       "File" + std::to_string(i) + "." +
                                       std::string(FileExtension(kind)),
                                   i == 0};
}

void RebuildRecentMenus(benchmark::State& state) {
  Program program;
  FillRecentLists();
  for (auto _ : state) {
    program.window.RecentMenus()->Rebuild();
    // The entries replaced go at the next turn of the event loop.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
  if (program.window.RecentMenus()->Combined()->actions().size() != 3 * (kRecentFiles + 1))
    state.SkipWithError("the lists are not all shown");
  LastFiles = {};
}
BENCHMARK(RebuildRecentMenus)->Unit(benchmark::kMicrosecond);

// Two full Portfolio files of the same records under different names, so
// that each open changes the recent list, the file panel and the title as
// a user's opens do. They hold the tax rates of the options, as the files
// a user saved do: other rates would be replaced on opening, marking the
// file changed, and the next open would ask to save it.
std::array<std::filesystem::path, 2> FullFiles() {
  TPortfolio p;
  test::GeneratePortfolio(p, {});
  p.TaxRatesToPortfolio();
  TShareTotals(p).ComputeAll(THoldingDates{});
  const std::string bytes = PortfolioFileBytes(p, {}).Bytes;
  std::array<std::filesystem::path, 2> paths;
  for (std::size_t i = 0; i < paths.size(); ++i) {
    paths[i] = Folder() / "Portfolios" / ("Full" + std::to_string(i + 1) + ".ac7");
    if (!WriteFileSafely(paths[i], bytes).ok()) std::abort();
  }
  return paths;
}

void OpenBesideBareLoad(benchmark::State& state) {
  Program program;
  const std::array<std::filesystem::path, 2> paths = FullFiles();
  QAction* open = program.window.Action(TCommandId::FileOpenPort);
  TPortfolio bare;
  using Clock = std::chrono::steady_clock;
  std::chrono::duration<double> opening{}, loading{};
  std::size_t next = 0;
  for (auto _ : state) {
    const std::filesystem::path& path = paths[next];
    next = 1 - next;
    program.port.QueueFileName({path.string(), ""});
    const Clock::time_point start = Clock::now();
    open->trigger();
    const Clock::time_point opened = Clock::now();
    if (!LoadPortfolioFile(bare, path).Status.ok()) state.SkipWithError("cannot load");
    opening += opened - start;
    loading += Clock::now() - opened;
  }
  // Every open asked its question once and loaded without a message.
  if (std::cmp_not_equal(program.port.fileRequests.size(), state.iterations()) ||
      !program.port.messages.empty() || Current(fkPortfolio).Path != paths[1 - next].string())
    state.SkipWithError("not opened");
  state.counters["open"] = benchmark::Counter(opening.count(), benchmark::Counter::kAvgIterations);
  state.counters["load"] = benchmark::Counter(loading.count(), benchmark::Counter::kAvgIterations);
}
BENCHMARK(OpenBesideBareLoad)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tw::bench

int main(int argc, char** argv) { return tw::bench::RunWithApplication(argc, argv); }
