#pragma once
// Readers of dates that the user typed or that come in file names. Both give
// "nothing" (an empty text, serial 0) for anything they cannot read; the
// callers show their own messages.
#include <string>
#include <string_view>

namespace tw {

// The characters that separate the parts of a typed date or time.
inline constexpr std::string_view DateSeparators = " -/,.;:";

// Normalises a typed date to a date text, or gives empty. Accepts day, month
// and year separated by any of " -/,.;:" (the month as a number or an
// abbreviation in any case), or an abbreviation between day and year with
// no separators: 5/4/13, 05.04.2013, 5 apr 13, 5-APR-2013 and 05APR13 all
// give 05Apr13. One trailing "." is ignored; longer than 10 characters
// after that is refused. A year of four or more digits must lie in the
// window 1950..2049; shorter years are taken modulo 100.
std::string ParseDateText(std::string_view text);

// ParseDateText that sounds the beep when the result is empty.
std::string ParseDateTextBeep(std::string_view text);

bool IsDateText(std::string_view text);

// Serial of a digits-only date in one of six layouts: 1 DDMMYY, 2 DDMMYYY,
// 3 DDMMYYYY, 4 YYMMDD, 5 YYYMMDD, 6 YYYYMMDD (a three-digit year counts
// from 1900: 113 is 2013; a four-digit one must lie in 1950..2049). 0 for
// an unknown layout, a missing or unreadable part, a month outside 1..12
// or a day that does not exist in its month.
double ParseNumericDate(int layout, std::string_view text);

}  // namespace tw
