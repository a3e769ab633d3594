#include "data/SelectedList.h"

namespace tw {

TDownloadList& TSelectedList::Select(int source) {
  list_.SelectSource(source, prices_);
  return list_;
}

TListDay TSelectedList::Day() {
  return {list_.Source(), list_.GetListDate(), std::make_shared<TPriceDataList>(prices_),
          list_.Count()};
}

}  // namespace tw
