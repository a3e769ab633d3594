// Speed of a chart screen file's records: every record of a full screen
// (six names at 780 dates, five charts with all their item blocks,
// averages, trend lines, drawn lines, sets and texts), written into bytes
// and read back, as saving and loading a screen file does before and
// after its few lines of title and screen settings.
#include <benchmark/benchmark.h>

#include <string>

#include "charting/ScreenRecords.h"
#include "data/DatePricesRows.h"

namespace tw {
namespace {

// Six name records go into the file, yet each chart writes item blocks for five, so kNames sizes
// the image and kChartNames only the loops.
constexpr int kNames = 6;
constexpr int kCharts = 5;
constexpr int kChartNames = 5;
constexpr int kLinesAndSets = 240;
constexpr int kTexts = 210;

// One specimen of each record kind other than names is enough: the writer repeats it for every
// chart and the reader overwrites it.
struct TScreenImage {
  TNameRecord names[kNames];
  TChartSettings settings;
  TNameItemsRecord block;
  TAverageData average;
  TTrendData trend;
  TLineData line;
  TTextData text;
};

const TScreenImage& Image() {
  static const TScreenImage image = [] {
    TScreenImage s;
    for (TNameRecord& name : s.names) {
      name.Name = "A name of twenty-four ch";
      name.DateCount = kMaxDates;
      for (int slot = 1; slot <= kMaxDates; ++slot) {
        // The two bytes together differ for each slot up to 780: slot 450 gives 82 and 42, slot
        // 650 gives 82 and 43.
        const char date[] = {char(32 + slot % 200), char(40 + slot / 200)};
        // Each price code ends in a line feed, so the price rows carry line-break bytes as data.
        const char price[] = {char(128 + slot % 120), '\n'};
        // The arrays have no terminating zero, so the length 2 must be given.
        name.DateRow.PutCode(slot, std::string_view(date, 2));
        name.PriceRow.PutCode(slot, std::string_view(price, 2));
      }
    }
    s.settings.DateTo = 45291;
    s.settings.ValueTop = 212.5;
    s.line.Date1 = 45000;
    s.line.Value1 = 123.4567;
    s.text.Caption = "A legend of some length: Ave of 20; lagging";
    return s;
  }();
  return image;
}

// The order and counts here are the layout that BM_ReadScreenRecords repeats by hand, so change
// both together. It comes to 6 names and 5 charts of 1 + 5 * (1 + 5 + 10) + 240 + 210 = 531
// records, 2,661 in all.
void WriteAll(TTextWriter& f) {
  const TScreenImage& s = Image();
  for (const TNameRecord& name : s.names) WriteNameRecord(f, name);
  for (int chart = 0; chart < kCharts; ++chart) {
    WriteSettings(f, s.settings);
    for (int n = 0; n < kChartNames; ++n) {
      WriteNameItems(f, s.block);
      for (int a = 0; a < 5; ++a) WriteAverageRecord(f, s.average);
      for (int t = 0; t < 10; ++t) WriteTrendRecord(f, s.trend);
    }
    for (int l = 0; l < kLinesAndSets; ++l) WriteLineRecord(f, s.line);
    for (int t = 0; t < kTexts; ++t) WriteTextRecord(f, s.text);
  }
}

const std::string& Bytes() {
  static const std::string bytes = [] {
    TTextWriter f;
    WriteAll(f);
    return f.Bytes();
  }();
  return bytes;
}

void BM_WriteScreenRecords(benchmark::State& state) {
  for (auto _ : state) {
    // A fresh writer each pass keeps one pass's records from following the last's.
    TTextWriter f;
    f.Reserve(Bytes().size());
    WriteAll(f);
    benchmark::DoNotOptimize(f.Bytes().data());
  }
  state.counters["file bytes"] = static_cast<double>(Bytes().size());
}
BENCHMARK(BM_WriteScreenRecords)->Unit(benchmark::kMillisecond);

void BM_ReadScreenRecords(benchmark::State& state) {
  // Declared outside the loop, so making the records is not timed and later passes read into
  // records already filled.
  TScreenImage s;
  for (auto _ : state) {
    TTextReader f(Bytes());
    for (TNameRecord& name : s.names) ReadNameRecord(f, name);
    for (int chart = 0; chart < kCharts; ++chart) {
      ReadSettings(f, s.settings);
      for (int n = 0; n < kChartNames; ++n) {
        ReadNameItems(f, s.block);
        for (int a = 0; a < 5; ++a) ReadAverageRecord(f, s.average);
        for (int t = 0; t < 10; ++t) ReadTrendRecord(f, s.trend);
      }
      for (int l = 0; l < kLinesAndSets; ++l) ReadLineRecord(f, s.line);
      for (int t = 0; t < kTexts; ++t) ReadTextRecord(f, s.text);
    }
    // Checked once a pass, after the last record, which keeps checks out of the record loops.
    if (f.Failed()) state.SkipWithError("the records do not read");
  }
}
BENCHMARK(BM_ReadScreenRecords)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tw
