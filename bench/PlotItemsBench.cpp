// The chart items' computations and the two diagram walks at 78 and 780
// dates, in the same run: each must stay linear in the dates (the window
// re-scans of Meisels, Williams and the stochastic bounded by the period).
#include <benchmark/benchmark.h>

#include <cmath>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "charting/Bands.h"
#include "charting/Indicators.h"
#include "charting/PlotKagi.h"
#include "charting/PlotPointFigure.h"
#include "charting/RecordingCanvas.h"

namespace {

// Weekday-looking prices with swings of several sizes.
tw::TCurrentData Prices(int count) {
  // Entries are filled from index 1 up to and including count. Walk relies on this when it takes
  // Dates[1] and Dates[Count] as the first and last date.
  tw::TCurrentData series;
  for (int i = 1; i <= count; ++i) {
    // Every fifth step skips two extra days, as a weekend does: i = 4 gives 45004, i = 5 gives
    // 45007 and i = 6 gives 45008.
    series.Dates[i] = 45000 + i + 2 * (i / 5);
    // The long swing repeats after about 157 dates and the short one after about 23, on a rise of
    // 0.05 a date. At 780 dates the values stay between 148 and 291, inside the scale of 100 to
    // 300 that Walk sets.
    series.Values[i] = 200 + 40 * std::sin(i / 25.0) + 12 * std::sin(i / 3.7) + 0.05 * i;
  }
  series.Count = count;
  return series;
}

using TCompute = std::function<tw::TSeriesValues(const tw::TCurrentData&)>;

void Compute(benchmark::State& state, const TCompute& compute) {
  // Made before the loop, so only the computation is timed.
  const tw::TCurrentData series = Prices(static_cast<int>(state.range(0)));
  for (auto _ : state) benchmark::DoNotOptimize(compute(series));
  // Counting dates as items gives a rate per date. A linear computation shows about the same rate
  // at 78 and 780 dates, while a quadratic one falls to about a tenth.
  state.SetItemsProcessed(state.iterations() * state.range(0));
}

template <class TDiagram>
void Walk(benchmark::State& state) {
  // The series and the canvas are declared before the diagram that is connected to them, so they
  // are destroyed after it.
  tw::TChartSeries shared;
  const tw::TCurrentData prices = Prices(static_cast<int>(state.range(0)));
  tw::TRecordingCanvas canvas;
  TDiagram diagram;
  diagram.SetCanvas(&canvas);
  diagram.SetSeries(shared);
  diagram.PlotRight = 100000;  // wide enough for every column
  diagram.PlotBottom = 600;
  // The range covers the whole series: 45001 to 45108 for 78 dates, and 45001 to 46092 for 780.
  diagram.DateFrom = prices.Dates[1];
  diagram.DateTo = prices.Dates[prices.Count];
  diagram.ValueBottom = 100;
  diagram.ValueTop = 300;
  diagram.LogScale = false;
  diagram.Step = 3;
  diagram.StepPerCent = false;
  for (auto _ : state) {
    // The prices are put back before each drawing, so every pass starts from the same input
    // whatever the last one did to the series. This copy is part of the measured time.
    shared.Active = prices;
    // Without this the recorded calls would pile up from pass to pass, and later passes would work
    // on an ever larger record.
    canvas.ClearCalls();
    diagram.Draw();
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
}

tw::TAverageSettings Average(tw::TAverageKind kind) { return {20, true, kind, false}; }

// The lambdas bring functions with different parameters to the one TCompute signature, so a new
// computation needs only a new row here. The table is built on the first call, which comes from
// the initialiser of kRegistered, so it is ready whenever that runs.
const std::vector<std::pair<std::string, TCompute>>& Computations() {
  using tw::TAverageKind;
  using tw::TCurrentData;
  static const std::vector<std::pair<std::string, TCompute>> computations{
      {"SimpleAverage",
       [](const TCurrentData& s) { return MovingAverage(s, Average(TAverageKind::Simple)); }},
      {"ExponentialAverage",
       [](const TCurrentData& s) { return MovingAverage(s, Average(TAverageKind::Exponential)); }},
      {"TriangularAverage",
       [](const TCurrentData& s) { return MovingAverage(s, Average(TAverageKind::Triangular)); }},
      {"WeightedAverage",
       [](const TCurrentData& s) { return MovingAverage(s, Average(TAverageKind::Weighted)); }},
      {"BollingerBand",
       [](const TCurrentData& s) { return BollingerBand(s, Average(TAverageKind::Simple), 1, 2); }},
      {"RateOfChange", [](const TCurrentData& s) { return tw::RateOfChange(s, 14); }},
      {"Momentum",
       [](const TCurrentData& s) {
         return tw::Momentum(s, {4, true, TAverageKind::Simple, false}, 52);
       }},
      {"RelativeStrength", [](const TCurrentData& s) { return tw::RelativeStrength(s, 14); }},
      {"Macd",
       [](const TCurrentData& s) {
         return tw::Macd(s, {26, true, TAverageKind::Exponential, false}, 12);
       }},
      {"Meisels", [](const TCurrentData& s) { return tw::Meisels(s, 10); }},
      {"WilliamsR", [](const TCurrentData& s) { return tw::WilliamsR(s, 14); }},
      {"Stochastic", [](const TCurrentData& s) { return tw::Stochastic(s, 14, 3); }},
      {"Volatility", [](const TCurrentData& s) { return tw::Volatility(s); }},
  };
  return computations;
}

// The value itself is of no use: initialising it runs the registrations before main, in time for
// the benchmark runner to find them. They are made by call because the names are put together from
// the table, as in "Compute/Macd".
const bool kRegistered = [] {
  for (const auto& [name, compute] : Computations())
    benchmark::RegisterBenchmark(("Compute/" + name).c_str(), Compute, compute)
        ->ArgName("dates")
        ->Arg(78)
        ->Arg(780);
  // The diagram classes share one walk, with the class as the template argument, so both draw the
  // same prices at the same scale and step.
  benchmark::RegisterBenchmark("Walk/PointFigure", Walk<tw::TPlotPointFigure>)
      ->ArgName("dates")
      ->Arg(78)
      ->Arg(780);
  benchmark::RegisterBenchmark("Walk/Kagi", Walk<tw::TPlotKagi>)
      ->ArgName("dates")
      ->Arg(78)
      ->Arg(780);
  return true;
}();

}  // namespace
