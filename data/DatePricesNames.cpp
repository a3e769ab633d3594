// The name records of the price table and their two order tables.
#include <algorithm>

#include "base/GeneralSort.h"
#include "data/DatePrices.h"

namespace tw {

namespace {

// TGeneralSort keys are cut to this length.
constexpr std::size_t kSortKeyChars = 30;

}  // namespace

void TDatePrices::ClearName(TDatePricesName& record) {
  record.Code.clear();
  record.Name.clear();
  record.PriceExponent = kDefaultPriceExponent;
  record.VolumeExponent = kDefaultVolumeExponent;
  record.PriceScale = ScaleOfExponent(kDefaultPriceExponent);
  record.VolumeScale = ScaleOfExponent(kDefaultVolumeExponent);
  record.Close.Clear();
}

void TDatePrices::InsertNameRecord(int position) {
  if (NameCount >= kMaxNames || position < 1) return;
  position = std::min(position, NameCount + 1);
  for (int t = 1; t <= 2; ++t) {
    auto& table = Order[t];
    std::copy_backward(table.begin() + position, table.begin() + NameCount + 1,
                       table.begin() + NameCount + 2);
  }
  ++NameCount;
  ClearName(Names[NameCount]);
  for (int t = 1; t <= 2; ++t) {
    Order[t][position] = NameCount;
    Order[t][NameCount + 1] = NameCount + 1;
  }
}

void TDatePrices::DeleteNameRecord(int n) {
  if (!IsRecord(n)) return;
  std::move(Names.begin() + n + 1, Names.begin() + NameCount + 1, Names.begin() + n);
  ClearName(Names[NameCount]);
  --NameCount;
  for (int t = 1; t <= 2; ++t) {
    auto& table = Order[t];
    auto end = std::remove(table.begin() + 1, table.begin() + NameCount + 2, n);
    std::for_each(table.begin() + 1, end, [n](int32_t& entry) {
      if (entry > n) --entry;
    });
    table[NameCount + 1] = NameCount + 1;
  }
}

void TDatePrices::SortNameOrder(int t, int& position) {
  if (t != 1 && t != 2) return;
  char key = 'A';
  if (t == 2) {
    if (LastSortLetter != SortLetter) {
      PrevSortLetter = LastSortLetter;
      LastSortLetter = SortLetter;
    }
    Reversed = false;
    PrevReversed = false;
    key = SortLetter;
  }
  if (key != 'A' && key != 'C') return;
  const bool tracked = position >= 1 && position <= NameCount;
  const int32_t record = tracked ? Order[t][position] : 0;

  TGeneralSort& sorter = GeneralSort();
  for (int i = 1; i <= NameCount; ++i) {
    sorter.Index[i] = i;
    const std::string& text = key == 'A' ? Names[i].Name : Names[i].Code;
    sorter.Names[i] = text.substr(0, kSortKeyChars);
  }
  sorter.SortNames(1, NameCount, false);
  for (int i = 1; i <= NameCount; ++i) Order[t][i] = sorter.Index[i];

  if (!tracked) return;
  for (int i = 1; i <= NameCount; ++i) {
    if (Order[t][i] == record) {
      position = i;
      return;
    }
  }
}

void TDatePrices::ExchangeOrder(int t, int& i, int j) {
  if ((t == 1 || t == 2) && IsRecord(i) && IsRecord(j)) std::swap(Order[t][i], Order[t][j]);
  i = j;
}

bool TDatePrices::TakeOrder(int t, std::span<const long long> stored) {
  auto& table = Order[t];
  std::array<bool, kMaxNames + 1> listed{};
  int kept = 0;
  for (const long long entry : stored) {
    if (kept == NameCount || entry < 1 || entry > NameCount || listed[entry]) continue;
    listed[entry] = true;
    table[++kept] = static_cast<int32_t>(entry);
  }
  const bool whole = kept == NameCount && stored.size() == static_cast<std::size_t>(NameCount);
  for (int n = 1; n <= NameCount; ++n)
    if (!listed[n]) table[++kept] = n;
  table[NameCount + 1] = NameCount + 1;
  return whole;
}

}  // namespace tw
