#pragma once
// Small working series written out in tests, and the values of a result
// as a vector to compare with a table row.
#include <gmock/gmock.h>

#include <vector>

#include "charting/SeriesValues.h"

namespace tw::test {

inline constexpr double kFirstDay = 45292;  // 1 January 2024

// One point a day from kFirstDay unless dates are given.
inline TCurrentData SeriesOf(const std::vector<double>& values,
                             const std::vector<double>& dates = {}) {
  TCurrentData series;
  for (std::size_t i = 0; i < values.size(); ++i) {
    ++series.Count;
    series.Dates[series.Count] = dates.empty() ? kFirstDay + double(i) : dates[i];
    series.Values[series.Count] = values[i];
  }
  return series;
}

inline std::vector<double> First(const TSeriesValues& values, int count) {
  return std::vector<double>(values.begin(), values.begin() + count);
}

// Element-wise within 0.001, enough for values worked out by hand to
// three decimals.
inline auto Near(const std::vector<double>& expected) {
  std::vector<testing::Matcher<double>> each;
  for (double e : expected) each.push_back(testing::DoubleNear(e, 0.001));
  return testing::ElementsAreArray(each);
}

}  // namespace tw::test
