#pragma once
// The five sort bytes that Bank transactions and Bank categories each keep
// and store as one flag line: the letter asked for, the previous letter
// (the key that breaks ties), the letter last sorted by and two reverse
// flags. Every sort of the program is ascending, so the reverse flags are
// always false; they are kept for the file's sake.
#include <string>
#include <string_view>

namespace tw {

struct TBankSortState {
  char SortLetter = 'M';
  char PrevSortLetter = 0;
  char LastSortLetter = 0;
  bool Reversed = false;
  bool PrevReversed = false;
  // Set by the windows when a sort is due before the next save.
  bool SortPending = false;

  // Bookkeeping at the start of every sort: a new letter makes the last one
  // the tie key; a tie key that sorts nothing becomes the date under 'A'
  // and the description otherwise.
  void BeginSort();

  // Letter, previous letter, last letter, then "Y"/"N" twice. Letters
  // never set are written as zero bytes, as the file has always had them.
  std::string FlagLine() const;
  // Reads a flag line over the present state: an empty line is 'M', a
  // shorter line sets what it holds, reverse flags read false. Returns true
  // when the line asks for a sort after loading: two characters or more
  // ending in "S" (the "S" itself is no field).
  bool ReadFlagLine(std::string_view line);
};

}  // namespace tw
