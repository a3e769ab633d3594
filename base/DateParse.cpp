#include "base/DateParse.h"

#include "base/Bleep.h"
#include "base/DateSerial.h"
#include "base/Numbers.h"

namespace tw {
namespace {

bool InWindow(int fullYear) { return fullYear >= 1950 && fullYear <= 2049; }

// A month written as a number or as an abbreviation.
int MonthOfPart(std::string_view part) {
  int month = 0;
  return ParseInteger(part, month) ? month : MonthOfLetters(part);
}

// The typed year as two digits, or -1 when it cannot be one.
int TwoDigitYear(std::string_view part) {
  int year = 0;
  if (!ParseInteger(part, year)) return -1;
  if (part.size() >= 4) return InWindow(year) ? year % 100 : -1;
  return year % 100;
}

struct DateParts {
  std::string_view day, year;
  int month = 0;
};

// Day, month and year with the month found between two separators, or as
// the first abbreviation in a text without them.
bool SplitDate(std::string_view t, DateParts& parts) {
  const size_t first = t.find_first_of(DateSeparators);
  const size_t second =
      first == std::string_view::npos ? first : t.find_first_of(DateSeparators, first + 1);
  if (second != std::string_view::npos) {
    parts.day = t.substr(0, first);
    parts.month = MonthOfPart(t.substr(first + 1, second - first - 1));
    parts.year = t.substr(second + 1);
    return true;
  }
  if (t.size() < 3) return false;
  for (size_t n = 0; n + 3 <= t.size(); ++n) {
    const int month = MonthOfLetters(t.substr(n, 3));
    if (month != 0) {
      parts.day = t.substr(0, n);
      parts.month = month;
      parts.year = t.substr(n + 3);
      return true;
    }
  }
  return false;
}

// One part of a numeric date; false when it is missing or does not read.
bool ReadPart(std::string_view text, size_t from, size_t length, int limit, int& value) {
  if (from + length > text.size()) return false;
  bool valid = false;
  value = ParseBoundedInt(text.substr(from, length), limit, valid);
  return valid;
}

struct Layout {
  size_t dayAt, monthAt, yearAt, yearLength;
};

}  // namespace

std::string ParseDateText(std::string_view text) {
  std::string_view t = text;
  if (!t.empty() && t.back() == '.') t.remove_suffix(1);
  DateParts parts;
  if (t.size() > 10 || !SplitDate(t, parts)) return {};
  if (parts.month < 1 || parts.month > 12 || parts.year.empty()) return {};
  int day = 0;
  if (!ParseInteger(parts.day, day)) day = 0;
  const int year = TwoDigitYear(parts.year);
  if (day < 1 || day > 31 || year < 0 || year > 99 || !IsValidDay(day, parts.month, year)) {
    return {};
  }
  return TwoDigits(day) + std::string(MonthAbbreviation(parts.month)) + TwoDigits(year);
}

std::string ParseDateTextBeep(std::string_view text) {
  std::string result = ParseDateText(text);
  if (result.empty()) Bleep();
  return result;
}

bool IsDateText(std::string_view text) { return !ParseDateText(text).empty(); }

double ParseNumericDate(int layout, std::string_view text) {
  // Positions counted from 0.
  static constexpr Layout kLayouts[] = {
      {0, 2, 4, 2}, {0, 2, 4, 3}, {0, 2, 4, 4}, {4, 2, 0, 2}, {5, 3, 0, 3}, {6, 4, 0, 4},
  };
  if (layout < 1 || layout > 6) return 0;
  const Layout& l = kLayouts[layout - 1];
  int day = 0, month = 0, year = 0;
  if (!ReadPart(text, l.dayAt, 2, 100, day) || !ReadPart(text, l.monthAt, 2, 100, month) ||
      !ReadPart(text, l.yearAt, l.yearLength, 10000, year)) {
    return 0;
  }
  if (l.yearLength == 4) {
    if (!InWindow(year)) return 0;
    year %= 100;
  }
  if (month < 1 || month > 12 || !IsValidDay(day, month, year)) return 0;
  return DMYToSerial(day, month, year);
}

}  // namespace tw
