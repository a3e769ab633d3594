// The two steps of drawing a chart that walk a name's whole history: loading
// the packed slots into the working series and looking up a value at each
// of the chart's dates in ascending order. Both run for every shown item of
// every chart on a screen, so a regression here shows in every frame.
#include <benchmark/benchmark.h>

#include "base/PackedValue.h"
#include "charting/CurrentData.h"
#include "charting/NameData.h"

namespace {

constexpr int kSlots = 780;
constexpr double kFirstDate = 45000;

// Three years of weekly-looking prices, one slot in ten without a price.
tw::TNameData FullName() {
  tw::TNameRecord record;
  record.DateCount = kSlots;
  for (int slot = 1; slot <= kSlots; ++slot) {
    record.DateRow.PutCode(slot, tw::EncodeTwoCharValue(kFirstDate + 2 * slot));
    const double code = slot % 10 == 0 ? 0 : 1000 + (slot * 37) % 500;
    record.PriceRow.PutCode(slot, tw::EncodeTwoCharValue(code));
  }
  tw::TNameData name;
  name.SetRecord(record);
  return name;
}

void LoadFromName(benchmark::State& state) {
  const tw::TNameData name = FullName();
  tw::TCurrentData series;
  for (auto _ : state) {
    series.LoadFromName(name);
    benchmark::DoNotOptimize(series.Values[series.Count]);
  }
  state.SetItemsProcessed(state.iterations() * kSlots);
}
BENCHMARK(LoadFromName);

// Every chart date, halfway between two slots, so each look-up interpolates.
void ValueAtSequential(benchmark::State& state) {
  tw::TCurrentData series;
  series.LoadFromName(FullName());
  for (auto _ : state) {
    series.ValueAt(kFirstDate);  // starts the walk afresh, as a new drawing does
    for (int i = 1; i <= kSlots; ++i)
      benchmark::DoNotOptimize(series.ValueAtSequential(kFirstDate + 2 * i + 1));
  }
  state.SetItemsProcessed(state.iterations() * kSlots);
}
BENCHMARK(ValueAtSequential);

}  // namespace
