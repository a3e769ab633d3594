/*
 * Gives callers one common series object by reference, so data loaded through one call is seen by
 * the next.
 */
#include "charting/ChartSeries.h"

namespace tw {

TChartSeries& ChartSeries() {
  static TChartSeries series;
  return series;
}

}  // namespace tw
