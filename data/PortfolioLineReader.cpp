#include "data/PortfolioLineReader.h"

#include <algorithm>
#include <limits>

#include "core/Numbers.h"

namespace tw {

TStatus TPortfolioLineReader::FailureStatus() const {
  if (EndedEarly_) return TStatus::Of(StatusCode::EndsEarly, "the file ends early");
  if (!File_.FailReason().empty()) return TStatus::Of(StatusCode::Damaged, File_.FailReason());
  return TStatus::Of(StatusCode::Damaged, "the file holds a value that does not read");
}

void TPortfolioLineReader::MarkValueMissing() {
  if (!File_.Failed()) EndedEarly_ = true;
  File_.MarkFailed();
}

void TPortfolioLineReader::MarkNumberUnread() {
  if (!File_.Failed() && File_.Eof()) EndedEarly_ = true;
  File_.MarkFailed();
}

void TPortfolioLineReader::Text(std::string& into, size_t capacity) {
  const std::string_view line = ValueLine().substr(0, capacity);
  // A cleared field that stays empty is the common case: no copy at all.
  if (line.empty() && into.empty()) return;
  into.assign(line);
  // A bare LF is the only line-end byte a line can hold.
  std::replace(into.begin(), into.end(), '\n', ' ');
}

std::string TPortfolioLineReader::Line() {
  std::string line;
  Text(line, std::string::npos);
  return line;
}

char TPortfolioLineReader::Char() {
  const std::string_view line = ValueLine();
  if (line.empty()) return '\0';
  return line[0] == '\n' ? ' ' : line[0];
}

long long TPortfolioLineReader::CountOf(std::string_view line) {
  const std::string_view text = NumberText(line);
  long long value = 0;
  if (!text.empty() && !ParseInteger(text, value)) MarkNumberUnread();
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

double TPortfolioLineReader::RealOf(std::string_view line, int decimals) {
  const std::string_view text = NumberText(line);
  double value = 0;
  if (text.empty()) return 0;
  if (!ParseReal(text, value)) {
    MarkNumberUnread();
    return 0;
  }
  if (!IsFileNumber(value)) {
    File_.MarkFailed(NumberTooLargeReason(value));
    return 0;
  }
  return AsWrittenNearZero(value, decimals);
}

}  // namespace tw
