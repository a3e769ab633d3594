/*
 * Decodes a name's packed record into a gapless run of dated values, then looks values up by date
 * and rescales them in place. All look-ups share one search, which either starts at the first
 * point or resumes at the stored cursor. Rebasing takes its base from that same search, so a
 * series must be loaded or assigned first.
 */
#include "charting/CurrentData.h"

#include <algorithm>

#include "base/PackedValue.h"
#include "charting/NameData.h"

namespace tw {

namespace {

struct Point {
  double date = 0;
  double value = 0;
};

}  // namespace

void TCurrentData::Assign(const TCurrentData& other) {
  Dates = other.Dates;
  Values = other.Values;
  Count = other.Count;
  BaseValue = other.BaseValue;
}

void TCurrentData::Clear() {
  Dates.Fill(0);
  Values.Fill(0);
  Count = 0;
  BaseValue = 0;
  ResetCursor();
}

void TCurrentData::ResetCursor() {
  CursorIndex = 1;
  CursorDate = 0;
  CursorValue = 0;
}

void TCurrentData::LoadFromName(const TNameData& name) {
  Clear();
  const TNameRecord& record = name.Record();
  const double scale = PriceScaleOf(record);
  const int slots = std::clamp<int>(record.DateCount, 0, kMaxPoints);
  for (int slot = 1; slot <= slots; ++slot) {
    const double price = DecodeTwoCharValue(record.PriceRow.CodeAt(slot)) / scale;
    // Skipped slots leave no hole: with prices in slots 1 and 3 only, the series has points 1 and
    // 2.
    if (price <= 0) continue;
    ++Count;
    Dates[Count] = DecodeTwoCharValue(record.DateRow.CodeAt(slot));
    Values[Count] = price;
  }
}

double TCurrentData::FirstNonZeroValue() const {
  for (int i = 1; i <= Count; ++i)
    if (Values[i] != 0) return Values[i];
  return 0;
}

double TCurrentData::ValueOf(double date, bool fallback, bool sequential) {
  if (date <= 0) return FirstNonZeroValue();

  // A cursor left behind by a longer series (Assign keeps it) starts afresh.
  const bool resume = sequential && CursorIndex >= 1 && CursorIndex <= Count;
  // One less than the cursor, because the loop steps first and so examines the stopping point
  // again; the next date may lie in the same interval.
  int index = resume ? CursorIndex - 1 : 0;
  Point previous = resume ? Point{CursorDate, CursorValue} : Point{};
  Point last = previous;
  Point stop;
  // The body runs once even when Count is 0; it then reads the cleared point 1, and the date test
  // below returns 0.
  do {
    ++index;
    stop = {Dates[index], Values[index]};
    if (stop.value != 0) {
      previous = last;
      last = stop;
    }
  } while (!(stop.date >= date && stop.value != 0) && index < Count);

  if (sequential && stop.value != 0) {
    CursorIndex = index;
    CursorDate = previous.date;
    CursorValue = previous.value;
  } else {
    ResetCursor();
  }

  if (stop.date < date) return 0;
  if (stop.date == date) return stop.value;
  // Between (10, 100) and (20, 110), date 15 gives 105. Before the first point there is no
  // previous value, so the result stays 0 unless fallback is set.
  double result = 0;
  if (last.value != 0 && previous.value != 0 && last.date != previous.date)
    result = previous.value +
             (date - previous.date) * (last.value - previous.value) / (last.date - previous.date);
  if (fallback && result == 0 && last.value != 0) result = last.value;
  return result;
}

void TCurrentData::Rebase(int basis, double date) {
  BaseValue = ValueAt(date);
  if (BaseValue == 0) return;
  if (basis == kBasisActual) RebaseFactor = 1.0;
  if (basis == kBasis100) RebaseFactor = 100 / BaseValue;
  if (basis == kBasis1) RebaseFactor = 1 / BaseValue;
  // BaseValue keeps the value from before this scaling: with base 50 and kBasis100 the factor is
  // 2, and 75 becomes 150.
  for (int i = 1; i <= Count; ++i) Values[i] *= RebaseFactor;
}

}  // namespace tw
