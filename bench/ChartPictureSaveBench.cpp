// A chart saved as a picture of 1600 x 1000 pixels, as PNG and as JPEG:
// the benchmarks' five-chart screen at 780 dates in a chart window whose
// screen is 1580 x 970, so that its printed picture with the margins is
// that size. Timed in turn within each iteration: the save through the
// chart window (its print-look render, the encoding and the safe write),
// the screen's own save of the same picture, and the picture's writer alone
// (encoding and safe write of a picture rendered once before), in an order
// that changes from iteration to iteration.
#include <benchmark/benchmark.h>

#include <QMdiArea>
#include <QMdiSubWindow>
#include <algorithm>
#include <array>
#include <chrono>
#include <functional>
#include <string>

#include "BenchFolder.h"
#include "BenchWidgets.h"
#include "charting/ScreenFixture.h"
#include "charting/pictures/PictureFile.h"
#include "chartwin/CompaniesNameLoader.h"
#include "chartwin/ui/PlotChart4.h"
#include "data/Companies.h"
#include "settings/ChartDefaults.h"

namespace tw::bench {
namespace {

constexpr int kDates = 780;
constexpr QSize kScreen(1580, 970);

struct TWindow {
  TWindow() : loader(companies) {
    SetDefaultChartOptions(ChartDefaults);
    window = new TPlotChart4(loader);
    sub = area.addSubWindow(window);
    area.resize(1800, 1200);
    area.show();
    sub->showMaximized();
    // The area grows by what the screen lacks of its size.
    const QSize lacking = kScreen - window->Panel().size();
    area.resize(area.size() + lacking);
    TScreenData& screen = window->Panel().Screen();
    screen.SetFullHeader(true);
    test::FillScreen(screen, 5, kDates);
    window->ShowGrids();
  }

  TCompanies companies;
  TCompaniesNameLoader loader;
  QMdiArea area;
  TPlotChart4* window = nullptr;
  QMdiSubWindow* sub = nullptr;
};

void SaveBesideWriter(benchmark::State& state, const std::string& extension) {
  TWindow w;
  TScreenData& screen = w.window->Panel().Screen();
  const TPicture picture = screen.RenderPicture().Picture;
  if (picture.Width() != 1600 || picture.Height() != 1000)
    return state.SkipWithError("the picture is not 1600 x 1000");
  const std::string saved = (Folder() / ("window" + extension)).string();
  const std::filesystem::path engine = Folder() / ("engine" + extension);
  const std::filesystem::path writer = Folder() / ("writer" + extension);
  using Clock = std::chrono::steady_clock;
  // The three in turn, each iteration in the next of their six orders: the
  // one after the writer pays for the caches its encoding emptied.
  std::array<std::chrono::duration<double>, 3> spent{};
  const std::array<std::function<bool()>, 3> steps = {
      [&] {
        w.window->PrintOrSave(0, saved, 1);
        return true;
      },
      [&] { return screen.PrintOrSavePicture(engine, 1).ok(); },
      [&] { return SavePicture(writer, picture).ok(); }};
  std::array<std::size_t, 3> order = {0, 1, 2};
  for (auto _ : state) {
    for (const std::size_t step : order) {
      const Clock::time_point start = Clock::now();
      if (!steps[step]()) state.SkipWithError("not saved");
      spent[step] += Clock::now() - start;
    }
    if (!std::next_permutation(order.begin(), order.end())) order = {0, 1, 2};
  }
  if (!std::filesystem::exists(saved)) state.SkipWithError("the window saved nothing");
  const auto perIteration = [](std::chrono::duration<double> total) {
    return benchmark::Counter(total.count(), benchmark::Counter::kAvgIterations);
  };
  state.counters["window"] = perIteration(spent[0]);
  state.counters["screen"] = perIteration(spent[1]);
  state.counters["writer"] = perIteration(spent[2]);
}

void SavePngBesideWriter(benchmark::State& state) { SaveBesideWriter(state, ".png"); }
void SaveJpegBesideWriter(benchmark::State& state) { SaveBesideWriter(state, ".jpg"); }
BENCHMARK(SavePngBesideWriter)->Unit(benchmark::kMillisecond);
BENCHMARK(SaveJpegBesideWriter)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tw::bench

int main(int argc, char** argv) { return tw::bench::RunWithApplication(argc, argv); }
