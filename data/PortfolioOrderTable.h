#pragma once
// An order table: a display order of records numbered from 1. Position k
// shows record At(k); every position beyond the collection's count holds
// its own number, and each operation keeps that so.
#include <span>
#include <vector>

namespace tw {

class TPortfolioOrderTable {
 public:
  // Positions 0..capacity; position 0 is never used and holds 0.
  explicit TPortfolioOrderTable(int capacity);

  int Capacity() const { return static_cast<int>(Entries_.size()) - 1; }

  // Every position holds its own number.
  void Reset();

  // The record shown at pos; 0 outside 1..capacity.
  int At(int pos) const { return pos >= 1 && pos <= Capacity() ? Entries_[pos] : 0; }

  // Puts record at pos after a collection grew to countAfter: the entries
  // from pos to countAfter - 1 move down one place. pos is kept in
  // 1..countAfter.
  void InsertAt(int pos, int record, int countAfter);

  // Forgets record n of a collection that held countBefore records: its
  // entry leaves the table (later entries move up), every entry above n
  // falls by one, and position countBefore gets its own number again.
  void RemoveRecord(int n, int countBefore);

  // Swaps positions pos and pos2 when both lie in 1..count; pos follows the
  // entry to pos2.
  void Exchange(int& pos, int pos2, int count);

  // The position of record within 1..count; 0 when absent.
  int PositionOf(int record, int count) const;

  // Takes entries as positions 1..entries.size() when they are each record
  // number 1..entries.size() exactly once (any other table would point
  // outside the collection). Returns false and leaves the table unchanged
  // otherwise.
  bool Assign(std::span<const int> entries);

  // The entries at positions 1..count.
  std::vector<int> Entries(int count) const;

 private:
  std::vector<int> Entries_;
};

}  // namespace tw
