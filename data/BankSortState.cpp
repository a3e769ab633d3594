#include "data/BankSortState.h"

namespace tw {

namespace {

bool SortsSomething(char letter) { return letter == 'A' || letter == 'D' || letter == 'R'; }

}  // namespace

void TBankSortState::BeginSort() {
  SortPending = false;
  if (LastSortLetter != SortLetter) {
    PrevSortLetter = LastSortLetter;
    LastSortLetter = SortLetter;
    if (!SortsSomething(PrevSortLetter)) PrevSortLetter = SortLetter == 'A' ? 'D' : 'A';
  }
  Reversed = false;
  PrevReversed = false;
}

std::string TBankSortState::FlagLine() const {
  std::string line;
  line += SortLetter;
  line += PrevSortLetter;
  line += LastSortLetter;
  line += Reversed ? 'Y' : 'N';
  line += PrevReversed ? 'Y' : 'N';
  return line;
}

bool TBankSortState::ReadFlagLine(std::string_view line) {
  const bool resort = line.size() >= 2 && line.back() == 'S';
  if (resort) line.remove_suffix(1);
  SortLetter = line.empty() ? 'M' : line[0];
  if (line.size() > 1) PrevSortLetter = line[1];
  if (line.size() > 2) LastSortLetter = line[2];
  Reversed = false;
  PrevReversed = false;
  return resort;
}

}  // namespace tw
