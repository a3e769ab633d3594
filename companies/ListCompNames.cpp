/*
 * Holds its own sortable copy of the names index and gives out the table's texts cell by cell.
 * Start must fill the copy first; it also gives each record a day key, on which the date column is
 * sorted. Reading an entry moves the list's current position, so even the cell texts come from
 * methods that are not const. Row numbers change with each sort, and SortByColumn returns the
 * highlighted entry's new one.
 */
#include "companies/ListCompNames.h"

#include <cstdio>

#include "base/CurrentFile.h"
#include "base/DateSerial.h"
#include "base/FileKinds.h"
#include "base/Globals.h"
#include "base/NumberFormat.h"
#include "companies/ListPosition.h"
#include "settings/MasterFiles.h"

namespace tw {

namespace {

const TMasterFile* CurrentSource() {
  // Sources are numbered from 1; a number outside the defined ones gives null, which the texts
  // below show as "-".
  if (MasterFiles.CurrentSource < 1 || MasterFiles.CurrentSource > MasterFiles.Count)
    return nullptr;
  return &MasterFiles.Sources[MasterFiles.CurrentSource];
}

// A text that orders as the date's day does; empty (first) without a date.
std::string DayKey(const std::string& dateText) {
  if (dateText.empty() || dateText == "-") return {};
  const double serial = DateTextToSerial(dateText);
  // Written this way round, the test also turns away a value that is not a number.
  if (!(serial > 0)) return {};
  char key[16];
  // Leading zeros make text order agree with number order: "0000009999" comes before "0000010000",
  // whereas "9999" would come after "10000".
  std::snprintf(key, sizeof key, "%010.0f", serial);
  return key;
}

}  // namespace

int TListCompNames::Start(const TPriceDataList& index) {
  TPriceDataList copy;
  // The index is const and stepping through entries moves a list's position, so the stepping is
  // done on a copy.
  copy.Assign(index);
  list_.Clear();
  for (int i = 0; i < copy.Count(); ++i) {
    copy.FileAt(i);
    TPriceDataRec record = copy.CurrentRecord();
    record.SecondText = DayKey(record.Date);
    list_.AddRecord(record);
  }
  if (list_.Count() == 0) return -1;
  const TCurrentFile& loaded = Current(fkCompanies);
  // The row to highlight is the current security in the loaded file, else the first row; an empty
  // list has already given -1.
  const int found =
      loaded.Loaded ? list_.IndexOfFileAndName(loaded.Name, CurrentSecurity.Name) : -1;
  return found >= 0 ? found : 0;
}

std::string TListCompNames::ColumnTitle(int column) const {
  static const char* titles[kColumns] = {"Companies file", "Date", "Name", "Code", "Price"};
  return column >= 0 && column < kColumns ? titles[column] : "";
}

const TPriceDataRec& TListCompNames::Entry(int i) {
  list_.FileAt(i);
  return list_.CurrentRecord();
}

std::string TListCompNames::CellText(int i, int column) {
  if (i < 0 || i >= Count()) return {};
  const TPriceDataRec& entry = Entry(i);
  switch (column) {
    case 0:
      return entry.File;
    case 1:
      return entry.Date;
    case 2:
      return entry.Name;
    case 3:
      return entry.Code.empty() ? "-" : entry.Code;
    case 4:
      return TrimTrailingZeros(FormatReal(0, 3, entry.Price));
    default:
      return {};
  }
}

int TListCompNames::SortByColumn(int column, int highlighted) {
  if (!IsSortable(column) || Count() < 2) return highlighted;
  const bool hasHighlight = highlighted >= 0 && highlighted < Count();
  // Copied, not referenced, because the sort and the later Entry calls move the current record.
  const TPriceDataRec kept = hasHighlight ? Entry(highlighted) : TPriceDataRec{};
  switch (column) {
    case 0:
      list_.SortByFile();
      break;
    case 1:
      list_.SortBySecondText();
      break;
    case 2:
      list_.SortByName();
      break;
    default:
      list_.SortByCode();
      break;
  }
  if (!hasHighlight) return highlighted;
  for (int i = 0; i < Count(); ++i) {
    const TPriceDataRec& entry = Entry(i);
    // File, name and code together identify the entry; if several agree in all three, the first is
    // highlighted.
    if (entry.File == kept.File && entry.Name == kept.Name && entry.Code == kept.Code) return i;
  }
  return highlighted;
}

std::string TListCompNames::LatestDateText(const std::string& latestIndexDate) {
  return "  Latest date found:  " + latestIndexDate + " ";
}

std::string TListCompNames::PositionText(int highlighted) const {
  return ListPositionText(highlighted, Count());
}

std::string TListCompNames::PositionHint(int highlighted) const {
  return ListPositionHint(highlighted, Count());
}

std::string TListCompNames::DownloadMethodText() {
  const TMasterFile* source = CurrentSource();
  return "  Download method: " + (source ? source->Name : std::string("-"));
}

std::string TListCompNames::FilePrefixText() {
  const TMasterFile* source = CurrentSource();
  return "  File prefix: " + (source ? source->Prefix : std::string("-"));
}

}  // namespace tw
