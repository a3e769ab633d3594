#pragma once
// The sort state that every Portfolio collection keeps beside its order:
// five bytes stored together as one flag line of the Portfolio file, and a
// flag asking for the sort to run again before the next save.
#include <string>
#include <string_view>

namespace tw {

// Sort letters: 'A' by name, 'C' by code, 'D' by date, 'R' by reference,
// 'M' the user's own order (no sorting). A byte 0 is a letter never set.
struct TPortfolioSortState {
  char Letter = 'M';        // the sort asked for
  char PreviousLetter = 0;  // the key that breaks ties (transactions, dividends)
  char LastLetter = 0;      // the sort last done
  bool Descending = false;  // always false: every sort of this program is ascending
  bool PreviousDescending = false;
  bool ResortNeeded = false;

  // Bookkeeping done at the start of every sort. With tieByDateOrName (the
  // transactions and dividends) a newly chosen letter also sets the tie key:
  // the date under 'A', the name under any other letter.
  void BeginSort(bool tieByDateOrName);

  // The five-byte flag line: letter, previous letter, last letter, "N", "N".
  std::string FlagLine() const;
  // Reads a flag line over the present state: an empty line means 'M',
  // bytes missing at the end leave those fields as they are, the descending
  // flags always read false. Returns true when the line asks for a sort
  // after reading (longer than one byte and ending in "S").
  bool ReadFlagLine(std::string_view line);
};

}  // namespace tw
