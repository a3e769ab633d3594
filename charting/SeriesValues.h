#pragma once
// The values that a chart computation returns for a working series: one
// real per point, numbered from 1 like the series, 0 where the result has
// no value (nothing draws such a point). A fixed array, so computing never
// allocates.
#include <algorithm>

#include "charting/CurrentData.h"
#include "charting/OneBased.h"

namespace tw {

using TSeriesValues = TOneBased<double, TCurrentData::kMaxPoints>;

// The points a computation may read: Count kept within 0..780, so a
// damaged count never reaches past the arrays.
inline int PointsOf(const TCurrentData& series) {
  return std::clamp(series.Count, 0, TCurrentData::kMaxPoints);
}

// x, or 0.00001 when x is exactly 0, so that a computed 0 is still drawn.
inline double NonZero(double x) { return x == 0 ? 0.00001 : x; }

}  // namespace tw
