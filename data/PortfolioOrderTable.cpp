#include "data/PortfolioOrderTable.h"

#include <algorithm>
#include <utility>

namespace tw {

TPortfolioOrderTable::TPortfolioOrderTable(int capacity) : Entries_(capacity + 1) { Reset(); }

void TPortfolioOrderTable::Reset() {
  for (int k = 0; k < static_cast<int>(Entries_.size()); ++k) Entries_[k] = k;
}

void TPortfolioOrderTable::InsertAt(int pos, int record, int countAfter) {
  if (countAfter < 1 || countAfter > Capacity()) return;
  pos = std::clamp(pos, 1, countAfter);
  for (int k = countAfter; k > pos; --k) Entries_[k] = Entries_[k - 1];
  Entries_[pos] = record;
}

void TPortfolioOrderTable::RemoveRecord(int n, int countBefore) {
  if (countBefore < 1 || countBefore > Capacity()) return;
  const int pos = PositionOf(n, countBefore);
  if (pos > 0) {
    for (int k = pos; k < countBefore; ++k) Entries_[k] = Entries_[k + 1];
  }
  for (int k = 1; k < countBefore; ++k) {
    if (Entries_[k] > n) --Entries_[k];
  }
  Entries_[countBefore] = countBefore;
}

void TPortfolioOrderTable::Exchange(int& pos, int pos2, int count) {
  if (pos < 1 || pos > count || pos2 < 1 || pos2 > count || count > Capacity()) return;
  std::swap(Entries_[pos], Entries_[pos2]);
  pos = pos2;
}

int TPortfolioOrderTable::PositionOf(int record, int count) const {
  count = std::min(count, Capacity());
  for (int k = 1; k <= count; ++k) {
    if (Entries_[k] == record) return k;
  }
  return 0;
}

bool TPortfolioOrderTable::Assign(std::span<const int> entries) {
  const int count = static_cast<int>(entries.size());
  if (count > Capacity()) return false;
  std::vector<char> seen(count + 1, false);
  for (int record : entries) {
    if (record < 1 || record > count || seen[record]) return false;
    seen[record] = true;
  }
  std::copy(entries.begin(), entries.end(), Entries_.begin() + 1);
  for (int k = count + 1; k < static_cast<int>(Entries_.size()); ++k) Entries_[k] = k;
  return true;
}

std::vector<int> TPortfolioOrderTable::Entries(int count) const {
  count = std::clamp(count, 0, Capacity());
  return std::vector<int>(Entries_.begin() + 1, Entries_.begin() + 1 + count);
}

}  // namespace tw
