#include "charting/Averages.h"

#include <cmath>
#include <vector>

namespace tw {
namespace {

// The first point above 0, or count + 1 when there is none.
int FirstPositive(const TSeriesValues& values, int count) {
  int s = 1;
  while (s <= count && !(values[s] > 0)) ++s;
  return s;
}

// From s on, a missing value becomes the mean of the window's values
// before it: the previous period - 1 values once the window is full, else
// all values since s.
TSeriesValues FillMissing(const TSeriesValues& values, int count, int s, int period) {
  TSeriesValues filled = values;
  double sum = 0;
  for (int i = s; i <= count; ++i) {
    const bool full = i > s + period - 1;
    if (full) sum -= filled[i - period];
    if (filled[i] == 0) filled[i] = sum / (full ? period - 1 : i - s);
    sum += filled[i];
  }
  return filled;
}

// Simple averages of the windows ending at each point from s + period - 1.
TSeriesValues SimpleEnds(const TSeriesValues& v, int count, int s, int period) {
  TSeriesValues ends{};
  double sum = 0;
  for (int i = s; i <= count; ++i) {
    sum += v[i];
    if (i >= s + period) sum -= v[i - period];
    if (i >= s + period - 1) ends[i] = sum / period;
  }
  return ends;
}

TSeriesValues ExponentialEnds(const TSeriesValues& v, int count, int s, int period) {
  TSeriesValues ends{};
  const int first = s + period - 1;
  if (first > count) return ends;
  const double alpha = 2.0 / (period + 1);
  ends[first] = SimpleEnds(v, first, s, period)[first];
  for (int i = first + 1; i <= count; ++i) ends[i] = alpha * v[i] + (1 - alpha) * ends[i - 1];
  return ends;
}

TSeriesValues TriangularEnds(const TSeriesValues& v, int count, int s, int period) {
  const int inner = (period + 1) / 2;
  const int outer = period + 1 - inner;  // ceil((period + 1) / 2)
  const TSeriesValues first = inner >= 2 ? SimpleEnds(v, count, s, inner) : v;
  const int start = s + inner - 1;
  if (outer < 2 || start > count) return first;
  return SimpleEnds(first, count, start, outer);
}

TSeriesValues WeightedEnds(const TSeriesValues& v, int count, int s, int period) {
  TSeriesValues ends{};
  const double weights = period * (period + 1) / 2.0;
  double sum = 0;       // plain sum of the window
  double weighted = 0;  // sum of weight * value, the newest weighing period
  for (int i = s; i <= count; ++i) {
    if (i >= s + period) {
      weighted += period * v[i] - sum;
      sum += v[i] - v[i - period];
    } else {
      weighted += (i - s + 1) * v[i];
      sum += v[i];
    }
    if (i >= s + period - 1) ends[i] = weighted / weights;
  }
  return ends;
}

TSeriesValues WindowEnds(TAverageKind kind, const TSeriesValues& v, int count, int s, int period) {
  switch (kind) {
    case TAverageKind::Exponential:
      return ExponentialEnds(v, count, s, period);
    case TAverageKind::Triangular:
      return TriangularEnds(v, count, s, period);
    case TAverageKind::Weighted:
      return WeightedEnds(v, count, s, period);
    case TAverageKind::Simple:
      break;
  }
  return SimpleEnds(v, count, s, period);
}

}  // namespace

TAverageKind AverageKindOf(int stored) {
  return stored >= 0 && stored <= 3 ? static_cast<TAverageKind>(stored) : TAverageKind::Simple;
}

int CentredShift(int period) { return static_cast<int>(std::nearbyint((period - 1) / 2.0)); }

TSeriesValues MovingAverage(const TSeriesValues& values, int count,
                            const TAverageSettings& settings) {
  const int period = settings.Period;
  if (settings.Off || period < 2 || count <= period) return values;
  const int s = FirstPositive(values, count);
  const TSeriesValues ends =
      WindowEnds(settings.Kind, FillMissing(values, count, s, period), count, s, period);
  const int shift = settings.Lagging ? 0 : CentredShift(period);

  // The average of the window ending at k goes to k - shift. Windows that
  // start before s hold the values there (0 or below, never a price); a
  // window cut short by the series' end has no average at all.
  TSeriesValues result = values;
  for (int k = count; k >= period; --k) {
    const int start = k - period + 1;
    double placed = start >= s ? ends[k] : values[start];
    if (start < s && start == count - period + 1) placed = 0;
    result[k - shift] = placed;
  }
  for (int i = 1; i <= period - 1 - shift; ++i) result[i] = 0;
  for (int i = count - shift + 1; i <= count; ++i) result[i] = 0;
  return result;
}

}  // namespace tw
