// Speed of the picture writers on the picture a chart screen saves: the
// benchmarks' five-chart screen at 780 dates on a panel of 980 × 670,
// rendered in its print look and framed into 1000 × 700 pixels. The
// render itself is timed; each format's encoding is timed alone on the
// same picture; the PNG is also saved whole through the safe writer beside
// that safe write of its bytes alone, so the encoding's share of what the
// user waits for shows.
#include <benchmark/benchmark.h>

#include <string>

#include "BenchFolder.h"
#include "BenchWidgets.h"
#include "FiveChartScreen.h"
#include "base/SafeFile.h"
#include "charting/pictures/BmpWriter.h"
#include "charting/pictures/GifWriter.h"
#include "charting/pictures/JpegWriter.h"
#include "charting/pictures/PictureFile.h"
#include "charting/pictures/PngWriter.h"

namespace tw {
namespace {

using bench::Folder;

constexpr int kDates = 780;

// Made afresh for each benchmark, since a panel must be gone before the
// application is.
TPicture Chart() {
  return bench::FiveChartPanel(980, 670, kDates)->Screen().RenderPicture().Picture;
}

void BM_RenderPicture(benchmark::State& state) {
  const auto panel = bench::FiveChartPanel(980, 670, kDates);
  for (auto _ : state) benchmark::DoNotOptimize(panel->Screen().RenderPicture());
}
BENCHMARK(BM_RenderPicture)->Unit(benchmark::kMillisecond);

void Encode(benchmark::State& state, TStatus (*encoder)(const TPicture&, std::string&)) {
  const TPicture chart = Chart();
  std::string bytes;
  for (auto _ : state)
    if (!encoder(chart, bytes).ok()) state.SkipWithError("cannot encode");
  state.counters["file bytes"] = static_cast<double>(bytes.size());
  state.SetBytesProcessed(state.iterations() * chart.Width() * chart.Height() * 3);
}

void BM_EncodePng(benchmark::State& state) { Encode(state, EncodePng); }
void BM_EncodeGif(benchmark::State& state) { Encode(state, EncodeGif); }
void BM_EncodeJpeg(benchmark::State& state) { Encode(state, EncodeJpeg); }
void BM_EncodeBmp(benchmark::State& state) { Encode(state, EncodeBmp); }
BENCHMARK(BM_EncodePng)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_EncodeGif)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_EncodeJpeg)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_EncodeBmp)->Unit(benchmark::kMillisecond);

void BM_SavePng(benchmark::State& state) {
  const TPicture chart = Chart();
  const auto path = Folder() / "Chart.png";
  for (auto _ : state)
    if (!SavePicture(path, chart).ok()) state.SkipWithError("cannot save");
}
BENCHMARK(BM_SavePng)->Unit(benchmark::kMillisecond);

void BM_SafeWriteOfThePngBytes(benchmark::State& state) {
  std::string bytes;
  if (!EncodePng(Chart(), bytes).ok()) state.SkipWithError("cannot encode");
  const auto path = Folder() / "Raw.png";
  for (auto _ : state)
    if (!WriteFileSafely(path, bytes).ok()) state.SkipWithError("cannot write");
}
BENCHMARK(BM_SafeWriteOfThePngBytes)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tw

int main(int argc, char** argv) { return tw::bench::RunWithApplication(argc, argv); }
