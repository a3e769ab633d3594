// The Companies entry windows over a full Companies file (500 names by
// 780 dates) on the offscreen platform: opening the prices window (layout,
// fill and one paint), a page of dates or names scrolled, a sort by code
// with the refill, and the names window's sort with its refill, each
// within one frame (16 ms).
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QImage>

#include "BenchWidgets.h"
#include "FullCompaniesFile.h"
#include "base/Globals.h"
#include "companies/ui/EnterCompNames.h"
#include "companies/ui/EnterCompPrices.h"
#include "controls/ui/DataGrid.h"
#include "data/Companies.h"
#include "data/SelectedList.h"

namespace tw::bench {
namespace {

template <class Window>
void Paint(Window& window, QImage& image) {
  window.render(&image);
}

void Open(TEnterCompPrices& window) {
  window.resize(1024, 700);
  ReloadAll = true;
  window.ReloadFromFile();
  ReloadAll = false;
}

void OpenPricesWindow(benchmark::State& state) {
  FillFullFile();
  QImage image(1024, 700, QImage::Format_ARGB32_Premultiplied);
  for (auto _ : state) {
    TEnterCompPrices window(Companies());
    Open(window);
    window.ShowContents();
    Paint(window, image);
  }
}
BENCHMARK(OpenPricesWindow)->Unit(benchmark::kMillisecond);

// A page of dates (ctrl) or of names, back and forth, with the paint.
void ScrollPage(benchmark::State& state) {
  FillFullFile();
  const bool dates = state.range(0) != 0;
  QImage image(1024, 700, QImage::Format_ARGB32_Premultiplied);
  TEnterCompPrices window(Companies());
  Open(window);
  window.Prices().Select(250, 400);
  bool forward = true;
  for (auto _ : state) {
    for (int press = 0; press < 2; ++press)
      window.Prices().Press(forward ? TCompPricesModel::kPageDown : TCompPricesModel::kPageUp,
                            dates);
    forward = !forward;
    Paint(window, image);
  }
}
BENCHMARK(ScrollPage)->ArgName("dates")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// Each sort starts from the other order, as a user's next click does.
void SortPricesByCode(benchmark::State& state) {
  FillFullFile();
  QImage image(1024, 700, QImage::Format_ARGB32_Premultiplied);
  TEnterCompPrices window(Companies());
  Open(window);
  window.Prices().Select(100, 400);
  char letter = 'C';
  for (auto _ : state) {
    window.Prices().SortBy(letter);
    window.RefillCells();
    Paint(window, image);
    letter = letter == 'C' ? 'A' : 'C';
  }
}
BENCHMARK(SortPricesByCode)->Unit(benchmark::kMillisecond);

void SortAndRefillNames(benchmark::State& state) {
  FillFullFile();
  QImage image(1024, 700, QImage::Format_ARGB32_Premultiplied);
  TSelectedList lists;
  TEnterCompNames window(Companies(), lists);
  window.resize(1024, 700);
  ReloadAll = true;
  window.ReloadFromFile();
  ReloadAll = false;
  char letter = 'C';
  for (auto _ : state) {
    window.Names().SortBy(letter);
    Paint(window, image);
    letter = letter == 'C' ? 'A' : 'C';
  }
}
BENCHMARK(SortAndRefillNames)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tw::bench

int main(int argc, char** argv) { return tw::bench::RunWithApplication(argc, argv); }
