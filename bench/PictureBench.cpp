// Speed of the picture writers on a saved chart screen's picture: 1000 × 700
// pixels of five charts drawn without antialiasing in the chart colours
// and their tints, with thousands of lines and text-like marks. Each
// format's encoding is timed alone on the same picture; the PNG is also
// saved whole through the safe writer beside that safe write of its bytes
// alone, so the encoding's share of what the user waits for shows.
#include <benchmark/benchmark.h>

#include <string>

#include "BenchFolder.h"
#include "charting/pictures/BmpWriter.h"
#include "charting/pictures/GifWriter.h"
#include "charting/pictures/JpegWriter.h"
#include "charting/pictures/PictureFile.h"
#include "charting/pictures/PngWriter.h"
#include "core/SafeFile.h"
#include "support/ChartPicture.h"

namespace tw {
namespace {

using bench::Folder;

const TPicture& Chart() {
  static const TPicture picture = test::ChartPicture(1000, 700);
  return picture;
}

void Encode(benchmark::State& state, TStatus (*encoder)(const TPicture&, std::string&)) {
  std::string bytes;
  for (auto _ : state)
    if (!encoder(Chart(), bytes).ok()) state.SkipWithError("cannot encode");
  state.counters["file bytes"] = static_cast<double>(bytes.size());
  state.SetBytesProcessed(state.iterations() * Chart().Width() * Chart().Height() * 3);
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
  const auto path = Folder() / "Chart.png";
  for (auto _ : state)
    if (!SavePicture(path, Chart()).ok()) state.SkipWithError("cannot save");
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
