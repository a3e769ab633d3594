#include "data/PortfolioLineReader.h"

#include <algorithm>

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
  if (!File_.Failed() && Eof()) EndedEarly_ = true;
  File_.MarkFailed();
}

int TPortfolioLineReader::OutOfIntRange() {
  File_.MarkFailed();
  return 0;
}

void TPortfolioLineReader::Assign(std::string& into, std::string_view text, bool lineFeed) {
  into.assign(text);
  // A bare LF is the only line-end byte a line can hold.
  if (lineFeed) std::replace(into.begin(), into.end(), '\n', ' ');
}

double TPortfolioLineReader::LongReal(int decimals) {
  if (decimals >= 0 && decimals <= kMostPlaces && Written(kZeros[decimals])) return 0;
  double value = 0;
  if (WrittenDecimal(decimals, value)) return value;
  return RealOf(ValueLine(), decimals);
}

long long TPortfolioLineReader::CountOf(std::string_view line) {
  const std::string_view text = NumberText(line);
  long long value = 0;
  if (!text.empty() && !ParseInteger(text, value)) MarkNumberUnread();
  return value;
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
