// Price histories rewritten in the full Companies file (500 names by 780
// dates) on the offscreen platform: an adjustment of one name over every
// date with the prices window's reload and paint, within one frame (16 ms);
// and, for the record, the thinning of every date but Fridays.
#include <benchmark/benchmark.h>

#include <QImage>

#include "BenchWidgets.h"
#include "FullCompaniesFile.h"
#include "base/Globals.h"
#include "base/ScriptedUiPort.h"
#include "companies/Adjustments.h"
#include "companies/DeletePrices.h"
#include "companies/ui/EnterCompPrices.h"

namespace tw::bench {
namespace {

// Doubles and halves in turn, so that the prices stay in their range.
void AdjustAndReload(benchmark::State& state) {
  FillFullFile();
  QImage image(1024, 700, QImage::Format_ARGB32_Premultiplied);
  TEnterCompPrices window(Companies());
  window.resize(1024, 700);
  ReloadAll = true;
  window.ReloadFromFile();
  ReloadAll = false;
  TAdjustments form(*Companies().Prices, "");
  form.NameItem = 250;
  form.Kind = TAdjustKind::Multiplier;
  form.Date = "01Jan40";
  bool up = true;
  int adjusted = 0;
  for (auto _ : state) {
    form.Multiplier = up ? 2 : 0.5;
    adjusted += form.Adjust().Adjusted;
    window.ReloadFromFile();
    window.render(&image);
    up = !up;
  }
  if (adjusted != kMaxDates * static_cast<int>(state.iterations()))
    state.SkipWithError("an adjustment missed a date");
}
BENCHMARK(AdjustAndReload)->Unit(benchmark::kMillisecond);

void DeleteAllButFridays(benchmark::State& state) {
  FillFullFile();
  ScriptedUiPort ui;
  const auto full = std::make_unique<TDatePrices>(*Companies().Prices);
  const auto table = std::make_unique<TDatePrices>();
  for (auto _ : state) {
    state.PauseTiming();
    *table = *full;
    state.ResumeTiming();
    TDeletePrices form(*table);
    form.SetBox(TDeletePrices::kExceptFriday, true);
    form.LimitDate = "01Jan40";
    benchmark::DoNotOptimize(form.DeletePrices());
  }
}
BENCHMARK(DeleteAllButFridays)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tw::bench

int main(int argc, char** argv) { return tw::bench::RunWithApplication(argc, argv); }
