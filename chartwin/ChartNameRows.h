#pragma once
// The rows of the chart-name dialog's list and how they are made: from a
// Portfolio file, from a Companies file, or from the index of all names in
// all Companies files, which is sorted and copied once and then only
// filtered by its letter, since it may hold a hundred thousand names.
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace tw {

struct TChartNameRow {
  // Name and code, or code and name when the code column comes first.
  std::string First;
  std::string Second;
  std::string File;  // Companies file without extension; empty: not known
  int Kind = 0;      // the names index's period kind (All Companies only)
};

// The letter bar: every row, one initial letter, or "0-9" for rows whose
// first character is no letter A to Z.
constexpr int kLetterAll = 0;  // 1..26 stand for 'A'..'Z'
constexpr int kLetterDigits = 27;

// The file a data file names in a folder (see NamedFileInFolder): the
// name as spelt when that file exists, which spares a scan of a folder of
// many files on every step, else found without regard to case.
std::filesystem::path KindFileInFolder(const std::string& folder, const std::string& name,
                                       std::string_view extension);
// The same when that file exists; else empty.
std::filesystem::path ExistingKindFile(const std::string& folder, const std::string& name,
                                       std::string_view extension);

// The letter item of a text's first character: A..Z (either case) give
// 1..26, anything else "0-9"; an empty text gives All.
int LetterOf(const std::string& text);
bool PassesLetter(const std::string& first, int letter);

// The list's order: by the whole row without regard to case.
bool RowBefore(const TChartNameRow& a, const TChartNameRow& b);
// Rows from tab-separated lines (first, second, file), sorted.
std::vector<TChartNameRow> SortedRows(const std::vector<std::string>& lines);
// A Portfolio file's rows: every security, or only those held.
std::vector<TChartNameRow> PortfolioFileRows(const std::string& path, bool nameFirst,
                                             bool allSecurities);

// The All Companies rows: every entry of the names index with a name, the
// index sorted by name or by code for them. Built on first use and again
// only when the order, the Companies folder or the number of entries
// changed, or after Invalidate.
class TAllCompaniesRows {
 public:
  const std::vector<const TChartNameRow*>& Rows(bool nameFirst, const std::string& folder);
  void Invalidate() { ready_ = false; }
  bool Ready() const { return ready_; }

 private:
  std::vector<TChartNameRow> rows_;
  std::vector<const TChartNameRow*> sorted_;
  bool ready_ = false;
  bool nameFirst_ = true;
  std::string folder_;
  int count_ = -1;
};

}  // namespace tw
