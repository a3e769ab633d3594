/*
 * Reads a typed date into one fixed form and turns that form into a sortable number. ReadTypedDate
 * first locates the month, takes the day from what precedes it and the year from what follows, and
 * refuses the whole text when a part fails. DateOrdinal expects the seven-character result and
 * places its two-digit year in the century window.
 */
#include "controls/DateEditText.h"

#include <algorithm>

#include "base/DateParse.h"
#include "base/DateSerial.h"
#include "base/Numbers.h"

namespace tw {
namespace {

bool IsSeparator(char c) { return DateSeparators.find(c) != std::string_view::npos; }

int MonthOfPart(std::string_view part) {
  int number = 0;
  // A number outside 1 to 12 gives 0, which the caller treats as no month.
  if (ParseInteger(part, number)) return (number >= 1 && number <= 12) ? number : 0;
  return MonthOfLetters(part);
}

int NumberOr(std::string_view text, int fallback) {
  int value = 0;
  return ParseInteger(text, value) ? value : fallback;
}

}  // namespace

std::string ReadTypedDate(std::string_view typed, const TTypedDateRules& rules) {
  std::string_view text = typed.substr(0, rules.KeepFirst);
  if (!text.empty() && text.back() == '.') text.remove_suffix(1);
  if (text.size() > rules.MaxLength) return {};

  // a and b enclose the month: two separators, or the abbreviation itself.
  std::size_t a = std::find_if(text.begin(), text.end(), IsSeparator) - text.begin();
  std::size_t b = a < text.size()
                      ? std::find_if(text.begin() + a + 1, text.end(), IsSeparator) - text.begin()
                      : text.size();
  int month = 0;
  if (b < text.size()) {
    month = MonthOfPart(text.substr(a + 1, std::min(b - a - 1, rules.MonthPartCut)));
  } else {
    for (std::size_t i = 0; i + 3 <= text.size() && month == 0; ++i) {
      // Tries each group of three characters. In "5apr13" the match at index 1 sets a to 1 and b
      // to 3, so the day is "5" and the year "13", just as with separators.
      month = MonthOfLetters(text.substr(i, 3));
      a = i;
      b = i + 2;
    }
  }
  if (month == 0 || b + 1 >= text.size()) return {};
  const int day = NumberOr(text.substr(0, a), 0);
  // The fallback is -1 because 0 is a valid year (00); for the day, 0 is already out of range.
  int year = NumberOr(text.substr(b + 1), -1);
  if (year >= 0 && rules.YearModulo100) year %= 100;
  if (day < 1 || day > 31 || year < 0 || year > 99 || !IsValidDay(day, month, year)) return {};
  return TwoDigits(day) + std::string(MonthAbbreviation(month)) + TwoDigits(year);
}

int DateOrdinal(std::string_view dateText, int baseYear) {
  if (dateText.size() != 7) return 0;
  int day = 0, year = 0;
  const int month = MonthOfAbbreviation(dateText.substr(2, 3));
  if (month == 0 || !ParseInteger(dateText.substr(0, 2), day) ||
      !ParseInteger(dateText.substr(5, 2), year))
    return 0;
  // Years below the window's start belong to the next century: from 1950, 13 counts as 113 and
  // sorts after 50.
  if (year < baseYear % 100) year += 100;
  return (year * 100 + month) * 100 + day + 1;
}

}  // namespace tw
