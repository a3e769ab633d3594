#pragma once
// The column widths of one block of a report (upper heading block, lower
// heading block, or column titles and body). The first line of a block
// records one width per column; ending that line freezes them, so every
// later line of the block is laid out in the same columns.
#include <array>

namespace tw {

class TReportWidths {
 public:
  static constexpr int kSlots = 20;

  // Appends a width to the next slot while the block is open. Widths beyond
  // the twentieth column are dropped: a report has at most 20 columns.
  void Record(int width) {
    if (frozen_ || count_ >= kSlots) return;
    slots_[count_++] = width;
  }

  // Freezes an open block and gives the sum of its widths; a block that is
  // already frozen gives no sum, so the caller leaves the report width alone.
  bool Freeze(int& sum) {
    if (frozen_) return false;
    frozen_ = true;
    sum = 0;
    for (int i = 0; i < count_; ++i) sum += slots_[i];
    return true;
  }

  void Reset() {
    slots_.fill(0);
    count_ = 0;
    frozen_ = false;
  }

  // Width of slot 1..20; any other number reads as 0.
  int Slot(int number) const { return number >= 1 && number <= kSlots ? slots_[number - 1] : 0; }
  int Count() const { return count_; }
  bool Frozen() const { return frozen_; }

 private:
  std::array<int, kSlots> slots_{};
  int count_ = 0;
  bool frozen_ = false;
};

}  // namespace tw
