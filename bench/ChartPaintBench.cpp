// One price chart of 700 x 400 pixels on the off-screen image: the price,
// two averages with bands, a trend channel, grids, scales on both sides and
// ten legends, its ranges recomputed and the whole chart painted, at 780
// and at 78 dates in the same run.
#include <benchmark/benchmark.h>

#include <QImage>
#include <cmath>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "BenchWidgets.h"
#include "charting/ChartData.h"
#include "charting/ChartTestNames.h"
#include "charting/ItemDescriptions.h"
#include "charting/ui/ImageCanvas.h"
#include "settings/ChartDefaults.h"

namespace {

std::vector<std::pair<double, double>> Points(int count) {
  std::vector<std::pair<double, double>> points;
  for (int i = 1; i <= count; ++i)
    points.push_back({45000 + i + 2 * (i / 5),
                      200 + 40 * std::sin(i / 25.0) + 12 * std::sin(i / 3.7) + 0.05 * i});
  return points;
}

void ShowAverage(tw::TChartData& chart, int index, int period) {
  tw::TAverageData& average = chart.NameItems[1].Averages[index];
  average.Period = period;
  average.ShowBand = true;
  average.Shown = true;
}

void RecalcAndPaint(benchmark::State& state) {
  tw::SetDefaultChartOptions(tw::ChartDefaults);
  const int dates = static_cast<int>(state.range(0));
  QImage image(700, 400, QImage::Format_RGB32);
  tw::TImageCanvas canvas(image);
  auto chart = std::make_unique<tw::TChartData>();
  chart->SetCanvas(&canvas);
  chart->SetBox(0, 0, 700, 400);
  chart->SyncHeaderBounds();
  chart->SetFirstChart(true);
  chart->SetFullHeader(true);
  chart->SetPlotLeft(60);
  chart->SetPlotRight(640);
  chart->SetPlotTop(20);
  chart->SetPlotBottom(370);
  chart->SetScalePosition(tw::kScaleBoth);
  chart->Names[1] = tw::test::PriceName(Points(dates), 1, "Bench Holdings", "BEN");
  chart->NameItems[1].Items.Price.Shown = true;
  ShowAverage(*chart, 1, 20);
  ShowAverage(*chart, 2, 50);
  chart->RecalcRanges();
  tw::TTrendData& trend = chart->NameItems[1].Trends[1];
  trend.Date1 = chart->Settings().DateFrom;
  trend.Date2 = chart->Settings().DateTo;
  trend.ChannelOffset = 5;
  trend.Shown = true;
  chart->DrawGrids();
  chart->SetRebuildLegends(true);  // the first painting writes the items' legends
  chart->ClearAndPaint();
  for (int i = 1; i <= 6; ++i) chart->AddLegend("Note " + std::to_string(i), 0x800000);
  int texts = 0;
  for (const tw::TTextData& text : chart->Texts) texts += !text.Caption.empty();
  if (texts != 10) state.SkipWithError("the chart should hold ten legends");

  for (auto _ : state) {
    chart->RecalcRanges();
    chart->ClearAndPaint();
  }
  state.SetItemsProcessed(state.iterations() * dates);
}

}  // namespace

BENCHMARK(RecalcAndPaint)->ArgName("dates")->Arg(78)->Arg(780)->Unit(benchmark::kMicrosecond);

int main(int argc, char** argv) { return tw::bench::RunWithApplication(argc, argv); }
