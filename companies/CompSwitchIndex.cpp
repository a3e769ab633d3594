// The index of every name of every Companies file.
#include <algorithm>
#include <filesystem>

#include "base/DateSerial.h"
#include "base/FileKinds.h"
#include "base/Globals.h"
#include "base/PathUtils.h"
#include "base/TextCompare.h"
#include "companies/BusyScope.h"
#include "companies/CompSwitch.h"
#include "companies/KindFiles.h"
#include "companies/LatestPricesBatch.h"
#include "data/ForeignSourceFile.h"
#include "data/PriceDataList.h"
#include "portfolio/PortSwitch.h"
#include "settings/OptDownload.h"

namespace tw {

namespace {

// The kind an index entry gives a file of that period kind.
int IndexKindOf(int periodKind) {
  switch (periodKind) {
    case 0:
      return 1;
    case 1:
      return 2;
    case 2:
      return 5;
    default:
      return 9;
  }
}

// Entries that IsSpecialName accepts are left out. Date and kind belong to the file as a whole, so
// its records all carry the same two values, while name, code and price come from the entry.
void AddFileToIndex(const std::string& file, const TLatestPrices& prices, TPriceDataList& index) {
  const int kind = IndexKindOf(prices.PeriodKind);
  for (const TLatestPriceEntry& entry : prices.Entries) {
    if (TPortSwitch::IsSpecialName(entry.Name)) continue;
    TPriceDataRec record;
    record.File = file;
    record.Name = entry.Name;
    record.Code = entry.Code;
    record.Price = entry.Price;
    record.Date = prices.DateText;
    record.Kind = kind;
    index.AddRecord(std::move(record));
  }
}

}  // namespace

// Rebuilds the index from nothing. The old records go before the folder is checked, so an unset or
// missing folder leaves an empty index, not a stale one. A dateText becomes the limit handed to
// the price batch; without one, kNoDateLimit is passed.
void TCompSwitch::BuildNameIndexAt(std::optional<std::string> dateText) {
  TPriceDataList& index = NamesIndex();
  index.Clear();
  const std::string& folder = DataPaths[fkCompanies];
  if (folder.empty() || !FolderExists(folder)) return;
  TBusyScope busy(gen_);
  const std::vector<std::filesystem::path> files = FilesOfKindIn(folder, fkCompanies);
  gen_.Splash.SetSplashMax(static_cast<int>(files.size()));
  std::vector<std::filesystem::path> own;
  for (const std::filesystem::path& path : files)
    if (!IsForeignSourceFile(path.filename().string())) own.push_back(path);
  const double limit = dateText ? DateTextToSerial(*dateText) : TLatestPricesBatch::kNoDateLimit;
  TLatestPricesBatch batch(companies_, KeptLatestPrices(), own, limit);
  std::size_t taken = 0;
  for (const std::filesystem::path& path : files) {
    // own holds the paths of files that are not foreign, in the same order, so one cursor pairs
    // them. With files A, F, B and F foreign, own is A, B: A takes result 0, F only steps the
    // splash and B takes result 1. Reordering either list would break the pairing.
    if (taken < own.size() && own[taken] == path) {
      const TLatestPrices& prices = batch.Take(taken++);
      const double serial = DateTextToSerial(prices.DateText);
      // A build limited to a date leaves this serial alone, so LatestIndexDate does not fall back
      // to the date asked for.
      if (!dateText && serial > latestIndexSerial_) latestIndexSerial_ = serial;
      AddFileToIndex(NormalisePathCase(FileNameNoExt(path.filename().string())), prices, index);
    }
    gen_.Splash.StepSplash();
  }
  batch.Finish();
  if (MiscDown.UpdateByCode) {
    index.SortByCode();
  } else {
    index.SortByName();
  }
}

void TCompSwitch::AddNameToIndex(const std::string& file, const std::string& name,
                                 const std::string& code, const std::string& dateText,
                                 double price) {
  // The foreign test needs a whole file name, but file comes without its extension, so that is put
  // back first.
  if (IsForeignSourceFile(file + "." + std::string(FileExtension(fkCompanies)))) return;
  TPriceDataRec record;
  record.File = file;
  record.Name = name;
  record.Code = code;
  record.Date = dateText;
  record.Price = price;
  NamesIndex().AddRecord(record);
}

void TCompSwitch::ResortNameIndex() { NamesIndex().Resort(); }

std::vector<std::string> TCompSwitch::BuildForeignPrefixList() const {
  return ForeignPrefixList(MasterFiles);
}

bool TCompSwitch::IsForeignSourceFile(const std::string& fileName) const {
  return tw::IsForeignSourceFile(MasterFiles, fileName);
}

std::string TCompSwitch::LatestIndexDate() const {
  return latestIndexSerial_ > 0 ? SerialToDateText(latestIndexSerial_) : std::string();
}

}  // namespace tw
