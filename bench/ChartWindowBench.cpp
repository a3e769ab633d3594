// A chart window of 1000 x 700 pixels over five stacked charts of one
// name (the price with two averages and their bands, RSI, MACD, a
// point-and-figure diagram and volatility) at 780 dates: a toggle of an
// average, a setter given the settings it has, one step of the date
// scroll, and the window made active after another child window (with
// that one made active again, so each iteration is two activations). Each
// step ends with the picture shown. Beside the times, counters taken on a
// recording canvas: how many charts the toggle drew into, and how many
// drawing calls the setter with unchanged settings made.
#include <benchmark/benchmark.h>

#include <QMdiArea>
#include <QMdiSubWindow>
#include <memory>
#include <set>
#include <sstream>

#include "BenchWidgets.h"
#include "charting/ScreenFakes.h"
#include "charting/ScreenFixture.h"
#include "chartwin/CompaniesNameLoader.h"
#include "chartwin/ui/PlotChart4.h"
#include "data/Companies.h"
#include "services/GenSwitch.h"
#include "settings/ChartDefaults.h"

namespace {

using tw::TChartCommand;

struct TWindow {
  explicit TWindow(int dates) : loader(companies) {
    tw::SetDefaultChartOptions(tw::ChartDefaults);
    window = new tw::TPlotChart4(loader);
    sub = area.addSubWindow(window);
    other = area.addSubWindow(new QWidget);
    area.resize(1000, 800);
    area.show();
    sub->showMaximized();
    area.setActiveSubWindow(sub);
    tw::TScreenData& screen = window->Panel().Screen();
    screen.SetFullHeader(true);
    tw::test::FillScreen(screen, 5, dates);
    window->ShowGrids();
    window->RefreshItems();
  }

  tw::TCompanies companies;
  tw::TCompaniesNameLoader loader;
  QMdiArea area;
  tw::TPlotChart4* window = nullptr;
  QMdiSubWindow* sub = nullptr;
  QMdiSubWindow* other = nullptr;
};

// The same screen on a recording canvas, for counting what a step draws.
struct TRecorded {
  explicit TRecorded(int dates) : surface(1000, 700), screen(&surface), tools(screen) {
    tw::SetDefaultChartOptions(tw::ChartDefaults);
    model = std::make_unique<tw::TPlotChartModel>(screen, tools, tw::GenSwitch(), loader);
    screen.SetFullHeader(true);
    tw::test::FillScreen(screen, 5, dates);
    model->ShowGrids();
    screen.Prepare();
    surface.Canvas.ClearCalls();
  }

  // The charts whose bands the recorded drawing calls reach.
  int ChartsDrawn() {
    std::set<int> charts;
    for (const std::string& call : surface.Canvas.Calls()) {
      std::istringstream words(call);
      std::string verb;
      words >> verb;
      std::vector<int> n;
      for (int v; words >> v;) n.push_back(v);
      if (verb != "Line" && verb != "Fill" && verb != "Rectangle" && verb != "Text") continue;
      if (n.size() < 2) continue;
      for (int i = 1; i <= screen.SafeCount(); ++i)
        if (n[1] >= screen.BottomPx[i - 1] && n[1] < screen.BottomPx[i]) charts.insert(i);
    }
    surface.Canvas.ClearCalls();
    return static_cast<int>(charts.size());
  }
  std::size_t Calls() {
    const std::size_t calls = surface.Canvas.Calls().size();
    surface.Canvas.ClearCalls();
    return calls;
  }

  tw::TCompanies companies;
  tw::TCompaniesNameLoader loader{companies};
  tw::test::TFakeSurface surface;
  tw::TScreenData screen;
  tw::TScreenTools tools;
  std::unique_ptr<tw::TPlotChartModel> model;
};

void ToggleAverage(benchmark::State& state) {
  TWindow w(static_cast<int>(state.range(0)));
  QAction* average = w.window->Action(TChartCommand::BarAverage3);
  for (auto _ : state) {
    average->trigger();
    benchmark::DoNotOptimize(w.window->Panel().ShownPicture());
  }
  TRecorded recorded(static_cast<int>(state.range(0)));
  recorded.model->PlotBasicItem("AVE3");
  state.counters["charts_drawn"] = recorded.ChartsDrawn();
}

void UnchangedSetter(benchmark::State& state) {
  TWindow w(static_cast<int>(state.range(0)));
  tw::TPlotChartModel& model = w.window->Model();
  const tw::TAverageData average = model.Screen().Chart(1).NameItems[1].Averages[1];
  for (auto _ : state) {
    model.SetAverage(1, average);
    benchmark::DoNotOptimize(w.window->Panel().ShownPicture());
  }
  TRecorded recorded(static_cast<int>(state.range(0)));
  recorded.model->SetAverage(1, recorded.screen.Chart(1).NameItems[1].Averages[1]);
  state.counters["drawing_calls"] = static_cast<double>(recorded.Calls());
}

void ScrollStep(benchmark::State& state) {
  TWindow w(static_cast<int>(state.range(0)));
  int step = 0;
  for (auto _ : state) {
    w.window->ScrollDates(++step % 2 == 0 ? 10 : -10);
    benchmark::DoNotOptimize(w.window->Panel().ShownPicture());
  }
}

void ActivateWindow(benchmark::State& state) {
  TWindow w(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    w.area.setActiveSubWindow(w.other);
    w.area.setActiveSubWindow(w.sub);
    benchmark::DoNotOptimize(w.window->Panel().ShownPicture());
  }
}

}  // namespace

BENCHMARK(ToggleAverage)->ArgName("dates")->Arg(780)->Unit(benchmark::kMicrosecond);
BENCHMARK(UnchangedSetter)->ArgName("dates")->Arg(780)->Unit(benchmark::kMicrosecond);
BENCHMARK(ScrollStep)->ArgName("dates")->Arg(780)->Unit(benchmark::kMicrosecond);
BENCHMARK(ActivateWindow)->ArgName("dates")->Arg(780)->Unit(benchmark::kMicrosecond);

int main(int argc, char** argv) { return tw::bench::RunWithApplication(argc, argv); }
