/*
 * Keeps two lists, the full one as it was read and the shown one, which is rebuilt from it when a
 * filter, the kept state or the full list changes. ApplyFilter does this: it clears the shown
 * list, lets entries through by Keeps or KeepDuplicates and repeats the remembered sort. A header
 * click sorts the shown list in place and stores its column and direction for that repeat. Row
 * numbers given by a caller are places in the shown list, so they are out of date after each
 * rebuild or sort.
 */
#include "companies/NameCheckPage.h"

#include "base/NumberFormat.h"
#include "base/TextCompare.h"
#include "companies/ListPosition.h"
#include "settings/MasterFiles.h"
#include "settings/OptDownload.h"

namespace tw {

namespace {

bool SourceCurrent() {
  // Sources are counted from 1, so 0 or a number above Count means that none is current.
  return MasterFiles.CurrentSource >= 1 && MasterFiles.CurrentSource <= MasterFiles.Count;
}

bool SameEntry(const TAllDataRec& a, const TAllDataRec& b) {
  return a.File == b.File && a.Name == b.Name && a.Codes[0] == b.Codes[0];
}

// The place of the entry in the list; -1 when it is not there.
int PlaceOf(const TAllData& list, const TAllDataRec& entry) {
  for (int i = 0; i < list.Count(); ++i)
    if (SameEntry(list.EntryAt(i), entry)) return i;
  return -1;
}

}  // namespace

int FilterOfCheck(TNameCheckKind kind, int check) {
  // Check numbers start at 1 and the arrays at 0: check 4 gives ncfNotInList for Companies but
  // ncfNoPrice for Portfolio.
  static constexpr std::array<int, 5> companies = {ncfNoCode, ncfDuplicateNames, ncfDuplicateCodes,
                                                   ncfNotInList, ncfNoPrice};
  static constexpr std::array<int, 4> portfolio = {ncfNoCode, ncfNoCompaniesFile, ncfNotInList,
                                                   ncfNoPrice};
  if (kind == TNameCheckKind::Companies)
    return check >= 1 && check <= 5 ? companies[check - 1] : -1;
  return check >= 1 && check <= 4 ? portfolio[check - 1] : -1;
}

void TNameCheckPage::SetFullList(const TAllData& list) {
  full_.Assign(list);
  loaded_ = true;
  ApplyFilter();
}

void TNameCheckPage::SetState(const TNameCheckState& state) {
  state_ = state;
  // Before the first list arrives only the state is stored; SetFullList applies it then.
  if (loaded_) ApplyFilter();
}

void TNameCheckPage::ToggleFilter(int filter) {
  // One field holds the filter, so choosing another replaces it and choosing the same one again
  // goes back to -1, all entries.
  state_.Filter = state_.Filter == filter ? -1 : filter;
  ApplyFilter();
}

void TNameCheckPage::ToggleCurrent() {
  state_.Current = !state_.Current;
  ApplyFilter();
}

const TAllDataRec& TNameCheckPage::Entry(int i) {
  // Static, so that the reference returned for a bad row stays valid after the call.
  static const TAllDataRec none;
  return i >= 0 && i < shown_.Count() ? shown_.EntryAt(i) : none;
}

bool TNameCheckPage::Keeps(const TAllDataRec& entry) const {
  // Values[1] is a holding only on the Portfolio page; on the Companies page it is a date serial,
  // which "Current" must not test.
  if (state_.Current && !IsCompanies() && entry.Values[1] == 0) return false;
  switch (state_.Filter) {
    case ncfNoCode:
      return entry.Codes[0].empty();
    case ncfNoCompaniesFile:
      return entry.Codes[1].empty();
    case ncfNotInList:
      return entry.Values[2] == 0;
    case ncfNoPrice:
      return entry.Values[0] == 0;
    // No filter ends here, and so do the two duplicate filters: one entry alone cannot show that
    // it is a duplicate, so KeepDuplicates decides that.
    default:
      return true;
  }
}

// Names and codes are one name or code to the index and the look-ups
// whatever their letter case, so they count as duplicates here too; empty
// codes all count as one.
void TNameCheckPage::KeepDuplicates(bool byName) {
  TAllData sorted;
  // Sorts a copy, so that the full list keeps the order in which the files were read.
  sorted.Assign(full_);
  if (byName) {
    sorted.SortByName();
  } else {
    sorted.SortByCodeColumn(1);
  }
  auto key = [&](int i) { return byName ? sorted.NameAt(i) : sorted.CodeAt(i); };
  for (int i = 0; i < sorted.Count(); ++i) {
    const std::string own = key(i);
    // Once sorted, equal keys stand side by side, so the two neighbours are enough: of A, B, B, C
    // both B entries are kept, the first for the key after it and the second for the key before
    // it.
    const bool duplicate = (i > 0 && SameText(key(i - 1), own)) ||
                           (i + 1 < sorted.Count() && SameText(key(i + 1), own));
    if (duplicate && Keeps(sorted.EntryAt(i))) shown_.AddRecord(sorted.EntryAt(i));
  }
}

void TNameCheckPage::ApplyFilter() {
  shown_.Clear();
  if (state_.Filter == ncfDuplicateNames || state_.Filter == ncfDuplicateCodes) {
    KeepDuplicates(state_.Filter == ncfDuplicateNames);
  } else {
    for (int i = 0; i < full_.Count(); ++i)
      if (Keeps(full_.EntryAt(i))) shown_.AddRecord(full_.EntryAt(i));
  }
  // The rebuilt list is in the order of its source, so the remembered sort has to be done again
  // each time.
  if (state_.SortColumn >= 0) SortShown(state_.SortColumn, state_.SortDescending);
}

namespace {

// The value column (1..5) a grid column sorts by; 0 for a text column.
int ValueColumnOf(bool companies, int column) {
  // Value columns count from 1 while Values counts from 0: the price in grid column 3 is value
  // column 1, Values[0]. The Companies date in column 4 sorts by its day serial in Values[1], not
  // by its text.
  if (column == 3) return 1;
  if (column == 5) return 3;
  if (column == 4 && companies) return 2;
  return 0;
}

}  // namespace

void TNameCheckPage::SortShown(int column, bool descending) {
  if (shown_.Count() < 2) return;
  if (const int value = ValueColumnOf(IsCompanies(), column)) {
    shown_.SortByValueColumn(value);
    // A value sort may come out in either direction, as repeated sorts by one column alternate. If
    // the first did not give the wanted direction, a second turns it round.
    if (shown_.IsSortedDescending(value) != descending) shown_.SortByValueColumn(value);
    return;
  }
  switch (column) {
    case 0:
      shown_.SortByFile();
      break;
    case 1:
      shown_.SortByName();
      break;
    case 2:
      shown_.SortByCodeColumn(1);
      break;
    case 4:
      // Reached on the Portfolio page only, where column 4 is the Companies file in Codes[1]; on
      // the Companies page column 4 is a value column and was dealt with above.
      shown_.SortByCodeColumn(2);
      break;
    default:
      break;
  }
}

int TNameCheckPage::SortByColumn(int column, int highlighted) {
  if (column < 0 || column >= kColumns || shown_.Count() < 2) return highlighted;
  const bool hasHighlight = highlighted >= 0 && highlighted < shown_.Count();
  // A copy, because the sort moves the entries and a reference would then show another one;
  // PlaceOf looks for this copy afterwards.
  const TAllDataRec kept = hasHighlight ? Entry(highlighted) : TAllDataRec{};
  const int value = ValueColumnOf(IsCompanies(), column);
  bool descending = false;
  if (value > 0) {
    // Sorts directly rather than through SortShown, which would force a given direction; here the
    // click takes the alternating one, and the result is read back to be remembered.
    shown_.SortByValueColumn(value);
    descending = shown_.IsSortedDescending(value);
  } else {
    SortShown(column, false);
  }
  state_.SortColumn = column;
  state_.SortDescending = descending;
  // Entries alike in file, name and code cannot be told apart here; the first of them gets the
  // highlight.
  return hasHighlight ? PlaceOf(shown_, kept) : highlighted;
}

std::string TNameCheckPage::ColumnTitle(int column) const {
  switch (column) {
    case 0:
      return IsCompanies() ? "Comp file" : "Port file";
    case 1:
      return "Name";
    case 2:
      return "Code";
    case 3:
      return "Price";
    case 4:
      return IsCompanies() ? "Last date" : "Comp file";
    case 5:
      return "List";
    default:
      return {};
  }
}

std::string TNameCheckPage::CellText(int i, int column) {
  if (i < 0 || i >= shown_.Count()) return {};
  const TAllDataRec& entry = Entry(i);
  switch (column) {
    case 0:
      return entry.File;
    case 1:
      return entry.Name;
    case 2:
      return entry.Codes[0].empty() ? "-" : entry.Codes[0];
    case 3:
      return TrimTrailingZeros(FormatReal(0, 3, entry.Values[0]));
    case 4:
      if (IsCompanies()) return entry.Date;
      return entry.Codes[1].empty() ? "-" : entry.Codes[1];
    case 5:
      return entry.Values[2] != 0 ? "Yes" : "-";
    default:
      return {};
  }
}

std::string TNameCheckPage::Caption() const {
  // The filter's number is the index, so the words must stand in the order of TNameCheckFilter. A
  // filter added without words would leave a null pointer here.
  static constexpr std::array<const char*, ncfFilterCount> words = {
      "No code name entered",  "Duplicate names in files", "Duplicate codes in files",
      "Not in Companies file", "Not in Download list",     "No price entered"};
  const std::string caption = "Name Check: ";
  if (state_.Filter < 0 || state_.Filter >= ncfFilterCount) return caption;
  return caption + words[state_.Filter];
}

std::string TNameCheckPage::Title() const {
  return IsCompanies() ? "Companies Files:" : "Portfolio Files:";
}

std::string TNameCheckPage::ReportFilterText() const {
  static constexpr std::array<const char*, ncfFilterCount> words = {
      "No codes only",          "Duplicate names only",      "Duplicate codes only",
      "No Companies file only", "Not in Download file only", "No prices only"};
  if (state_.Filter < 0 || state_.Filter >= ncfFilterCount) return "None";
  return words[state_.Filter];
}

std::string TNameCheckPage::PositionText(int highlighted) const {
  return ListPositionText(highlighted, ShownCount());
}

std::string TNameCheckPage::PositionHint(int highlighted) const {
  return ListPositionHint(highlighted, ShownCount());
}

std::string TNameCheckPage::DownloadMethodText() {
  return "  Download method: " +
         (SourceCurrent() ? MasterFiles.Sources[MasterFiles.CurrentSource].Name : "-");
}

std::string TNameCheckPage::UpdateByText() {
  if (!SourceCurrent()) return "  Update by: -";
  return std::string("  Update by: ") + (MiscDown.UpdateByCode ? "Code" : "Name");
}

std::string TNameCheckPage::ButtonHint(const std::string& button) const {
  // The Companies page says "names" whatever the update setting; the Portfolio page says "codes"
  // while prices go by code.
  const std::string what = IsCompanies() || !MiscDown.UpdateByCode ? "names" : "codes";
  if (button == "Code") return "Show all codes / only blank codes";
  if (button == "Name") return "Show all names / only duplicate names";
  if (button == "Code2") return "Show all codes / only duplicate codes";
  if (button == "Comp") return "Show all " + what + " / only those not in a Companies file";
  if (button == "Down") return "Show all " + what + " / only those not in the Download list";
  if (button == "Price") return "Show all prices / only zero prices";
  if (button == "Current")
    return "Include/exclude securities in P'folios with a shareholding of zero";
  if (button == "Sort") return "Sort entries [click here, then column heading]";
  if (button == "Report") return "Display these entries as a report (for printing)";
  if (button == "Open")
    return IsCompanies() ? "Close Name Check; Open highlighted Companies file"
                         : "Close Name Check; Open highlighted Portfolio file";
  if (button == "Delete") return "Delete company not in download list from Companies file";
  return {};
}

bool TNameCheckPage::DeleteShown() const {
  return IsCompanies() && SourceCurrent() && MiscDown.UpdateByCode;
}

bool TNameCheckPage::DeleteEnabled(int highlighted) {
  if (!DeleteShown() || highlighted < 0 || highlighted >= ShownCount()) return false;
  // Uses the mark set when the files were read; the download list is not asked again.
  return Entry(highlighted).Values[2] == 0;
}

void TNameCheckPage::RemoveEntry(const TAllDataRec& entry) {
  // The caller may pass a reference into one of the lists that are replaced below, so the entry is
  // copied first.
  const TAllDataRec gone = entry;
  TAllData kept;
  for (int i = 0; i < full_.Count(); ++i)
    if (!SameEntry(full_.EntryAt(i), gone)) kept.AddRecord(full_.EntryAt(i));
  full_.Assign(kept);
  // Filtering anew can drop more than the removed entry: when one of two duplicates goes, the
  // other is no longer a duplicate and leaves the shown list as well.
  ApplyFilter();
}

}  // namespace tw
