#include "data/DateColumnBatch.h"

#include <algorithm>

#include "data/DatePrices.h"

namespace tw {

TDateColumnBatch::TDateColumnBatch(TDatePrices& table, int kept) : table_(table), kept_(kept) {
  for (int s = 0; s < kMaxDates; ++s) from_[s] = static_cast<int16_t>(s + 1);
  table_.columnBatch_ = this;
}

TDateColumnBatch::~TDateColumnBatch() {
  table_.columnBatch_ = nullptr;
  std::array<char, 2 * kMaxDates> codes;
  for (int n = 1; n <= table_.NameCount; ++n) {
    if (n == kept_) continue;
    TDatePricesRows& prices = table_.Names[n].Close;
    for (int s = 0; s < kMaxDates; ++s) {
      const std::string_view code = from_[s] ? prices.CodeAt(from_[s]) : kEmptyCode;
      codes[2 * s] = code[0];
      codes[2 * s + 1] = code[1];
    }
    prices.Assign({codes.data(), codes.size()});
  }
}

void TDateColumnBatch::Insert(int slot) {
  std::copy_backward(from_.begin() + slot - 1, from_.end() - 1, from_.end());
  from_[slot - 1] = 0;
}

void TDateColumnBatch::Delete(int slot) {
  std::copy(from_.begin() + slot, from_.end(), from_.begin() + slot - 1);
  from_.back() = 0;
}

void TDateColumnBatch::Move(int from, int to) {
  const int16_t moved = from_[from - 1];
  Delete(from);
  Insert(to);
  from_[to - 1] = moved;
}

}  // namespace tw
