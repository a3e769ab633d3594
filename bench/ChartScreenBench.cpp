// A chart screen of 1000 x 700 pixels with five stacked charts over one
// name (the price with two averages and their bands, RSI, MACD, a
// point-and-figure diagram and volatility), each with grids, scales and
// legends, at 780 and at 78 dates in the same run: a full repaint of the
// screen, one step of a border drag (layout and full repaint, then the
// picture shown) and one step of a line drag (the tools and the overlay
// over the shown picture). The screen file of that screen, every screen
// name holding its 780 dates, saved to the disc through the safe writer
// and loaded back with every record applied.
#include <benchmark/benchmark.h>

#include <QImage>
#include <filesystem>
#include <memory>

#include "BenchFolder.h"
#include "BenchWidgets.h"
#include "FiveChartScreen.h"
#include "charting/ScreenFile.h"

namespace {

std::unique_ptr<tw::TScreenPanel> FiveCharts(benchmark::State& state) {
  return tw::bench::FiveChartPanel(1000, 700, static_cast<int>(state.range(0)));
}

void PaintScreen(benchmark::State& state) {
  auto panel = FiveCharts(state);
  tw::TScreenData& screen = panel->Screen();
  for (auto _ : state) screen.Paint();
  state.SetItemsProcessed(state.iterations() * state.range(0));
}

void BorderDragStep(benchmark::State& state) {
  auto panel = FiveCharts(state);
  tw::TScreenData& screen = panel->Screen();
  tw::TScreenTools& tools = panel->Tools();
  const int border = screen.BottomPx[2];
  tools.MouseMove(500, border);
  tools.MouseDown(tw::TMouseButton::Left, {}, 500, border);
  if (!tools.State().BorderDrag) state.SkipWithError("the border should be grabbed");
  int step = 0;
  for (auto _ : state) {
    tools.MouseMove(500, border + (++step % 2 == 0 ? 10 : -10));
    benchmark::DoNotOptimize(panel->ShownPicture());
  }
  tools.MouseUp();
}

void LineDragStep(benchmark::State& state) {
  auto panel = FiveCharts(state);
  tw::TScreenTools& tools = panel->Tools();
  tools.SetDrawLineMode(true);
  const tw::TToolPoints p = tools.State().Points;
  tools.MouseMove(p.X2, p.Y2);
  tools.MouseDown(tw::TMouseButton::Left, {}, p.X2, p.Y2);
  if (!tools.State().ObjectGrabbed) state.SkipWithError("the line's end should be grabbed");
  int step = 0;
  for (auto _ : state) {
    tools.MouseMove(p.X2 + (++step % 2 == 0 ? 15 : -15), p.Y2 + 5);
    benchmark::DoNotOptimize(panel->ShownPicture());
  }
  tools.MouseUp();
}

// Every screen name holds the first name's dates and prices.
void FillNames(tw::TScreenData& screen) {
  for (int n = 2; n <= tw::TScreenData::kNames; ++n) screen.SetScreenName(n, screen.Names[1]);
}

class NoFiles : public tw::INameLoader {
 public:
  bool LoadName(tw::TNameRecord&) override { return false; }
};

void SaveScreenFile(benchmark::State& state) {
  auto panel = FiveCharts(state);
  FillNames(panel->Screen());
  for (auto _ : state)
    if (!panel->Screen().SaveScreenFile(tw::bench::Folder() / "five.sc1", false).ok())
      state.SkipWithError("the screen file should save");
}

void LoadScreenFile(benchmark::State& state) {
  auto panel = FiveCharts(state);
  FillNames(panel->Screen());
  if (!panel->Screen().SaveScreenFile(tw::bench::Folder() / "five.sc1", false).ok())
    state.SkipWithError("the screen file should save");
  NoFiles loader;
  for (auto _ : state)
    if (!panel->Screen().LoadScreenFile(tw::bench::Folder() / "five.sc1", loader))
      state.SkipWithError("the screen file should load");
}

}  // namespace

BENCHMARK(SaveScreenFile)->ArgName("dates")->Arg(780)->Unit(benchmark::kMillisecond);
BENCHMARK(LoadScreenFile)->ArgName("dates")->Arg(780)->Unit(benchmark::kMillisecond);
BENCHMARK(PaintScreen)->ArgName("dates")->Arg(78)->Arg(780)->Unit(benchmark::kMicrosecond);
BENCHMARK(BorderDragStep)->ArgName("dates")->Arg(78)->Arg(780)->Unit(benchmark::kMicrosecond);
BENCHMARK(LineDragStep)->ArgName("dates")->Arg(78)->Arg(780)->Unit(benchmark::kMicrosecond);

int main(int argc, char** argv) { return tw::bench::RunWithApplication(argc, argv); }
