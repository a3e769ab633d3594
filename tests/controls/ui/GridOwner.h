/*
 * Keeps sample records in a vector and shows them through a separate table of indexes, so a sort
 * rearranges the indexes and leaves the records where they are. The constructor describes the
 * columns, hooks the grid's load and sort callbacks to this object and fills the first screen.
 * After that a sort request reorders the table, tells the grid its sort column and loads the
 * visible rows again. The load count and the sort requests are public for tests to read.
 */
#pragma once
// A window that owns a record list and shows it in a TDataGrid, as the
// entry windows of the program do: it fills the visible rows when the grid
// asks, and sorts its order table when the user picks a sort column.
#include <algorithm>
#include <string>
#include <vector>

#include "base/DateSerial.h"
#include "base/TextCompare.h"
#include "controls/ui/DataGrid.h"

namespace tw::test {

struct SampleRecord {
  std::string Name;
  std::string Date;
  double Price = 0;
  int Quantity = 0;
  double Change = 0;
  int Stop = 0;
  int Target = 0;
};

enum SampleColumn { kName, kDate, kPrice, kQuantity, kChange, kNote, kColumns };

// The seed is constant, so a given count yields the same records on each run, and a shorter list
// is the beginning of a longer one.
inline std::vector<SampleRecord> SampleRecords(int count) {
  static const char* words[] = {"Alder", "birch", "Cedar", "delta", "Elm", "fir", "Gorse", "hazel"};
  std::vector<SampleRecord> records;
  unsigned seed = 12345;
  for (int i = 1; i <= count; ++i) {
    seed = seed * 1103515245u + 12345u;
    SampleRecord r;
    r.Name = std::string(words[(seed >> 8) % 8]) + " " + words[(seed >> 12) % 8] + " " +
             std::to_string(i);
    r.Date = SerialToDateText(DateTextToSerial("01Jan00") + (seed >> 4) % 5000);
    r.Price = ((seed >> 6) % 100000) / 100.0;
    r.Quantity = static_cast<int>((seed >> 10) % 5000);
    // The cast comes before the subtraction because unsigned arithmetic would wrap below zero: a
    // remainder of 250 gives -750, so -7.50.
    r.Change = (i % 7 == 0) ? 0 : (static_cast<int>((seed >> 3) % 2001) - 1000) / 100.0;
    // Record 5 gets 2, record 10 gets 1, record 15 gets 2 again; the records between get 0.
    r.Stop = (i % 5 == 0) ? 1 + (i / 5) % 2 : 0;
    r.Target = (i % 3 == 0) ? 1 + (i / 3) % 2 : 0;
    records.push_back(r);
  }
  return records;
}

class GridOwner {
 public:
  GridOwner(TDataGrid& grid, int records) : grid_(grid), records_(SampleRecords(records)) {
    for (int i = 0; i < records; ++i) order_.push_back(i);
    grid.SetColCount(kColumns);
    grid.SetRowCount(21);
    grid.AddStringColumn(kName, 18, 'L', "Name");
    grid.AddDateColumn(kDate, "Date", 'C');
    grid.AddRealColumn(kPrice, 8, 'R', "Price", 2);
    grid.SetFractionsAllowed(kPrice);
    grid.AddIntegerColumn(kQuantity, 6, 'R', "Quantity");
    grid.AddRealColumn(kChange, 7, 'R', "Change", 2);
    grid.SetZeroAsDash(kChange);
    grid.SetTrimDecimalZeros(kChange);
    grid.AddStringColumn(kNote, 6, 'L', "Note");
    grid.SetColumnUnsortable(kNote);
    // The callbacks hold this object's address, so it must stay alive and in place while the grid
    // can call them.
    grid.OnLoadCells = [this] { Load(); };
    grid.OnSortTable = [this](int col) { SortBy(col); };
    grid.SetRecordCount(records);
    Load();
  }

  // Record numbers start at 1, so record 1 is order_[0]; the caller keeps the number within the
  // record count.
  const SampleRecord& RecordAt(int record) const { return records_[order_[record - 1]]; }

  void Load() {
    ++loads;
    for (int row = grid_.HeaderRows(); row < grid_.RowCount(); ++row) {
      const int record = grid_.RowToRecord(row);
      // Blanking the rows past the last record clears what an earlier load left and keeps RecordAt
      // within the table.
      if (record > grid_.RecordCount()) {
        for (int col = 0; col < kColumns; ++col) grid_.SetCell(col, row, "");
        continue;
      }
      const SampleRecord& r = RecordAt(record);
      grid_.SetTextCell(kName, row, r.Name);
      if (r.Stop || r.Target) grid_.SetCellMarks(kName, row, r.Target, r.Stop);
      grid_.SetDateCell(kDate, row, r.Date);
      grid_.SetRealCell(kPrice, row, r.Price);
      grid_.SetRealCell(kQuantity, row, r.Quantity);
      grid_.SetRealCell(kChange, row, r.Change);
      grid_.SetTextCell(kNote, row, "");
    }
  }

  void SortBy(int col) {
    sortRequests.push_back(col);
    auto key = [&](int i) -> double {
      const SampleRecord& r = records_[i];
      if (col == kDate) return DateTextToSerial(r.Date);
      if (col == kPrice) return r.Price;
      if (col == kQuantity) return r.Quantity;
      return r.Change;
    };
    if (col == kName) {
      std::stable_sort(order_.begin(), order_.end(), [&](int a, int b) {
        return CompareText(records_[a].Name, records_[b].Name) < 0;
      });
    } else {
      // Equal keys keep the order they had, so sorting by name and then by quantity leaves equal
      // quantities in name order.
      std::stable_sort(order_.begin(), order_.end(), [&](int a, int b) { return key(a) < key(b); });
    }
    grid_.SetSortColumn(col);
    Load();
    grid_.update();
  }

  int loads = 0;
  std::vector<int> sortRequests;

 private:
  TDataGrid& grid_;
  std::vector<SampleRecord> records_;
  std::vector<int> order_;
};

}  // namespace tw::test
