#pragma once
// The loaded Companies file at its fullest, shared by the benchmarks of the
// Companies windows and dialogs: made once per program.
#include <random>
#include <string>

#include "data/Companies.h"

namespace tw::bench {

// 500 names in no order, each with a price on every one of 780 dates, put
// in an empty table.
inline void FillFullTable(TDatePrices& table) {
  for (int s = 0; s < kMaxDates; ++s) {
    int slot = 0;
    table.DateFindOrAdd(TDatePrices::ShiftDate("04Jan10", s), slot);
  }
  std::mt19937 random(500);
  for (int n = 1; n <= kMaxNames; ++n) {
    table.InsertNameRecord(n);
    TDatePricesName& record = table.Names[n];
    record.Name = "Company " + std::to_string(random() % 100000) + " plc";
    record.Code = std::to_string(random() % 100000) + ".L";
    for (int s = 1; s <= kMaxDates; ++s) {
      double price = 1 + random() % 60000 / 10.0;
      table.SetValue(kSeriesClose, n, price, s);
    }
  }
  int none = 0;
  table.SortNameOrder(1, none);
}

// The loaded Companies file made full, once.
inline void FillFullFile() {
  static bool filled = false;
  if (filled) return;
  filled = true;
  TDatePrices& table = *Companies().Prices;
  table.Clear();
  FillFullTable(table);
}

}  // namespace tw::bench
