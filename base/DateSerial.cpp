#include "base/DateSerial.h"

#include <algorithm>
#include <array>
#include <climits>
#include <cmath>
#include <cstdint>

#include "base/TextCompare.h"

namespace tw {
namespace {

constexpr std::string_view kMonths = "JanFebMarAprMayJunJulAugSepOctNovDec";

// Whole part towards zero as an int; values that cannot be an int (only
// reached from absurd serials) give 0 instead of undefined behaviour.
int TruncInt(double x) {
  const double t = std::trunc(x);
  if (!(t >= INT_MIN && t <= INT_MAX)) return 0;
  return static_cast<int>(t);
}

bool IsDigitPair(std::string_view t) {
  return t.size() == 2 && t[0] >= '0' && t[0] <= '9' && t[1] >= '0' && t[1] <= '9';
}

int DigitPair(std::string_view t) { return (t[0] - '0') * 10 + (t[1] - '0'); }

}  // namespace

std::string_view MonthAbbreviation(int month) {
  if (month < 1 || month > 12) return {};
  return kMonths.substr((month - 1) * 3, 3);
}

namespace {

// Each abbreviation's letters summed this way fall in a slot of their own.
constexpr int MonthSlot(char a, char b, char c) {
  const auto byte = [](char x) { return static_cast<int>(static_cast<unsigned char>(x)); };
  return (4 * byte(a) + byte(b) + byte(c)) & 31;
}

constexpr std::array<int, 32> kMonthOfSlot = [] {
  std::array<int, 32> months{};
  for (int m = 0; m < 12; ++m) {
    const char* name = kMonths.data() + 3 * m;
    months[MonthSlot(name[0], name[1], name[2])] = m + 1;
  }
  return months;
}();
static_assert(std::count(kMonthOfSlot.begin(), kMonthOfSlot.end(), 0) == 32 - 12,
              "two abbreviations share a slot");

}  // namespace

namespace {

// The three letters of each month as one number, lowest byte first; no
// letters make the number of month 0.
constexpr std::uint32_t LettersOf(const char* letters) {
  const auto byte = [](char x) {
    return static_cast<std::uint32_t>(static_cast<unsigned char>(x));
  };
  return byte(letters[0]) | byte(letters[1]) << 8 | byte(letters[2]) << 16;
}

constexpr auto kLettersOfMonth = [] {
  std::array<std::uint32_t, 13> letters{~std::uint32_t{0}};
  for (int m = 1; m <= 12; ++m) letters[m] = LettersOf(kMonths.data() + 3 * (m - 1));
  return letters;
}();

// MonthOfAbbreviation of the three letters at `letters`, without a branch
// on them: dates are read by the thousand when a file loads.
int MonthOfThreeLetters(const char* letters) {
  const int month = kMonthOfSlot[MonthSlot(letters[0], letters[1], letters[2])];
  return LettersOf(letters) == kLettersOfMonth[month] ? month : 0;
}

}  // namespace

int MonthOfAbbreviation(std::string_view letters) {
  return letters.size() == 3 ? MonthOfThreeLetters(letters.data()) : 0;
}

int MonthOfLetters(std::string_view letters) {
  for (int m = 1; m <= 12; ++m) {
    if (SameText(letters, MonthAbbreviation(m))) return m;
  }
  return 0;
}

namespace {

// The day count of day 0 of a month, of a year already moved by the pivot
// (so 0..199 for the two-digit years): the day count of any day of that
// month is its day more. Whole numbers throughout: every product stays far
// below 2^53, so this is exactly the sum of truncated quotients the day
// count is defined by.
constexpr long long JulianOfDayZero(long long pivotedYear, int month) {
  const long long y = pivotedYear + 300;
  const long long m = month;
  const long long e = (m - 14) / 12;
  return -32075LL + (y + 4800 + e) * 1461 / 4 + (m - 2 - 12 * e) * 367 / 12 -
         (y + 4900 + e) / 100 * 3 / 4;
}

long long PivotedYear(int year) { return year < YearPivot ? year + 100LL : year; }

// The day 0 of every month of the two-digit years, worked out once: dates
// are read by the thousand when a file loads.
constexpr auto kDayZero = [] {
  std::array<std::array<long long, 12>, 200> days{};
  for (int y = 0; y < 200; ++y)
    for (int m = 1; m <= 12; ++m) days[y][m - 1] = JulianOfDayZero(y, m);
  return days;
}();

}  // namespace

double DMYToJulian(int day, int month, int year) {
  return static_cast<double>(day + JulianOfDayZero(PivotedYear(year), month));
}

void JulianToDMY(double julian, int& day, int& month, int& year) {
  double l = julian + 68569;
  const double n = std::trunc(4 * l / 146097);
  l = l - std::trunc((146097 * n + 3) / 4);
  const double i = std::trunc(4000 * (l + 1) / 1461001);
  l = l - std::trunc(1461 * i / 4) + 31;
  const double k = std::trunc(80 * l / 2447);
  day = TruncInt(l - std::trunc(2447 * k / 80));
  const double l2 = std::trunc(k / 11);
  month = TruncInt(k + 2 - 12 * l2);
  const double y = std::trunc(100 * (n - 49) + i + l2);
  year = TruncInt(y - std::trunc(y / 100) * 100);
}

double DMYToSerial(int day, int month, int year) {
  return DMYToJulian(day, month, year) - DaySerialOffset;
}

void SerialToDMY(double serial, int& day, int& month, int& year) {
  JulianToDMY(serial + DaySerialOffset, day, month, year);
}

double DateTextToSerial(std::string_view text) {
  if (text.size() != 7) return 0;
  const auto digit = [&](int i) { return static_cast<unsigned char>(text[i]) - 48u; };
  const unsigned d0 = digit(0), d1 = digit(1), y0 = digit(5), y1 = digit(6);
  const int month = MonthOfThreeLetters(text.data() + 2);
  // Every test at once, without a guess per byte: files hold dates by the
  // thousand.
  const bool date = (d0 <= 9) & (d1 <= 9) & (y0 <= 9) & (y1 <= 9) & ((d0 | d1) != 0) & (month != 0);
  if (!date) return 0;
  const long long year = PivotedYear(static_cast<int>(y0 * 10 + y1));
  return static_cast<double>(static_cast<long long>(d0 * 10 + d1) + kDayZero[year][month - 1]) -
         DaySerialOffset;
}

bool IsLaterDate(std::string_view a, std::string_view b) {
  const double later = DateTextToSerial(a), earlier = DateTextToSerial(b);
  return later > 0 && earlier > 0 && later > earlier;
}

std::string SerialToDateText(double serial) {
  if (!(serial > 0) || !std::isfinite(serial)) return {};
  int day, month, year;
  SerialToDMY(std::nearbyint(serial), day, month, year);
  return TwoDigits(day) + std::string(MonthAbbreviation(month)) + TwoDigits(year);
}

bool IsValidDay(int day, int month, int year) {
  if (day < 1 || day > 31) return false;
  if (day <= 28) return true;
  if (month == 2) return day == 29 && year % 4 == 0;
  if (day == 31) return month != 4 && month != 6 && month != 9 && month != 11;
  return true;
}

int FullYear(int year) { return year < YearPivot ? 2000 + year : 1900 + year; }

std::string DateTextFullYear(std::string_view text) {
  if (text.size() != 7 || !IsDigitPair(text.substr(5, 2))) return std::string(text);
  return std::string(text.substr(0, 5)) + std::to_string(FullYear(DigitPair(text.substr(5, 2))));
}

std::string WindowStartDateText() { return "01Jan" + TwoDigits(YearPivot); }

std::string WindowEndDateText() { return "31Dec" + TwoDigits(YearPivot == 0 ? 99 : YearPivot - 1); }

std::string TwoDigits(int value) { return ZeroPad(value, 2); }

std::string ZeroPad(int value, int width) {
  std::string digits = std::to_string(value);
  if (static_cast<int>(digits.size()) < width) digits.insert(0, width - digits.size(), '0');
  return digits;
}

}  // namespace tw
