// A copy of 780 dated prices into one name of a full Companies file (500
// names by 780 dates) with the prices window's reload that follows it and
// one paint, on the offscreen platform: the prices replacing those at the
// file's own dates (the goal is one frame, 16 ms), and 780 new dates that
// push out every old one, each added date moving every name's prices.
#include <benchmark/benchmark.h>

#include <QImage>
#include <random>

#include "BenchWidgets.h"
#include "base/CurrentFile.h"
#include "base/DateSerial.h"
#include "base/Globals.h"
#include "companies/CopyDatesValues.h"
#include "companies/ui/EnterCompPrices.h"
#include "data/Companies.h"
#include "services/GenSwitch.h"

namespace tw::bench {
namespace {

void FillFullFile() {
  TDatePrices& table = *Companies().Prices;
  table.Clear();
  for (int s = 0; s < kMaxDates; ++s) {
    int slot = 0;
    table.DateFindOrAdd(TDatePrices::ShiftDate("04Jan10", s), slot);
  }
  std::mt19937 random(500);
  for (int n = 1; n <= kMaxNames; ++n) {
    table.InsertNameRecord(n);
    TDatePricesName& record = table.Names[n];
    record.Name = "Company " + std::to_string(n) + " plc";
    record.Code = std::to_string(n) + ".L";
    for (int s = 1; s <= kMaxDates; ++s) {
      double price = 1 + random() % 60000 / 10.0;
      table.SetValue(kSeriesClose, n, price, s);
    }
  }
  int none = 0;
  table.SortNameOrder(1, none);
  TCurrentFile file;
  file.Name = "full";
  file.Loaded = true;
  MakeCurrent(fkCompanies, file);
}

// 780 rows from the day after firstSerial on, or at the file's own dates.
void FillImport(bool newDates) {
  const TDatePrices& table = *Companies().Prices;
  TPriceImport& import = Companies().Import;
  import.Clear();
  const double last = TDatePrices::DateOfSlotInRow(table.DateRow, table.DateCount);
  for (int r = 1; r <= kMaxDates; ++r) {
    TCopyDatePrice& row = import.Rows[r];
    row.DaySerial = newDates ? last + r : TDatePrices::DateOfSlotInRow(table.DateRow, r);
    row.Values[kSeriesClose] = 100 + r % 50;
  }
  import.RowCount = kMaxDates;
}

void CopyWithReload(benchmark::State& state) {
  const bool newDates = state.range(0) != 0;
  FillFullFile();
  QImage image(1024, 700, QImage::Format_ARGB32_Premultiplied);
  TEnterCompPrices window(Companies());
  window.resize(1024, 700);
  ReloadAll = true;
  window.ReloadFromFile();
  ReloadAll = false;
  window.ShowContents();
  TCopyDatesValues engine(Companies(), GenSwitch());
  engine.FileChanged = [&window] {
    window.ReloadFromFile();
    ReloadAll = false;
  };
  int stored = 0;
  for (auto _ : state) {
    state.PauseTiming();
    FillImport(newDates);
    state.ResumeTiming();
    const TCopyPricesResult result = engine.CopyImportedPrices("Company 250 plc");
    window.render(&image);
    stored += result.PricesStored;
  }
  if (stored == 0) state.SkipWithError("nothing was copied");
}
// New dates move the file on by 780 days a round, so a few rounds keep
// them inside the two-digit years.
BENCHMARK(CopyWithReload)
    ->ArgName("newDates")
    ->Arg(0)
    ->Arg(1)
    ->Iterations(8)
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tw::bench

int main(int argc, char** argv) { return tw::bench::RunWithApplication(argc, argv); }
