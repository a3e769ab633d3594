#include "data/Companies.h"

#include <algorithm>

#include "base/FileKinds.h"
#include "base/Globals.h"
#include "base/MessageBox.h"
#include "base/SafeFile.h"
#include "base/TextCompare.h"
#include "base/TextReader.h"
#include "data/CompaniesLines.h"
#include "data/CompaniesTextFile.h"
#include "data/SelectedList.h"
#include "settings/MasterFiles.h"

namespace tw {

namespace {

constexpr std::string_view kTotalPrefix = "Total:";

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

TDataFileHeader HeaderOfBinaryFile(const TBinaryPriceHeader& binary) {
  TDataFileHeader header;
  header.Tag = FoldCaseText(binary.Tag);
  header.Revision = std::string(1, binary.Revision);
  header.Description = binary.Description;
  header.Locked = binary.Locked;
  header.NextFile = binary.NextFile;
  header.PreviousFile = binary.PreviousFile;
  return header;
}

}  // namespace

TCompanies::TCompanies()
    : WorkImage(std::make_unique<TDatePrices>()), Prices(std::make_unique<TDatePrices>()) {}

void TCompanies::Clear() {
  ClosingPricesOnly = false;
  Prices->Clear();
}

TCompaniesLoadResult TCompanies::Load(const std::filesystem::path& path, TSelectedList& lists,
                                      bool quiet) {
  // The table of the file loaded before is read into next time: a table is
  // large, and one whose memory is in use already costs the reader nothing
  // to fill.
  std::unique_ptr<TDatePrices> table =
      SpareTable_ ? std::move(SpareTable_) : std::make_unique<TDatePrices>();
  TCompaniesLoadResult result;
  if (IsRefusedPath(path)) {
    table->Clear();
    result.Status = TStatus::Of(StatusCode::WrongKind, "this is not a Companies file");
  } else {
    result = LoadFile(path, *table, quiet);
  }
  if (!result.Status.ok()) {
    Clear();
    result.WhatWasRead = std::move(table);
    return result;
  }
  SpareTable_ = std::move(Prices);
  Prices = std::move(table);
  // Version 5 files kept no codes.
  if (!quiet && RunLoadPasses(lists, result.Header.Version == 5)) result.Modified = true;
  return result;
}

void TCompanies::TakeTable(std::unique_ptr<TDatePrices> table) {
  if (table) Prices = std::move(table);
}

TCompaniesLoadResult TCompanies::LoadFile(const std::filesystem::path& path, TDatePrices& table,
                                          bool quiet) {
  TCompaniesLoadResult result;
  std::string bytes;
  FileInfo opened;
  result.Status = ReadWholeFile(path, bytes, &opened);
  if (!result.Status.ok()) return result;
  result.Disc = TDiscStamp::Of(opened);
  // A binary price file is told by its first bytes, so that a text file,
  // the usual kind, is opened and read once.
  if (StartsBinaryPriceFile(bytes)) {
    TCompaniesLoadResult binary = LoadBinaryPriceFile(path, table, quiet);
    binary.Disc = result.Disc;
    return binary;
  }

  TTextReader f(std::move(bytes));
  TCompaniesTextRead read = ReadCompaniesText(f, table);
  result.Status = std::move(read.status);
  result.Header = read.header;
  if (!result.Status.ok()) return result;

  const int version = read.header.Version;
  ResortOnLoad = read.resortOnLoad && !IsPriceIndexFile(path);
  ClosingPricesOnly = version < kCompaniesVersion;
  // A file of an older version, or one whose orders needed mending, counts
  // as modified so that the next save writes it in the current form.
  result.Modified = !read.header.IsCurrentVersion(fkCompanies) || read.orderRepaired;
  if (ReportDropped(read.storedNameCount, read.storedDateCount,
                    CompaniesRowsOfVersion(version) * kSlotsPerRow, quiet))
    result.Modified = true;
  return result;
}

TCompaniesLoadResult TCompanies::LoadBinaryPriceFile(const std::filesystem::path& path,
                                                     TDatePrices& table, bool quiet) {
  TCompaniesLoadResult result;
  result.Status = ReadBinaryPriceFile(path, BinaryHeader, table);
  if (!result.Status.ok()) return result;
  result.Header = HeaderOfBinaryFile(BinaryHeader);
  ResortOnLoad = BinaryHeader.ResortOnLoad;
  ClosingPricesOnly = BinaryHeader.ClosingPricesOnly;
  result.Modified = ReportDropped(BinaryHeader.StoredNameCount, 0, kMaxDates, quiet);
  return result;
}

bool TCompanies::ReportDropped(int storedNames, int storedDates, int dateCapacity, bool quiet) {
  const int names = std::max(0, storedNames - kMaxNames);
  const int dates = std::max(0, storedDates - dateCapacity);
  if (names == 0 && dates == 0) return false;
  if (quiet) return true;
  std::string dropped;
  if (names > 0) dropped = CountText(names, names == 1 ? "name" : "names");
  if (names > 0 && dates > 0) dropped += " and ";
  if (dates > 0) dropped += CountText(dates, dates == 1 ? "date" : "dates");
  TaskMsgDlg("Names or Dates Dropped",
             "This Companies file lists more than a Companies file can hold: " + dropped +
                 " could not be kept." + "\r\r" +
                 "They will be left out of the file when it is saved.",
             true, MsgKind::Warning, mbOK);
  return true;
}

bool TCompanies::RunLoadPasses(TSelectedList& lists, bool codesMissing) {
  bool changed = false;
  if (AddCodesAfterLoad || codesMissing) changed = FillMissingCodes(lists);
  if (UpdateNamesAfterLoad) changed = UpdateNamesFromCodes(lists) || changed;
  if (ResortOnLoad) {
    ResortNames();
    changed = true;
  }
  return changed;
}

void TCompanies::ResortNames() {
  int noPosition = 0;
  Prices->SortNameOrder(1, noPosition);
  Prices->SortNameOrder(2, noPosition);
  ResortOnLoad = false;
}

bool TCompanies::FillMissingCodes(TSelectedList& lists) {
  AddCodesAfterLoad = false;
  if (MasterFiles.CurrentSource <= 0) return false;
  TDownloadList& list = lists.Select(MasterFiles.CurrentSource);
  bool changed = false;
  for (int n = 1; n <= Prices->NameCount; ++n) {
    TDatePricesName& record = Prices->Names[n];
    if (IsTotalEntry(record.Name) || !record.Code.empty()) continue;
    record.Code = list.CodeOfName(record.Name).substr(0, kNameCodeChars);
    changed = changed || !record.Code.empty();
  }
  return changed;
}

bool TCompanies::UpdateNamesFromCodes(TSelectedList& lists) {
  UpdateNamesAfterLoad = false;
  if (MasterFiles.CurrentSource <= 0) return false;
  TDownloadList& list = lists.Select(MasterFiles.CurrentSource);
  bool changed = false;
  for (int n = 1; n <= Prices->NameCount; ++n) {
    TDatePricesName& record = Prices->Names[n];
    if (IsTotalEntry(record.Name) || record.Code.empty()) continue;
    const std::string name = list.NameOfCode(record.Code).substr(0, kNameChars);
    if (name.empty() || name == record.Name) continue;
    record.Name = name;
    changed = true;
  }
  return changed;
}

TFileBytes TCompanies::FileBytes(const TDataFileHeader& header) const {
  return CompaniesTextBytes(header, ResortOnLoad, *Prices);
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

}  // namespace tw
