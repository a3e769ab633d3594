#include "portfolio/NameCodeLookup.h"

#include "data/DownloadList.h"
#include "data/PriceDataList.h"
#include "data/SelectedList.h"
#include "settings/MasterFiles.h"

namespace tw {

TPriceDataList* CurrentSourcePrices(TSelectedList& lists) {
  const int source = MasterFiles.CurrentSource;
  if (source < 1 || source > MasterFiles.Count) return nullptr;
  lists.Select(source);
  return &lists.Prices();
}

std::string CurrentSourceCodeOfName(TSelectedList& lists, std::string_view name) {
  TPriceDataList* prices = CurrentSourcePrices(lists);
  return prices ? prices->CodeOfName(name) : std::string();
}

std::string TCurrentDownloadLookup::CodeOfName(std::string_view name) {
  TDownloadList* list = CurrentList();
  return list ? list->CodeOfName(name) : std::string();
}

std::string TCurrentDownloadLookup::NameOfCode(std::string_view code) {
  TDownloadList* list = CurrentList();
  return list ? list->NameOfCode(code) : std::string();
}

TDownloadList* TCurrentDownloadLookup::CurrentList() {
  if (MasterFiles.CurrentSource <= 0) return nullptr;
  return &lists_.Select(MasterFiles.CurrentSource);
}

}  // namespace tw
