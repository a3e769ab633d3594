#pragma once
// Times of day as the five-character text HH:MM, as the integer HHMM
// (hours x 100 + minutes) and as a time of day in seconds. "24:00" stands
// for the end of the day, 23:59:59.
#include <chrono>
#include <string>
#include <string_view>

namespace tw {

// "HH:MM" of an HHMM value; empty when it is negative, the hours are above
// 23 or the minutes 60 or more.
std::string HHMMToTimeText(int hhmm);

// HHMM of a time text (hours in characters 1-2, minutes in 4-5); 0 when
// either part is not a number.
int TimeTextToHHMM(std::string_view text);

// Normalises a typed time ("930", "9.30", "9") to HH:MM, or gives empty.
// Hours 0..24 and minutes 0..59; 24 only as "24:00".
std::string ParseTimeText(std::string_view text);

// Time of day of a time text; hours clamped to 0..24 and minutes to 0..59.
// 23:59:59 for hours of 24 and for a text whose parts are not numbers.
std::chrono::seconds TimeTextToDateTime(std::string_view text);

// HH:MM of a time of day (whole days are ignored, seconds dropped);
// 23:59:59 is written "24:00".
std::string DateTimeToTimeText(std::chrono::seconds timeOfDay);

}  // namespace tw
