#include "controls/DataGridDate.h"

#include <algorithm>
#include <cctype>

#include "core/DateParse.h"
#include "core/DateSerial.h"
#include "core/Numbers.h"
#include "core/TextHelpers.h"

namespace tw {
namespace {

bool IsSeparator(char c) { return DateSeparators.find(c) != std::string_view::npos; }

std::string Upper(std::string_view text) {
  std::string upper(text);
  for (char& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return upper;
}

// 1..12 for upper-case letters that begin a month name; 0 otherwise.
int MonthOfLetters(std::string_view letters) {
  for (int month = 1; month <= 12; ++month) {
    if (Upper(MonthAbbreviation(month)) == letters) return month;
  }
  return 0;
}

// The month between two separators: a number 1..12 or a name cut to three
// letters.
int MonthOfPart(std::string_view part) {
  const std::string cut = Upper(part.substr(0, 3));
  int number = 0;
  if (ParseInteger(cut, number)) return (number >= 1 && number <= 12) ? number : 0;
  return MonthOfLetters(cut);
}

int NumberOr(std::string_view text, int fallback) {
  int value = 0;
  return ParseInteger(text, value) ? value : fallback;
}

}  // namespace

std::string ParseGridDate(std::string_view typed) {
  std::string_view text = TrimSpaces(typed).substr(0, 12);
  if (!text.empty() && text.back() == '.') text.remove_suffix(1);
  if (text.size() > 9) return {};

  std::size_t a = std::find_if(text.begin(), text.end(), IsSeparator) - text.begin();
  std::size_t b = a < text.size()
                      ? std::find_if(text.begin() + a + 1, text.end(), IsSeparator) - text.begin()
                      : text.size();
  int month = 0;
  if (b < text.size()) {
    month = MonthOfPart(text.substr(a + 1, b - a - 1));
  } else {
    for (std::size_t i = 0; i + 3 <= text.size() && month == 0; ++i) {
      month = MonthOfLetters(Upper(text.substr(i, 3)));
      a = i;
      b = i + 2;
    }
  }
  if (month == 0 || b + 1 >= text.size()) return {};
  const int day = NumberOr(text.substr(0, a), 0);
  const int year = NumberOr(text.substr(b + 1), -1);
  if (day < 1 || day > 31 || year < 0 || year > 99 || !IsValidDay(day, month, year)) return {};
  return TwoDigits(day) + std::string(MonthAbbreviation(month)) + TwoDigits(year);
}

}  // namespace tw
