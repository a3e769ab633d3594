#pragma once
// The working series of one name: up to 780 (date, value) points numbered
// from 1, dates as ascending day serials, values as reals. Every plot item
// computes on such a series in place; a value of 0 marks a point without a
// value, which nothing draws. Fixed arrays: loading and looking up never
// allocate.
#include <cstdint>

#include "charting/OneBased.h"
#include "data/DatePricesRows.h"

namespace tw {

class TNameData;

// Price bases of Rebase.
inline constexpr int kBasisActual = 0;
inline constexpr int kBasis100 = 1;
inline constexpr int kBasis1 = 2;

class TCurrentData {
 public:
  static constexpr int kMaxPoints = kMaxDates;

  TCurrentData() { Clear(); }

  // Copies the points, Count and BaseValue; the cursor and RebaseFactor
  // stay as they are.
  void Assign(const TCurrentData& other);
  // Every point 0, Count 0, BaseValue 0, the cursor reset; RebaseFactor
  // keeps its value.
  void Clear();
  // The name's slots with a price above 0, in slot order, each with its
  // date; at most 780 slots are read whatever DateCount the record claims,
  // and an exponent outside the Companies range reads with the cleared
  // scale.
  void LoadFromName(const TNameData& name);

  // The value at a date: the point's value on a point's date, the straight
  // line between the points around it, 0 before the first point and after
  // the last. A date of 0 or less gives the first non-zero value.
  double ValueAt(double date) { return ValueOf(date, false, false); }
  // The same, but a date before the first point gives the first value.
  double ValueAtOrNext(double date) { return ValueOf(date, true, false); }
  // ValueAt for dates asked in ascending order: each look-up starts where
  // the last one stopped, so a walk over a chart's dates is one pass over
  // the series. A walk that ends on a point without a value, and every
  // ValueAt or ValueAtOrNext, make the next walk start from the first point.
  double ValueAtSequential(double date) { return ValueOf(date, false, true); }

  // Multiplies every value by a factor taken at a date: 1 for
  // kBasisActual, 100 / value for kBasis100, 1 / value for kBasis1 (any
  // other basis keeps the previous factor). BaseValue := the value at the
  // date; when it is 0 nothing changes, RebaseFactor included.
  void Rebase(int basis, double date);

  double BaseValue = 0;
  int32_t CursorIndex = 1;
  double CursorDate = 0;  // the last non-zero point before the cursor
  double CursorValue = 0;
  double RebaseFactor = 1.0;
  TOneBased<double, kMaxPoints> Dates;
  TOneBased<double, kMaxPoints> Values;
  int32_t Count = 0;

 private:
  double ValueOf(double date, bool fallback, bool sequential);
  double FirstNonZeroValue() const;
  void ResetCursor();
};

// The pixel positions of the points that the last mapping placed, numbered
// from 1 like the series: the column, the row of the value (the close for
// bars), and the rows of the open, the high and the low.
struct TPlotData {
  static constexpr int kMaxPoints = TCurrentData::kMaxPoints;

  TOneBased<int, kMaxPoints> X;
  TOneBased<int, kMaxPoints> Y;
  TOneBased<int, kMaxPoints> YOpen;
  TOneBased<int, kMaxPoints> YHigh;
  TOneBased<int, kMaxPoints> YLow;

  void Clear() { *this = TPlotData{}; }
};

}  // namespace tw
