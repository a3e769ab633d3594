#pragma once
// Moving averages of a working series, the one averaging routine of every
// chart item. The average starts at the first value above 0; a missing
// value (0) after it counts as the simple mean of the values before it in
// its window. Each kind's average of the window ending at point k is
// placed at k (lagging) or CentredShift(period) points earlier (centred);
// the points that no whole window reaches are 0. Averaging is skipped (the
// values come back unchanged) when Off is set, when the period is below 2,
// or when the series holds no more points than the period.
#include "charting/SeriesValues.h"

namespace tw {

enum class TAverageKind : int { Simple = 0, Exponential = 1, Triangular = 2, Weighted = 3 };

struct TAverageSettings {
  int Period = 5;
  bool Lagging = true;
  TAverageKind Kind = TAverageKind::Simple;
  bool Off = false;
};

// The kind that a stored average type names; an unknown number is simple.
TAverageKind AverageKindOf(int stored);

// nearest((period - 1) / 2), halves to the even neighbour: 2 for periods 4
// and 6, 4 for period 8.
int CentredShift(int period);

// Exponential: weight 2 / (period + 1), seeded with the simple mean of the
// first window. Triangular: the simple average of period ceil((P + 1) / 2)
// of the simple average of period floor((P + 1) / 2). Weighted: weights 1
// to P, the newest heaviest.
TSeriesValues MovingAverage(const TSeriesValues& values, int count,
                            const TAverageSettings& settings);
inline TSeriesValues MovingAverage(const TCurrentData& series, const TAverageSettings& settings) {
  return MovingAverage(series.Values, PointsOf(series), settings);
}

}  // namespace tw
