#include "data/SelectedList.h"

namespace tw {

TDownloadList& TSelectedList::Select(int source) {
  const int before = list_.Source();
  list_.SelectSource(source);
  if (list_.Source() != before) list_.LoadPriceDataList(prices_);
  return list_;
}

// The prices are read with the date: the list may have taken a day on disc
// since they were loaded (another run of the program, say).
TListDay TSelectedList::Day() {
  list_.LoadPriceDataList(prices_);
  return {list_.Source(), list_.GetListDate(), std::make_shared<TPriceDataList>(prices_),
          list_.Count()};
}

void TSelectedList::Reload(int source) {
  if (IsSelected(source)) list_.LoadPriceDataList(prices_);
}

void TSelectedList::Take(int source, TPriceDataList&& prices) {
  if (IsSelected(source)) list_.TakePriceDataList(std::move(prices), prices_);
}

}  // namespace tw
