// The slots of a chart's drawn lines, sets, trend lines and texts.
#include "charting/ChartData.h"

namespace tw {

namespace {

// Scans upward from slot 1, so a gap is reused before higher slots; 0 means that none is free.
template <class T, std::size_t N, class Free>
int LowestFree(const TOneBased<T, N>& slots, Free isFree) {
  for (int i = 1; i <= TOneBased<T, N>::kCount; ++i)
    if (isFree(slots[i])) return i;
  return 0;
}

// Later objects move down one place; the last becomes a new one.
template <class T, std::size_t N>
void DeleteSlot(TOneBased<T, N>& slots, int i) {
  if (!slots.Holds(i)) return;
  // The copy must run upward: each slot is overwritten only after its own content has moved down.
  // Deleting 2 moves 3 to 2, then 4 to 3. For the last slot the loop does not run and only the
  // reset below applies.
  for (int j = i; j < TOneBased<T, N>::kCount; ++j) slots[j] = slots[j + 1];
  slots[TOneBased<T, N>::kCount] = T{};
}

// The ends are stored as dates and values converted through the frame, not as pixels. Only these
// four fields change; whether the object is shown is left to the caller.
template <class T, std::size_t N>
void SetPoints(TOneBased<T, N>& slots, int i, const TChartFrame& frame, int x1, int y1, int x2,
               int y2) {
  if (!slots.Holds(i)) return;
  T& object = slots[i];
  object.Date1 = frame.DateAtX(x1);
  object.Value1 = frame.ValueAtY(y1);
  object.Date2 = frame.DateAtX(x2);
  object.Value2 = frame.ValueAtY(y2);
}

bool NotShown(const TLineData& line) { return !line.Shown; }

}  // namespace

int TChartData::FreeLine() const { return LowestFree(Lines, NotShown); }
int TChartData::FreeFibonacci() const { return LowestFree(Fibonacci, NotShown); }
int TChartData::FreeGann() const { return LowestFree(Gann, NotShown); }
int TChartData::FreeSpeedLines() const { return LowestFree(SpeedLines, NotShown); }
// A text slot is taken as long as it has a caption, so a text that EraseText has hidden still
// keeps its place.
int TChartData::FreeText() const {
  return LowestFree(Texts, [](const TTextData& text) { return text.Caption.empty(); });
}
// Trend lines belong to a name, so the search covers the active name's own set; with no active
// name the answer is 0, the same as for a full set.
int TChartData::FreeTrend() const {
  if (!NameItems.Holds(s_.ActiveName)) return 0;
  return LowestFree(NameItems[s_.ActiveName].Trends, [](const TTrendData& t) { return !t.Shown; });
}

void TChartData::DeleteLine(int i) { DeleteSlot(Lines, i); }
void TChartData::DeleteFibonacci(int i) { DeleteSlot(Fibonacci, i); }
void TChartData::DeleteGann(int i) { DeleteSlot(Gann, i); }
void TChartData::DeleteSpeedLines(int i) { DeleteSlot(SpeedLines, i); }
void TChartData::DeleteText(int i) { DeleteSlot(Texts, i); }
void TChartData::DeleteTrend(int i) {
  if (NameItems.Holds(s_.ActiveName)) DeleteSlot(NameItems[s_.ActiveName].Trends, i);
}

void TChartData::SetLinePoints(int i, int x1, int y1, int x2, int y2) {
  SetPoints(Lines, i, frame_, x1, y1, x2, y2);
}
void TChartData::SetFibonacciPoints(int i, int x1, int y1, int x2, int y2) {
  SetPoints(Fibonacci, i, frame_, x1, y1, x2, y2);
}
void TChartData::SetGannPoints(int i, int x1, int y1, int x2, int y2) {
  SetPoints(Gann, i, frame_, x1, y1, x2, y2);
}
void TChartData::SetSpeedLinePoints(int i, int x1, int y1, int x2, int y2) {
  SetPoints(SpeedLines, i, frame_, x1, y1, x2, y2);
}

// A trend line is kept in date order whichever way it was drawn.
void TChartData::SetTrendPoints(int i, int x1, int y1, int x2, int y2) {
  if (!NameItems.Holds(s_.ActiveName)) return;
  // Both coordinates swap together so that each end stays whole: (90, 10)-(40, 60) becomes (40,
  // 60)-(90, 10).
  if (x1 >= x2) {
    std::swap(x1, x2);
    std::swap(y1, y2);
  }
  SetPoints(NameItems[s_.ActiveName].Trends, i, frame_, x1, y1, x2, y2);
}

}  // namespace tw
