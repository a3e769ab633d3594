/*
 * Turns text lines and the names index into sorted list rows, finds data files in a folder and
 * sorts names under letters. Portfolio lines are split at their tabs and sorted here, while the
 * all-names rows are copied in the order the index was sorted. That copy is kept and handed out as
 * pointers, which hold only until the next rebuild. File lookups try the exact spelling before the
 * wider search.
 */
#include "chartwin/ChartNameRows.h"

#include <algorithm>

#include "base/DiscNames.h"
#include "base/TextCompare.h"
#include "data/Portfolio.h"
#include "data/PortfolioFileNames.h"
#include "data/PriceDataList.h"

namespace tw {

namespace {

// "Acme\tACM\tuk" gives First "Acme", Second "ACM" and File "uk". Missing tabs leave the later
// fields empty, and a line without tabs goes whole into First.
TChartNameRow RowOfLine(const std::string& line) {
  TChartNameRow row;
  const std::size_t tab1 = line.find('\t');
  const std::size_t tab2 = tab1 == std::string::npos ? tab1 : line.find('\t', tab1 + 1);
  row.First = line.substr(0, tab1);
  if (tab1 != std::string::npos) row.Second = line.substr(tab1 + 1, tab2 - tab1 - 1);
  if (tab2 != std::string::npos) row.File = line.substr(tab2 + 1);
  return row;
}

}  // namespace

bool RowBefore(const TChartNameRow& a, const TChartNameRow& b) {
  if (int c = CompareText(a.First, b.First)) return c < 0;
  if (int c = CompareText(a.Second, b.Second)) return c < 0;
  return CompareText(a.File, b.File) < 0;
}

std::vector<TChartNameRow> SortedRows(const std::vector<std::string>& lines) {
  std::vector<TChartNameRow> rows;
  rows.reserve(lines.size());
  for (const std::string& line : lines) rows.push_back(RowOfLine(line));
  // The sort is stable, so rows that compare equal keep the order of their lines.
  std::stable_sort(rows.begin(), rows.end(), RowBefore);
  return rows;
}

std::filesystem::path ExistingKindFile(const std::string& folder, const std::string& name,
                                       std::string_view extension) {
  // A name that is not a plain base name is refused, so a lookup cannot leave the folder.
  if (name.empty() || !IsPlainBaseName(name)) return {};
  const std::filesystem::path exact =
      std::filesystem::path(folder) / (DiscNameOf(name) + "." + std::string(extension));
  std::error_code error;
  if (std::filesystem::is_regular_file(exact, error)) return exact;
  const std::filesystem::path named = NamedFileInFolder(folder, name, extension);
  return !named.empty() && std::filesystem::is_regular_file(named, error) ? named
                                                                          : std::filesystem::path();
}

std::filesystem::path KindFileInFolder(const std::string& folder, const std::string& name,
                                       std::string_view extension) {
  const std::filesystem::path existing = ExistingKindFile(folder, name, extension);
  // When no such file exists, the result is still what NamedFileInFolder gives, so a caller must
  // not take a path from here as proof of a file.
  return existing.empty() ? NamedFileInFolder(folder, name, extension) : existing;
}

int LetterOf(const std::string& text) {
  if (text.empty()) return kLetterAll;
  const char c = text[0];
  if (c >= 'A' && c <= 'Z') return c - 'A' + 1;
  if (c >= 'a' && c <= 'z') return c - 'a' + 1;
  return kLetterDigits;
}

bool PassesLetter(const std::string& first, int letter) {
  if (letter == kLetterAll) return true;
  // LetterOf gives "All" for an empty text, which no single letter would match, so a row with an
  // empty first column is put under "0-9".
  const int own = first.empty() ? kLetterDigits : LetterOf(first);
  return own == letter;
}

std::vector<TChartNameRow> PortfolioFileRows(const std::string& path, bool nameFirst,
                                             bool allSecurities) {
  // The modes run from 1 to 4: all securities give 1 by name and 2 by code, held ones 3 and 4.
  const int mode = (allSecurities ? 1 : 3) + (nameFirst ? 0 : 1);
  return SortedRows(TPortfolio::ListNamesOfFile(path, mode));
}

const std::vector<const TChartNameRow*>& TAllCompaniesRows::Rows(bool nameFirst,
                                                                 const std::string& folder) {
  TPriceDataList& index = NamesIndex();
  // The folder does not select rows; it only marks the copy as stale when it changes. A change to
  // the index that leaves its count the same needs Invalidate.
  if (ready_ && nameFirst == nameFirst_ && folder == folder_ && index.Count() == count_)
    return sorted_;
  nameFirst ? index.SortByName() : index.SortByCode();
  rows_.clear();
  rows_.reserve(static_cast<std::size_t>(index.Count()));
  for (int i = 0; i < index.Count(); ++i) {
    const TPriceDataRec& entry = index.EntryAt(i);
    if (entry.Name.empty()) continue;
    rows_.push_back({nameFirst ? entry.Name : entry.Code, nameFirst ? entry.Code : entry.Name,
                     entry.File, entry.Kind});
  }
  sorted_.clear();
  sorted_.reserve(rows_.size());
  // Pointers are taken only after rows_ is complete, since a growing vector could move its rows.
  for (const TChartNameRow& row : rows_) sorted_.push_back(&row);
  ready_ = true;
  nameFirst_ = nameFirst;
  folder_ = folder;
  count_ = index.Count();
  return sorted_;
}

}  // namespace tw
