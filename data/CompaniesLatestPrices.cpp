// The prices of every name of a Companies file at one date.
#include <algorithm>

#include "base/CurrentFile.h"
#include "base/DateSerial.h"
#include "base/FileKinds.h"
#include "data/Companies.h"
#include "data/NamedFiles.h"

namespace tw {

namespace {

// A limit above this takes the last date whatever it is.
constexpr double kNoDateLimit = 99998;

}  // namespace

int SlotForDateLimit(const TDatePrices& table, double maximumAge, double dateLimit) {
  return SlotForDateLimit(table.DateRow, table.DateCount, maximumAge, dateLimit);
}

int SlotForDateLimit(const TDatePricesRows& dateRow, int dateCount, double maximumAge,
                     double dateLimit) {
  int slot = dateCount;
  if (slot <= 0 || dateLimit > kNoDateLimit) return std::max(slot, 0);
  auto dateOf = [&](int s) { return TDatePrices::DateOfSlotInRow(dateRow, s); };
  while (slot > 1 && dateOf(slot) > dateLimit) --slot;
  const double date = dateOf(slot);
  const bool kept = date == dateLimit || (date < dateLimit && date >= dateLimit - maximumAge);
  return kept ? slot : 0;
}

const TDatePrices* TCompanies::LoadedTableOf(const std::filesystem::path& path) const {
  return IsOpenFilePath(fkCompanies, path) ? Prices.get() : nullptr;
}

TLatestPrices TCompanies::ReadLatestPrices(const std::filesystem::path& path, double maximumAge,
                                           int maximumCount, double dateLimit) {
  TLatestPrices result;
  const TDatePrices* table = LoadedTableOf(path);
  if (table ? Current(fkCompanies).Locked : IsFileLocked(path)) return result;
  if (!table) {
    result.Status = ReadCompaniesFileImage(path, *WorkImage);
    if (!result.Status.ok()) return result;
    table = WorkImage.get();
  }
  const int slot = SlotForDateLimit(*table, maximumAge, dateLimit);
  if (slot > 0)
    result.DateText = SerialToDateText(TDatePrices::DateOfSlotInRow(table->DateRow, slot));
  const int count = std::min({table->NameCount, maximumCount, kMaxNames});
  for (int n = 1; n <= count; ++n) {
    const TDatePricesName& name = table->Names[n];
    result.Entries.push_back({name.Name, name.Code,
                              slot > 0 ? table->ValueAt(kSeriesClose, n, slot) : 0,
                              name.PriceExponent, name.PriceScale});
  }
  return result;
}

bool TCompanies::FileIsFull(const std::filesystem::path& path) {
  ListNamesOfFile(path, clNameCodeFile);
  return NameList.size() > kMaxNames - 1;
}

}  // namespace tw
