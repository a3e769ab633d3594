// The data grid over a list of 10,000 records: a page scroll, a jump to the
// last record and a sort by a column, each with the owner's refill of the
// visible rows, should cost well under one frame (16 ms).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <numeric>
#include <string>
#include <vector>

#include "controls/DataGridCell.h"
#include "controls/DataGridWindow.h"
#include "controls/GridColumn.h"
#include "core/DateSerial.h"
#include "core/TextCompare.h"

namespace tw {
namespace {

constexpr int kRecords = 10000;
constexpr int kRows = 21;

struct Record {
  std::string Name;
  std::string Date;
  double Price;
  int Quantity;
};

const std::vector<Record>& Records() {
  static const std::vector<Record> records = [] {
    static const char* words[] = {"Alder", "birch", "Cedar", "delta",
                                  "Elm",   "fir",   "Gorse", "hazel"};
    std::vector<Record> list;
    unsigned seed = 12345;
    for (int i = 1; i <= kRecords; ++i) {
      seed = seed * 1103515245u + 12345u;
      list.push_back({std::string(words[(seed >> 8) % 8]) + " " + words[(seed >> 12) % 8] + " " +
                          std::to_string(i),
                      SerialToDateText(36524 + (seed >> 4) % 5000), ((seed >> 6) % 100000) / 100.0,
                      static_cast<int>((seed >> 10) % 5000)});
    }
    return list;
  }();
  return records;
}

// What an owner does when the window moves: format every visible row.
struct Owner {
  Owner() : order(kRecords), cells(kRows * 4) {
    std::iota(order.begin(), order.end(), 0);
    window.RecordCount = kRecords;
    window.RowCount = kRows;
    window.OnLoadCells = [this] { Load(); };
  }

  void Load() {
    for (int row = window.HeaderRows; row < window.RowCount; ++row) {
      const int record = window.RowToRecord(row);
      if (record > window.RecordCount) continue;
      const Record& r = Records()[order[record - 1]];
      cells[row * 4 + 0] = MarkedCellText(r.Name, record % 3, record % 5);
      cells[row * 4 + 1] = DateCellText(r.Date, false);
      cells[row * 4 + 2] = RealCellText(r.Price, price, false);
      cells[row * 4 + 3] = RealCellText(r.Quantity, quantity, false);
    }
  }

  TGridWindow window;
  std::vector<int> order;
  std::vector<std::string> cells;
  const std::string price = RealColumnDescriptor(8, 2);
  const std::string quantity = IntegerColumnDescriptor(6);
};

void PageDown(benchmark::State& state) {
  Owner owner;
  for (auto _ : state) {
    owner.window.HandleKey(TGridKey::PageDown, false);
    if (owner.window.CurrentRecord() >= kRecords) owner.window.GoToRecord(1);
    benchmark::DoNotOptimize(owner.cells.data());
  }
}
BENCHMARK(PageDown);

void JumpToLastAndBack(benchmark::State& state) {
  Owner owner;
  for (auto _ : state) {
    owner.window.HandleKey(TGridKey::End, false);
    owner.window.HandleKey(TGridKey::Home, false);
    benchmark::DoNotOptimize(owner.cells.data());
  }
}
BENCHMARK(JumpToLastAndBack);

// Sorting restarts from the list's own order each time, as a fresh sort
// of an unsorted list would, then refills the window. Numeric columns are
// sorted on keys taken once per record (dates as day serials).
template <typename Less>
void SortAndLoad(Owner& owner, Less less) {
  std::iota(owner.order.begin(), owner.order.end(), 0);
  std::stable_sort(owner.order.begin(), owner.order.end(), less);
  owner.Load();
}

void SortByName(benchmark::State& state) {
  Owner owner;
  for (auto _ : state) {
    SortAndLoad(owner,
                [](int a, int b) { return CompareText(Records()[a].Name, Records()[b].Name) < 0; });
    benchmark::DoNotOptimize(owner.cells.data());
  }
}
BENCHMARK(SortByName)->Unit(benchmark::kMillisecond);

void SortByPrice(benchmark::State& state) {
  Owner owner;
  for (auto _ : state) {
    SortAndLoad(owner, [](int a, int b) { return Records()[a].Price < Records()[b].Price; });
    benchmark::DoNotOptimize(owner.cells.data());
  }
}
BENCHMARK(SortByPrice)->Unit(benchmark::kMillisecond);

void SortByDate(benchmark::State& state) {
  Owner owner;
  std::vector<double> serials(kRecords);
  for (auto _ : state) {
    for (int i = 0; i < kRecords; ++i) serials[i] = DateTextToSerial(Records()[i].Date);
    SortAndLoad(owner, [&](int a, int b) { return serials[a] < serials[b]; });
    benchmark::DoNotOptimize(owner.cells.data());
  }
}
BENCHMARK(SortByDate)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tw
