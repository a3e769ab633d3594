#pragma once
// The sort state that every Portfolio collection keeps beside its order:
// five bytes stored together as one flag line of the Portfolio file, and a
// flag asking for the sort to run again before the next save.
#include <optional>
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

  // The line as it was read while the letters are as that line left them
  // (byte for byte, whatever it held). Otherwise the five-byte line:
  // letter, previous letter, last letter, "N", "N". A letter never set is
  // the byte 0, as files have always had it, except where the line read
  // held no such byte: then it is "M" (no sort), so no line gains a 0.
  std::string FlagLine() const;
  // Reads a flag line over the present state: an empty line means 'M',
  // bytes missing at the end leave those fields as they are, the descending
  // flags always read false. Returns true when the line asks for a sort
  // after reading (longer than one byte and ending in "S").
  bool ReadFlagLine(std::string_view line);
  // The same for the transactions, whose line gives only its letter.
  bool ReadLetterOfFlagLine(std::string_view line);

 private:
  std::string BuiltLine() const;
  // Remembers the line read unless it asks for a sort: a file of this
  // program never ends a flag line with "S", so such a line is written anew.
  bool KeepLineAsRead(std::string_view line);

  std::optional<std::string> lineAsRead_;
  std::string builtWhenRead_;  // BuiltLine() just after the line was read
  bool readWithoutZero_ = false;
};

}  // namespace tw
