#include "data/PriceDataList.h"

namespace tw {

void TPriceDataList::DeleteRecord(int i) {
  if (i < 0 || i >= Count()) return;
  records_.erase(records_.begin() + i);
  ClearPriceDataRecord(current_);
}

}  // namespace tw
