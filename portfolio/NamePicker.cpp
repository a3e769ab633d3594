#include "portfolio/NamePicker.h"

#include <algorithm>
#include <set>

#include "base/CurrentFile.h"
#include "base/TextCompare.h"
#include "data/Companies.h"
#include "data/DatePrices.h"
#include "data/PriceDataList.h"
#include "data/SelectedList.h"
#include "settings/MasterFiles.h"

namespace tw {

namespace {
TNamePicker* sharedPicker = nullptr;
}  // namespace

TNamePicker* SharedNamePicker() { return sharedPicker; }
void SetSharedNamePicker(TNamePicker* picker) { sharedPicker = picker; }

std::vector<TPickerEntry> PickerEntries(TSelectedList& lists) {
  std::vector<TPickerEntry> entries;
  std::set<std::string, TextLess> listed;
  if (MasterFiles.CurrentSource > 0) {
    lists.Select(MasterFiles.CurrentSource);
    TPriceDataList& list = lists.Prices();
    for (int i = 0; i < list.Count(); ++i) {
      std::string name = list.NameAt(i);
      if (name.empty() || !listed.insert(name).second) continue;
      entries.push_back({std::move(name), list.CodeAt(i), MasterFiles.CurrentSource});
    }
  }
  const TDatePrices* table = Companies().Prices.get();
  if (Current(fkCompanies).Loaded && table != nullptr) {
    for (int n = 1; n <= table->NameCount; ++n) {
      const TDatePricesName& name = table->Names[n];
      if (name.Name.empty() || !listed.insert(name.Name).second) continue;
      entries.push_back({name.Name, name.Code, 0});
    }
  }
  std::stable_sort(entries.begin(), entries.end(),
                   [](const auto& a, const auto& b) { return CompareText(a.Name, b.Name) < 0; });
  return entries;
}

}  // namespace tw
