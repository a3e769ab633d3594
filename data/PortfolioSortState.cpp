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
  std::string line = BuiltLine();
  return lineAsRead_ && line == builtWhenRead_ ? *lineAsRead_ : line;
}

std::string TPortfolioSortState::BuiltLine() const {
  const char never = readWithoutZero_ ? 'M' : '\0';
  std::string line;
  for (const char letter : {Letter, PreviousLetter, LastLetter}) line += letter ? letter : never;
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
  return KeepLineAsRead(line);
}

bool TPortfolioSortState::ReadLetterOfFlagLine(std::string_view line) {
  Letter = line.empty() ? 'M' : line[0];
  return KeepLineAsRead(line);
}

bool TPortfolioSortState::KeepLineAsRead(std::string_view line) {
  readWithoutZero_ = line.find('\0') == std::string_view::npos;
  const bool sortAsked = line.size() > 1 && line.back() == 'S';
  if (sortAsked)
    lineAsRead_.reset();
  else
    lineAsRead_ = std::string(line);
  builtWhenRead_ = BuiltLine();
  return sortAsked;
}

}  // namespace tw
