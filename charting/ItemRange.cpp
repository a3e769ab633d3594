#include "charting/ItemRange.h"

namespace tw {

// Only the closing prices so far; each plot item adds its own line here.
bool ComputeItemForRange(TRangeItem item, const TPlotNameData&, TRangeLine) {
  return item == TRangeItem::Price;
}

}  // namespace tw
