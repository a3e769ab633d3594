#include "data/Companies.h"

#include <algorithm>

#include "core/DiscNames.h"
#include "core/FileKinds.h"
#include "core/Globals.h"
#include "core/MasterFiles.h"
#include "core/MessageBox.h"
#include "core/PathUtils.h"
#include "core/SafeFile.h"
#include "core/TextCompare.h"
#include "core/TextReader.h"
#include "data/CompaniesLines.h"
#include "data/CompaniesTextFile.h"
#include "data/DataFileHeader.h"
#include "data/DownloadList.h"

namespace tw {

namespace {

constexpr std::string_view kTotalPrefix = "Total:";
constexpr int kNotCompaniesWarning = 4;

bool IsRefusedPath(const std::filesystem::path& path) {
  return path.empty() || SameText(path.extension().string(), ".ocv");
}

// The retail and consumer price index files keep their own order.
bool IsPriceIndexFile(const std::filesystem::path& path) {
  const std::string name = FoldCaseText(path.filename().string());
  const std::string extension(FileExtension(fkIndex));
  return name == "rpi." + extension || name == "cpi." + extension;
}

bool IsTotalEntry(const std::string& name) { return name.starts_with(kTotalPrefix); }

std::string CountText(int count, const char* what) { return std::to_string(count) + " " + what; }

}  // namespace

TCompanies::TCompanies()
    : WorkImage(std::make_unique<TDatePrices>()), Prices(std::make_unique<TDatePrices>()) {}

void TCompanies::Clear() {
  NextFile[fkCompanies].clear();
  PreviousFile[fkCompanies].clear();
  ClosingPricesOnly = false;
  Prices->Clear();
  CurrentSaved[fkCompanies] = true;
}

bool TCompanies::Load(const std::filesystem::path& path) {
  if (IsBinaryPriceFile(path)) return LoadBinaryPriceFile(path);
  return LoadTextFile(path);
}

void TCompanies::SetLoaded(const std::filesystem::path& path) {
  CurrentLoaded[fkCompanies] = true;
  CurrentName[fkCompanies] = ModelNameOfPath(path.string());
  CurrentPath[fkCompanies] = path.string();
}

void TCompanies::Unload() {
  Clear();
  CurrentName[fkCompanies].clear();
  CurrentPath[fkCompanies].clear();
  CurrentLoaded[fkCompanies] = false;
}

bool TCompanies::LoadTextFile(const std::filesystem::path& path) {
  Unload();
  std::string bytes;
  if (IsRefusedPath(path) || !ReadWholeFile(path, bytes).ok()) return false;

  TTextReader f(std::move(bytes));
  const TCompaniesTextRead read = ReadCompaniesText(f, *Prices);
  if (read.status == TCompaniesTextRead::NotCompanies && !BatchMode)
    ShowStandardWarning(kNotCompaniesWarning);
  if (read.status != TCompaniesTextRead::Done) return false;

  const int version = read.header.Version;
  SetCurrentHeader(fkCompanies, read.header);
  ResortOnLoad = read.resortOnLoad && !IsPriceIndexFile(path);
  ClosingPricesOnly = version < kCompaniesVersion;
  SetLoaded(path);
  // A file of an older version, or one whose orders needed mending, counts
  // as modified so that the next save writes it in the current form.
  if (!FileTagIsCurrent(fkCompanies) || read.orderRepaired) CurrentSaved[fkCompanies] = false;
  ReportDropped(read.storedNameCount, read.storedDateCount,
                CompaniesRowsOfVersion(version) * kSlotsPerRow);
  if (!BatchMode) {
    if (version == 5) AddCodesAfterLoad = true;
    RunLoadPasses();
  }
  return true;
}

bool TCompanies::LoadBinaryPriceFile(const std::filesystem::path& path) {
  if (IsRefusedPath(path)) return false;
  Unload();
  if (!ReadBinaryPriceFile(path, BinaryHeader, *Prices).ok()) return false;

  CurrentDescription[fkCompanies] = BinaryHeader.Description;
  CurrentLocked[fkCompanies] = BinaryHeader.Locked;
  ResortOnLoad = BinaryHeader.ResortOnLoad;
  NextFile[fkCompanies] = BinaryHeader.NextFile;
  PreviousFile[fkCompanies] = BinaryHeader.PreviousFile;
  SetLoaded(path);
  ClosingPricesOnly = BinaryHeader.ClosingPricesOnly;
  ReportDropped(BinaryHeader.StoredNameCount, 0, kMaxDates);
  if (!BatchMode) RunLoadPasses();
  return true;
}

void TCompanies::ReportDropped(int storedNames, int storedDates, int dateCapacity) {
  const int names = std::max(0, storedNames - kMaxNames);
  const int dates = std::max(0, storedDates - dateCapacity);
  if (names == 0 && dates == 0) return;
  CurrentSaved[fkCompanies] = false;
  if (BatchMode) return;
  std::string dropped;
  if (names > 0) dropped = CountText(names, names == 1 ? "name" : "names");
  if (names > 0 && dates > 0) dropped += " and ";
  if (dates > 0) dropped += CountText(dates, dates == 1 ? "date" : "dates");
  TaskMsgDlg("Names or Dates Dropped",
             "This Companies file lists more than a Companies file can hold: " + dropped +
                 " could not be kept." + "\r\r" +
                 "They will be left out of the file when it is saved.",
             true, MsgKind::Warning, mbOK);
}

void TCompanies::RunLoadPasses() {
  if (AddCodesAfterLoad) FillMissingCodes();
  if (UpdateNamesAfterLoad) UpdateNamesFromCodes();
  if (ResortOnLoad) ResortNames();
}

void TCompanies::ResortNames() {
  int noPosition = 0;
  Prices->SortNameOrder(1, noPosition);
  Prices->SortNameOrder(2, noPosition);
  CurrentSaved[fkCompanies] = false;
  ResortOnLoad = false;
}

void TCompanies::FillMissingCodes() {
  AddCodesAfterLoad = false;
  if (MasterFiles.CurrentSource <= 0) return;
  TDownloadList& list = DownloadList();
  list.SelectSource(MasterFiles.CurrentSource);
  for (int n = 1; n <= Prices->NameCount; ++n) {
    TDatePricesName& record = Prices->Names[n];
    if (IsTotalEntry(record.Name) || !record.Code.empty()) continue;
    record.Code = list.CodeOfName(record.Name).substr(0, kNameCodeChars);
    if (!record.Code.empty()) CurrentSaved[fkCompanies] = false;
  }
}

void TCompanies::UpdateNamesFromCodes() {
  UpdateNamesAfterLoad = false;
  if (MasterFiles.CurrentSource <= 0) return;
  TDownloadList& list = DownloadList();
  list.SelectSource(MasterFiles.CurrentSource);
  for (int n = 1; n <= Prices->NameCount; ++n) {
    TDatePricesName& record = Prices->Names[n];
    if (IsTotalEntry(record.Name) || record.Code.empty()) continue;
    const std::string name = list.NameOfCode(record.Code).substr(0, kNameChars);
    if (name.empty() || name == record.Name) continue;
    record.Name = name;
    CurrentSaved[fkCompanies] = false;
  }
}

int TCompanies::Save(const std::filesystem::path& path) {
  if (path.empty()) return wrCannotWrite;
  const TFileBytes file = CompaniesTextBytes(ResortOnLoad, *Prices);
  if (!file.Status.ok()) return file.Status.WriteResult();
  const int result = WriteFileSafely(path, file.Bytes).WriteResult();
  if (result == wrDone) CurrentSaved[fkCompanies] = true;
  return result;
}

void TCompanies::FillList(int type) {
  NameList.clear();
  if (type == kListNames) {
    for (int i = 1; i <= Prices->NameCount; ++i)
      NameList.push_back(Prices->Names[Prices->Order[1][i]].Name);
  } else if (type == kListDividendKinds) {
    NameList = {"Final", "Interim"};
  }
}

TCompanies& Companies() {
  static TCompanies companies;
  return companies;
}

bool LoadCompaniesFile(const std::filesystem::path& path) { return Companies().Load(path); }

int SaveCompaniesFile(const std::filesystem::path& path) { return Companies().Save(path); }

}  // namespace tw
