#pragma once
// The two forms of every date in the program. The date text is seven
// characters DDMmmYY ("05Apr13"), what records and files store and the user
// sees; the empty text means no date. The day serial is a real number of
// days since 1 January 1900 (serial 0), used for arithmetic, sorting, charts
// and the packed columns. Two-digit years are read through a century window
// that starts at YearPivot: below it they are 20yy, from it 19yy.
//
// Nothing here reports errors: an invalid date text converts to serial 0 and
// a serial of 0 or less to the empty text.
#include <string>
#include <string_view>

namespace tw {

// The first two-digit year of the 19yy century; the window runs from
// 01Jan50 to 31Dec49. Set once at start-up.
inline int YearPivot = 50;

// The Julian day number of 1 January 1900 moved back 1,600 years, which is
// where DMYToJulian counts from.
inline constexpr double DaySerialOffset = 1830633.0;

// "Jan".."Dec" for 1..12; empty for any other month.
std::string_view MonthAbbreviation(int month);
// 1..12 for an exact, case-sensitive abbreviation; 0 for anything else.
int MonthOfAbbreviation(std::string_view letters);
// 1..12 for an abbreviation in any case ("sep", "SEP"); 0 for anything
// else ("SEPT" is none).
int MonthOfLetters(std::string_view letters);

// Julian day number of the date moved back 1,600 years. A two-digit year
// below YearPivot is taken as 20yy; a year of 100 or more counts from 1900.
double DMYToJulian(int day, int month, int year);
// The inverse of DMYToJulian, giving a two-digit year.
void JulianToDMY(double julian, int& day, int& month, int& year);

double DMYToSerial(int day, int month, int year);
void SerialToDMY(double serial, int& day, int& month, int& year);

// Serial of a seven-character date text; 0 when the text is not one (wrong
// length, unknown or wrongly capitalised month, day or year not digits).
// The day is not checked against its month: 31Feb13 is 3 March 2013.
double DateTextToSerial(std::string_view text);
// Whether date text a names a later day than b; a text that is no date is
// never later, nor earlier.
bool IsLaterDate(std::string_view a, std::string_view b);
// Date text of a serial rounded to the nearest day (halves to even); empty
// for 0 or less and for anything that is not a finite number.
std::string SerialToDateText(double serial);

// Day 1..31 that exists in the month of the two-digit year (every fourth
// year from 00 has 29 February). The month itself is not checked.
bool IsValidDay(int day, int month, int year);

// Four-digit form of a two-digit year through the window.
int FullYear(int year);
// DDMmmYY -> DDMmmYYYY; a text that is not seven characters with a numeric
// year comes back unchanged.
std::string DateTextFullYear(std::string_view text);

// "01Jan" + the pivot year and "31Dec" + the year before it (01Jan50, 31Dec49).
std::string WindowStartDateText();
std::string WindowEndDateText();

// 0..99 as two characters with a leading zero.
std::string TwoDigits(int value);
// value right-aligned in width characters with leading zeros; never cut.
std::string ZeroPad(int value, int width);

}  // namespace tw
