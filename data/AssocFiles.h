#pragma once
// One of a portfolio's two lists of associated files (Portfolio files and
// Bank files): up to 20 entries numbered from 1 in display order.
#include <string>
#include <string_view>
#include <vector>

#include "data/PortfolioSortState.h"

namespace tw {

struct TAssocFile {
  static constexpr int kDescriptionChars = 24;
  static constexpr int kMarkChars = 4;

  std::string FileName;
  std::string Description;  // shown, not saved
  std::string ShortMark;    // not saved
  double Factor = 1.0;
};

// Empty name and description, factor 1.0.
void ClearAssocFile(TAssocFile& file);

class TAssocFiles {
 public:
  static constexpr int kCapacity = 20;

  TAssocFiles();

  // No entries, sort letter 'A'.
  void Clear();

  int Count() const { return Count_; }
  // Entry n, 0..capacity; entry 0 stands in for any number outside it.
  TAssocFile& Rec(int n);
  const TAssocFile& Rec(int n) const;
  // Sets how many records are in use; the records beyond are cleared. The
  // file reader sets the count first and then fills the records.
  void SetCount(int count);

  TPortfolioSortState Sort;

  // Nothing when full; else entries from pos move down and pos is cleared.
  void InsertFile(int pos);
  void DeleteFile(int n);
  void ExchangeFiles(int& pos, int pos2);
  // By file name when the letter is 'A'; pos follows its file (1 when it
  // cannot be found again).
  void SortFiles(int& pos);
  // Whether an entry other than oldName is called newName, without regard
  // to case.
  bool NameUsedElsewhere(std::string_view newName, std::string_view oldName) const;

 private:
  std::vector<TAssocFile> Records_;
  int Count_ = 0;
};

}  // namespace tw
