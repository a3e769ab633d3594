#pragma once
// Many dates added to (or taken from) a price table at once. Each date
// added to a full table moves every name's prices a slot back and another
// on; 780 of them moved the prices of 500 names 780 times. While a batch
// lives, a date added or deleted moves the date row and one name's prices
// (the name being written, whose prices its writer reads meanwhile) at
// once, and only notes where the other names' columns go; its end moves
// each of those names' prices once, to where the same steps one by one
// would have left them. No other name's price may be read or stored while
// it lives.
#include <array>
#include <cstdint>

#include "data/DatePricesRows.h"

namespace tw {

class TDatePrices;

class TDateColumnBatch {
 public:
  // kept: the name whose prices move at once; 0 for none.
  TDateColumnBatch(TDatePrices& table, int kept);
  ~TDateColumnBatch();
  TDateColumnBatch(const TDateColumnBatch&) = delete;
  TDateColumnBatch& operator=(const TDateColumnBatch&) = delete;

 private:
  friend class TDatePrices;

  // The column steps of TDatePrices, for every name but `kept`.
  void Insert(int slot);
  void Delete(int slot);
  void Move(int from, int to);

  TDatePrices& table_;
  const int kept_;
  // Where each slot's code of the other names comes from: its slot before
  // the batch (1..780), or 0 for the empty code.
  std::array<int16_t, kMaxDates> from_;
};

}  // namespace tw
