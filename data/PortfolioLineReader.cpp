#include "data/PortfolioLineReader.h"

#include <limits>

#include "core/Numbers.h"
#include "core/TextHelpers.h"

namespace tw {

void TPortfolioLineReader::ExpectValue() {
  if (!File_.Eof()) return;
  if (!File_.Failed()) EndedEarly_ = true;
  File_.MarkFailed();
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

void TPortfolioLineReader::NoteCutValue(bool failedBefore) {
  if (!failedBefore && File_.Failed() && File_.Eof()) EndedEarly_ = true;
}

long long TPortfolioLineReader::Count() {
  ExpectValue();
  const bool failedBefore = File_.Failed();
  const long long value = File_.ReadInteger();
  NoteCutValue(failedBefore);
  return value;
}

int TPortfolioLineReader::Integer() {
  const long long value = Count();
  if (value < std::numeric_limits<int>::min() || value > std::numeric_limits<int>::max()) {
    File_.MarkFailed();
    return 0;
  }
  return static_cast<int>(value);
}

namespace {

// "0", "0.00", "0.00000000": most amounts of a file are such zeros, and
// they need no conversion.
bool IsPlainZero(std::string_view text) {
  if (text.empty() || text[0] != '0') return false;
  if (text.size() == 1) return true;
  return text[1] == '.' && text.find_first_not_of('0', 2) == std::string_view::npos;
}

}  // namespace

double TPortfolioLineReader::Real(int decimals) {
  ExpectValue();
  const std::string line = File_.ReadLine();
  const std::string_view text = TrimSpaces(line);
  double value = 0;
  if (text.empty() || IsPlainZero(text)) return 0;
  if (!ParseReal(text, value)) {
    const bool failedBefore = File_.Failed();
    File_.MarkFailed();
    NoteCutValue(failedBefore);
    return 0;
  }
  if (!IsFileNumber(value)) {
    File_.MarkFailed(NumberTooLargeReason(value));
    return 0;
  }
  return AsWrittenNearZero(value, decimals);
}

bool TPortfolioLineReader::Bool() {
  ExpectValue();
  return ReadBoolLine(File_);
}

}  // namespace tw
