#include "data/PortfolioSortState.h"

namespace tw {

void TPortfolioSortState::BeginSort(bool tieByDateOrName) {
  if (Letter != LastLetter) {
    PreviousLetter = LastLetter;
    LastLetter = Letter;
    if (tieByDateOrName) PreviousLetter = Letter == 'A' ? 'D' : 'A';
  }
  Descending = false;
  PreviousDescending = false;
  ResortNeeded = false;
}

std::string TPortfolioSortState::FlagLine() const {
  std::string line;
  line += Letter;
  line += PreviousLetter;
  line += LastLetter;
  line += Descending ? 'Y' : 'N';
  line += PreviousDescending ? 'Y' : 'N';
  return line;
}

bool TPortfolioSortState::ReadFlagLine(std::string_view line) {
  Letter = line.empty() ? 'M' : line[0];
  if (line.size() > 1) PreviousLetter = line[1];
  if (line.size() > 2) LastLetter = line[2];
  Descending = false;
  PreviousDescending = false;
  return line.size() > 1 && line.back() == 'S';
}

}  // namespace tw
