// The data grid over 10,000 records, shown on the offscreen platform: a
// page down with the owner's refill of the visible rows, and a sort by a
// column with the refill, each followed by a real paint of the grid. Each
// should cost well under one frame (16 ms).
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QKeyEvent>
#include <algorithm>
#include <numeric>
#include <vector>

#include "BenchWidgets.h"
#include "base/DateSerial.h"
#include "base/TextCompare.h"
#include "controls/ui/DataGrid.h"
#include "tests/controls/ui/GridOwner.h"

namespace tw::bench {
namespace {

using test::SampleRecord;

constexpr int kRecords = 10000;

// An entry window's part: the records, their order, the refill of the
// visible rows and the sorts. As the program's documents keep dates as
// day serials, a sort takes each record's key once.
class Owner {
 public:
  explicit Owner(TDataGrid& grid)
      : grid_(grid), records_(test::SampleRecords(kRecords)), order_(kRecords) {
    std::iota(order_.begin(), order_.end(), 0);
    for (const SampleRecord& r : records_) serials_.push_back(DateTextToSerial(r.Date));
    grid.SetColCount(test::kColumns);
    grid.SetRowCount(21);
    grid.AddStringColumn(test::kName, 18, 'L', "Name");
    grid.AddDateColumn(test::kDate, "Date", 'C');
    grid.AddRealColumn(test::kPrice, 8, 'R', "Price", 2);
    grid.AddIntegerColumn(test::kQuantity, 6, 'R', "Quantity");
    grid.AddRealColumn(test::kChange, 7, 'R', "Change", 2);
    grid.AddStringColumn(test::kNote, 6, 'L', "Note");
    grid.OnLoadCells = [this] { Load(); };
    grid.OnSortTable = [this](int col) { SortBy(col); };
    grid.SetRecordCount(kRecords);
    Load();
  }

 private:
  void Load() {
    for (int row = grid_.HeaderRows(); row < grid_.RowCount(); ++row) {
      const int record = grid_.RowToRecord(row);
      if (record > grid_.RecordCount()) continue;
      const SampleRecord& r = records_[order_[record - 1]];
      grid_.SetTextCell(test::kName, row, r.Name);
      if (r.Stop || r.Target) grid_.SetCellMarks(test::kName, row, r.Target, r.Stop);
      grid_.SetDateCell(test::kDate, row, r.Date);
      grid_.SetRealCell(test::kPrice, row, r.Price);
      grid_.SetRealCell(test::kQuantity, row, r.Quantity);
      grid_.SetRealCell(test::kChange, row, r.Change);
      grid_.SetTextCell(test::kNote, row, "");
    }
  }

  void SortBy(int col) {
    if (col == test::kName) {
      std::stable_sort(order_.begin(), order_.end(), [&](int a, int b) {
        return CompareText(records_[a].Name, records_[b].Name) < 0;
      });
    } else {
      std::vector<double> keys(kRecords);
      for (int i = 0; i < kRecords; ++i) {
        const SampleRecord& r = records_[i];
        keys[i] = col == test::kDate    ? serials_[i]
                  : col == test::kPrice ? r.Price
                                        : static_cast<double>(r.Quantity);
      }
      std::stable_sort(order_.begin(), order_.end(),
                       [&](int a, int b) { return keys[a] < keys[b]; });
    }
    grid_.SetSortColumn(col);
    Load();
    grid_.update();
  }

  TDataGrid& grid_;
  std::vector<SampleRecord> records_;
  std::vector<double> serials_;
  std::vector<int> order_;
};

struct ShownGrid {
  ShownGrid() : owner(grid) {
    grid.resize(620, 460);
    grid.show();
    QApplication::processEvents();
  }
  TDataGrid grid;
  Owner owner;
};

void PageDownAndPaint(benchmark::State& state) {
  ShownGrid shown;
  TPaintCounter counter(&shown.grid);
  QKeyEvent pageDown(QEvent::KeyPress, Qt::Key_PageDown, Qt::NoModifier);
  for (auto _ : state) {
    if (shown.grid.CurrentRecord() >= kRecords) shown.grid.GoToRecord(1);
    QApplication::sendEvent(&shown.grid, &pageDown);
    shown.grid.repaint();
  }
  if (counter.Paints < state.iterations()) state.SkipWithError("the grid was not painted");
}
BENCHMARK(PageDownAndPaint)->Unit(benchmark::kMillisecond);

// Argument: the column sorted by. Each sort starts from the order of
// another column, as a user's next sort does.
void SortAndPaint(benchmark::State& state) {
  ShownGrid shown;
  TPaintCounter counter(&shown.grid);
  const int column = static_cast<int>(state.range(0));
  for (auto _ : state) {
    state.PauseTiming();
    shown.grid.OnSortTable(test::kQuantity);
    state.ResumeTiming();
    shown.grid.OnSortTable(column);
    shown.grid.repaint();
  }
  if (counter.Paints < state.iterations()) state.SkipWithError("the grid was not painted");
}
BENCHMARK(SortAndPaint)
    ->ArgName("column")
    ->Arg(test::kName)
    ->Arg(test::kDate)
    ->Arg(test::kPrice)
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tw::bench

int main(int argc, char** argv) { return tw::bench::RunWithApplication(argc, argv); }
