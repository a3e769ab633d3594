// A custom screen of five charts, every screen name at 780 dates, opened in
// the running program as a screen file handed to it is: the Companies
// controller reads the file's stored name and title, makes the custom
// screen window (or, with replace:1, takes the open one, which another file
// is loaded into) and the window loads and shows the screen. Each open is
// timed in turn with the same work done bare: the engine's own load of the
// same file into a screen of the same size and one full paint of that
// screen, and, for a new window, the custom screen window made and shown
// first, with no screen loaded (at most 1.2 times that, and a new window
// within a frame of it). Beside them the custom screen window alone made
// and shown: the part of a new window's open that is the window's widgets.
#include <benchmark/benchmark.h>
#include <stdlib.h>
#include <sys/stat.h>

#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <array>
#include <chrono>
#include <filesystem>
#include <fstream>

#include "BenchFolder.h"
#include "BenchWidgets.h"
#include "FiveChartScreen.h"
#include "app/Controllers.h"
#include "app/Program.h"
#include "chartwin/ui/PlotChart4.h"
#include "services/GenSwitch.h"
#include "shell/ui/LogoWindow.h"
#include "shell/ui/MainWindow.h"

namespace tw::bench {
namespace {

namespace fs = std::filesystem;

constexpr int kDates = 780;

// Names that are in no Companies file keep the prices the file gives them.
class NoFiles : public INameLoader {
 public:
  bool LoadName(TNameRecord&) override { return false; }
};

// Two screen files of the benchmarks' five-chart screen, every screen name
// holding its dates.
std::array<fs::path, 2> ScreenFiles() {
  const auto panel = FiveChartPanel(1000, 700, kDates);
  TScreenData& screen = panel->Screen();
  for (int n = 2; n <= TScreenData::kNames; ++n) screen.SetScreenName(n, screen.Names[1]);
  std::array<fs::path, 2> files = {Folder() / "first.sc1", Folder() / "second.sc1"};
  for (const fs::path& file : files)
    if (!screen.SaveScreenFile(file, false).ok()) std::abort();
  return files;
}

// The program started on folders of the run's own, without the welcome
// wizard, the splash's minimum time or a keyring to wait for.
struct Program {
  Program() {
    fs::create_directories(Folder() / "run");
    chmod((Folder() / "run").c_str(), 0700);
    setenv("XDG_RUNTIME_DIR", (Folder() / "run").c_str(), 1);
    setenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent/tw6-bench-bus", 1);
    fs::create_directories(Folder() / "config");
    std::ofstream(Folder() / "config" / "tw6_oper.ini", std::ios::binary)
        << "[Operation Miscell]\r\nShow Welcome=0\r\n";
    TLogoWindow::MinimumShowMs = 0;
    QApplication::setQuitOnLastWindowClosed(false);
    if (!program.Start()) std::abort();
    while (GenSwitch().StartingUp) QCoreApplication::processEvents();
  }
  ~Program() { program.Stop(); }

  TCompSwitch& Companies() { return program.Controllers()->Companies.Control; }
  TPlotChart4* Chart() const {
    QMdiSubWindow* active = program.Window()->mdiArea()->activeSubWindow();
    return active ? qobject_cast<TPlotChart4*>(active->widget()) : nullptr;
  }
  void CloseWindows() {
    program.Window()->mdiArea()->closeAllSubWindows();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }

  TProgram program{{}};
};

// The custom screen window made and shown as the controller makes it, with
// no screen loaded.
bool MakeCustomWindow(Program& program) {
  TChartWindows& charts = *program.Companies().Services.Charts;
  TChartWindow* chart = charts.Chart(charts.Create(TCompSwitch::kCustomSlot, "Custom Screen"));
  if (!chart) return false;
  chart->ShowGrids();
  return true;
}

void OpenBesideBareWork(benchmark::State& state) {
  const bool replace = state.range(0) != 0;
  const std::array<fs::path, 2> files = ScreenFiles();
  Program program;
  program.Companies().PlotScreenFile(files[1].string());
  if (!program.Chart()) return state.SkipWithError("no custom screen window");
  TScreenPanel engine;
  engine.resize(program.Chart()->Panel().size());
  engine.Screen().PaintingEnabled = true;
  engine.Screen().LayoutCharts();
  NoFiles loader;
  using Clock = std::chrono::steady_clock;
  std::chrono::duration<double> opening{}, bare{};
  std::size_t next = 0;
  bool openFirst = true;
  for (auto _ : state) {
    const fs::path& file = files[next];
    next = 1 - next;
    // The two in turn, each iteration starting with the other one; a new
    // window's open and its bare work each begin with no window open.
    for (const bool open : {openFirst, !openFirst}) {
      if (!replace) {
        state.PauseTiming();
        program.CloseWindows();
        state.ResumeTiming();
      }
      const Clock::time_point start = Clock::now();
      if (open) {
        program.Companies().PlotScreenFile(file.string());
        opening += Clock::now() - start;
        TPlotChart4* chart = program.Chart();
        if (!chart || chart->Model().ScreenFile().FileName != file.filename().string() ||
            chart->Model().Screen().SafeCount() != 5)
          state.SkipWithError("the file asked for is not shown");
      } else {
        if (!replace && !MakeCustomWindow(program)) state.SkipWithError("no window");
        if (!engine.Screen().LoadScreenFile(file, loader)) state.SkipWithError("not loaded");
        engine.Screen().Paint();
        bare += Clock::now() - start;
      }
    }
    openFirst = !openFirst;
  }
  state.counters["open"] = benchmark::Counter(opening.count(), benchmark::Counter::kAvgIterations);
  state.counters["bare"] = benchmark::Counter(bare.count(), benchmark::Counter::kAvgIterations);
}
BENCHMARK(OpenBesideBareWork)->ArgName("replace")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void MakeWindow(benchmark::State& state) {
  Program program;
  for (auto _ : state) {
    state.PauseTiming();
    program.CloseWindows();
    state.ResumeTiming();
    if (!MakeCustomWindow(program)) return state.SkipWithError("no window");
  }
}
BENCHMARK(MakeWindow)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tw::bench

int main(int argc, char** argv) { return tw::bench::RunWithApplication(argc, argv); }
