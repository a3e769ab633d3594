#include "data/PortfolioLineReader.h"

#include <limits>

namespace tw {

void TPortfolioLineReader::ExpectValue() {
  if (File_.Eof()) File_.MarkFailed();
}

std::string TPortfolioLineReader::Line() {
  ExpectValue();
  return File_.ReadLine();
}

std::string TPortfolioLineReader::Text(size_t capacity) {
  std::string line = Line();
  if (line.size() > capacity) line.resize(capacity);
  return line;
}

char TPortfolioLineReader::Char() {
  const std::string line = Line();
  return line.empty() ? '\0' : line[0];
}

long long TPortfolioLineReader::Count() {
  ExpectValue();
  return File_.ReadInteger();
}

int TPortfolioLineReader::Integer() {
  const long long value = Count();
  if (value < std::numeric_limits<int>::min() || value > std::numeric_limits<int>::max()) {
    File_.MarkFailed();
    return 0;
  }
  return static_cast<int>(value);
}

double TPortfolioLineReader::Real() {
  ExpectValue();
  return File_.ReadReal();
}

bool TPortfolioLineReader::Bool() {
  ExpectValue();
  return ReadBoolLine(File_);
}

}  // namespace tw
