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
#include "companies/LatestPricesReader.h"
#include "data/ForeignSourceFile.h"
#include "data/PriceDataList.h"
#include "portfolio/PortSwitch.h"
#include "settings/OptDownload.h"

namespace tw {

namespace {

// A date limit beyond every date: the latest price of each file.
constexpr double kNoDateLimit = 99999;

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

}  // namespace

void TCompSwitch::BuildNameIndexAt(std::optional<std::string> dateText) {
  TPriceDataList& index = NamesIndex();
  index.Clear();
  const std::string& folder = DataPaths[fkCompanies];
  if (folder.empty() || !FolderExists(folder)) return;
  TBusyScope busy(gen_);
  const std::vector<std::filesystem::path> files = FilesOfKindIn(folder, fkCompanies);
  gen_.Splash.SetSplashMax(static_cast<int>(files.size()));
  const double limit = dateText ? DateTextToSerial(*dateText) : kNoDateLimit;
  for (const std::filesystem::path& path : files) {
    if (!IsForeignSourceFile(path.filename().string())) {
      TLatestPrices prices = ReadLatestPricesOf(companies_, path, limit);
      const double serial = DateTextToSerial(prices.DateText);
      if (!dateText && serial > latestIndexSerial_) latestIndexSerial_ = serial;
      const std::string file = NormalisePathCase(FileNameNoExt(path.filename().string()));
      const int kind = IndexKindOf(prices.PeriodKind);
      for (TLatestPriceEntry& entry : prices.Entries) {
        if (TPortSwitch::IsSpecialName(entry.Name)) continue;
        TPriceDataRec record;
        record.File = file;
        record.Name = std::move(entry.Name);
        record.Code = std::move(entry.Code);
        record.Price = entry.Price;
        record.Date = prices.DateText;
        record.Kind = kind;
        index.AddRecord(std::move(record));
      }
    }
    gen_.Splash.StepSplash();
  }
  if (MiscDown.UpdateByCode) {
    index.SortByCode();
  } else {
    index.SortByName();
  }
}

void TCompSwitch::AddNameToIndex(const std::string& file, const std::string& name,
                                 const std::string& code, const std::string& dateText,
                                 double price) {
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
