#include "data/DatePricesRows.h"

#include <algorithm>
#include <cstring>

namespace tw {

void TDatePricesRows::Clear() { std::memset(bytes_.data(), kEmptyCode[0], bytes_.size()); }

std::string_view TDatePricesRows::Row(int row) const {
  if (row < 1 || row > kTableRows) return {};
  return {bytes_.data() + kRowChars * (row - 1), kRowChars};
}

void TDatePricesRows::SetRow(int row, std::string_view text) {
  if (row < 1 || row > kTableRows) return;
  char* start = bytes_.data() + kRowChars * (row - 1);
  // A whole row, the common case, is one copy of a known length.
  if (text.size() >= kRowChars) {
    std::memcpy(start, text.data(), kRowChars);
    return;
  }
  const std::size_t kept = text.size();
  std::copy_n(text.data(), kept, start);
  std::fill(start + kept, start + kRowChars, kEmptyCode[0]);
}

void TDatePricesRows::Assign(std::string_view codes) {
  const std::size_t kept = std::min(codes.size() / 2 * 2, bytes_.size());
  std::copy_n(codes.data(), kept, bytes_.data());
  std::fill(bytes_.begin() + kept, bytes_.end(), kEmptyCode[0]);
}

void TDatePricesRows::PutCode(int slot, std::string_view code) {
  if (!IsSlot(slot) || code.size() < 2) return;
  std::memcpy(At(slot), code.data(), 2);
}

void TDatePricesRows::InsertCode(int slot, std::string_view code) {
  if (!IsSlot(slot) || code.size() < 2) return;
  char* place = At(slot);
  std::memmove(place + 2, place, bytes_.data() + bytes_.size() - place - 2);
  std::memcpy(place, code.data(), 2);
}

void TDatePricesRows::DeleteCode(int slot) {
  if (!IsSlot(slot)) return;
  char* place = At(slot);
  std::memmove(place, place + 2, bytes_.data() + bytes_.size() - place - 2);
  std::memcpy(At(kMaxDates), kEmptyCode.data(), 2);
}

}  // namespace tw
