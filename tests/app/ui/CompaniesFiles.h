#pragma once
// Companies files made for a whole-program test.
#include <memory>
#include <string>
#include <vector>

#include "data/CompaniesTextFile.h"
#include "data/DatePrices.h"

namespace tw::test {

// The bytes of a Companies file of these names with a price on each of
// three dates.
inline std::string CompaniesBytes(const std::vector<std::string>& names) {
  auto table = std::make_unique<TDatePrices>();
  int slot = 0;
  for (const char* date : {"04Jan10", "05Jan10", "06Jan10"}) table->DateFindOrAdd(date, slot);
  for (std::size_t i = 0; i < names.size(); ++i) {
    const int n = static_cast<int>(i) + 1;
    table->InsertNameRecord(n);
    table->Names[n].Name = names[i];
    for (int s = 1; s <= 3; ++s) {
      double price = 100 + n + s;
      table->SetValue(kSeriesClose, n, price, s);
    }
  }
  return CompaniesTextBytes({}, false, *table).Bytes;
}

}  // namespace tw::test
