/*
 * Finds a security's code or name in the download list of the current data source. Each look-up
 * first asks CurrentSource, which turns a number out of range into 0, and answers null or empty
 * for 0; otherwise it selects that source's list and searches there.
 */
#include "portfolio/NameCodeLookup.h"

#include "data/DownloadList.h"
#include "data/PriceDataList.h"
#include "data/SelectedList.h"
#include "settings/MasterFiles.h"

namespace tw {

namespace {

// MasterFiles' current data source; 0 while none is.
int CurrentSource() {
  const int source = MasterFiles.CurrentSource;
  return source >= 1 && source <= MasterFiles.Count ? source : 0;
}

}  // namespace

TPriceDataList* CurrentSourcePrices(TSelectedList& lists) {
  const int source = CurrentSource();
  if (source == 0) return nullptr;
  // Select comes before Prices(), which would otherwise give the entries of the list selected
  // earlier.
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
  const int source = CurrentSource();
  return source == 0 ? nullptr : &lists_.Select(source);
}

}  // namespace tw
