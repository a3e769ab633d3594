#include "data/SelectedList.h"

#include "data/DownloadList.h"
#include "data/PriceDataList.h"

namespace tw {

int TSelectedList::Source() const { return DownloadList().Source(); }

TDownloadList& TSelectedList::Select(int source) {
  DownloadList().SelectSource(source);
  return DownloadList();
}

TPriceDataList& TSelectedList::Prices() { return DownloadPriceList(); }

TListDay TSelectedList::Day(int source) {
  TDownloadList& list = Select(source);
  return {source, list.GetListDate(), std::make_shared<TPriceDataList>(Prices()), list.Count()};
}

TSelectedList& SelectedList() {
  static TSelectedList list;
  return list;
}

}  // namespace tw
