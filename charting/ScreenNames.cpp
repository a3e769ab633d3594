// The screen names and their prices: refreshed from the loaded Companies
// file, or loaded again from the files they came from.
#include "base/CurrentFile.h"
#include "base/FileKinds.h"
#include "base/TextCompare.h"
#include "charting/ScreenData.h"
#include "data/Companies.h"
#include "data/DatePrices.h"

namespace tw {

namespace {

// Entries count from 1, and the second limit keeps a NameCount above kMaxNames from running past
// the table. The first match wins, and the pointer is good only while the table lives.
const TDatePricesName* FindName(const TDatePrices& table, std::string_view name) {
  for (int n = 1; n <= table.NameCount && n <= kMaxNames; ++n)
    if (SameText(table.Names[n].Name, name)) return &table.Names[n];
  return nullptr;
}

// Empty file names are ruled out first, since a name without a file would otherwise match when no
// file is loaded.
bool HeldBy(const TNameRecord& name, std::string_view loadedFile) {
  return !name.Name.empty() && !loadedFile.empty() && SameText(name.FileName, loadedFile);
}

// Copies the table's current prices of the name in; false when the table
// does not hold it.
bool RefreshFrom(const TDatePrices& table, TNameData& name) {
  const TDatePricesName* found = FindName(table, name.Record().Name);
  if (!found) return false;
  // Exponents, dates and prices are changed in a copy and set together, so the name never holds
  // new prices beside old dates.
  TNameRecord record = name.Record();
  record.SetExponents(found->PriceExponent, found->VolumeExponent);
  record.DateCount = table.DateCount;
  record.DateRow = table.DateRow;
  record.PriceRow = found->Close;
  name.SetRecord(record);
  return true;
}

}  // namespace

bool TScreenData::RefreshNamesFromCompanies(const TDatePrices* loaded,
                                            std::string_view loadedFile) {
  if (!loaded) return false;
  bool refreshed = false;
  for (TNameData& name : Names)
    if (HeldBy(name.Record(), loadedFile) && RefreshFrom(*loaded, name)) refreshed = true;
  // Refitting covers all charts, so it runs once after the loop, and only if some name changed.
  if (refreshed) RefitToNames();
  return refreshed;
}

bool TScreenData::RefreshNamesFromCompanies() {
  const TCurrentFile& file = Current(fkCompanies);
  if (!file.Loaded) return false;
  return RefreshNamesFromCompanies(Companies().Prices.get(), file.Name);
}

std::vector<int> TScreenData::ReloadNames(INameLoader& loader) {
  const TCurrentFile& file = Current(fkCompanies);
  const TDatePrices* loaded = file.Loaded ? Companies().Prices.get() : nullptr;
  // The view points into the current file's own name rather than a copy, so that name must stay
  // unchanged during the reload.
  return ReloadNames(loader, loaded, file.Loaded ? std::string_view(file.Name) : "");
}

// Returns the numbers of the slots that could not be reloaded. Empty slots and those named "-" are
// passed over and do not count as failures.
std::vector<int> TScreenData::ReloadNames(INameLoader& loader, const TDatePrices* loaded,
                                          std::string_view loadedFile) {
  std::vector<int> failed;
  for (int n = 1; n <= kNames; ++n) {
    const TNameRecord& record = Names[n].Record();
    if (record.Name.empty() || record.Name == "-") continue;
    if (loaded && HeldBy(record, loadedFile)) {
      // A name from the loaded file is looked up only in memory. If the table lacks it, the slot
      // is reported as failed and the loader is not tried.
      if (!RefreshFrom(*loaded, Names[n])) failed.push_back(n);
      continue;
    }
    // The loader fills a copy, so a failed load leaves the slot as it was.
    TNameRecord reloaded = record;
    if (!loader.LoadName(reloaded)) {
      failed.push_back(n);
      continue;
    }
    TNameData name;
    name.SetRecord(reloaded);
    SetScreenName(n, name);
  }
  // Runs even after failures, because the charts work on their own copies of the names.
  RefitToNames();
  return failed;
}

void TScreenData::RefitToNames() {
  // Comes first, as the ranges and trend lines below are fitted to the names each chart holds.
  CopyNamesToCharts();
  ForEachChart([](TChartData& chart) {
    const TChartSettings& settings = chart.Settings();
    // Charts that are not drawable, or whose StandardRange is not 0, keep their present ranges;
    // trend lines are fitted on every chart.
    if (settings.Drawable && settings.StandardRange == 0) chart.RecalcRanges();
    chart.FitTrendLinesToDates();
  });
}

}  // namespace tw
