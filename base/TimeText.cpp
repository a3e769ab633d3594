/*
 * Converts times of day between typed text, HH:MM text, HHMM integers and seconds. ParseTimeText
 * accepts loose typing and gives the fixed form, whose character positions ReadTimeFields relies
 * on for the other two text readers. The end of the day is held as 23:59:59 and shown as "24:00",
 * so it stays within its own date.
 */
#include "base/TimeText.h"

#include <algorithm>

#include "base/DateParse.h"
#include "base/DateSerial.h"
#include "base/Numbers.h"
#include "base/TextHelpers.h"

namespace tw {
namespace {

constexpr std::chrono::seconds kEndOfDay{23 * 3600 + 59 * 60 + 59};

std::string TimeText(int hours, int minutes) { return TwoDigits(hours) + ":" + TwoDigits(minutes); }

// Hours in characters 1-2 and minutes in 4-5 of a time text.
bool ReadTimeFields(std::string_view text, int& hours, int& minutes) {
  const std::string_view h = text.substr(0, std::min<size_t>(2, text.size()));
  // The length test keeps substr from throwing on a text too short to have a character 4; the
  // minutes are then empty.
  const std::string_view m = text.size() > 3 ? text.substr(3, 2) : std::string_view();
  return ParseInteger(h, hours) && ParseInteger(m, minutes);
}

}  // namespace

std::string HHMMToTimeText(int hhmm) {
  if (hhmm < 0) return {};
  // 930 splits into 9 hours and 30 minutes.
  const int hours = hhmm / 100, minutes = hhmm - 100 * hours;
  if (hours > 23 || minutes >= 60) return {};
  return TimeText(hours, minutes);
}

int TimeTextToHHMM(std::string_view text) {
  int hours = 0, minutes = 0;
  return ReadTimeFields(text, hours, minutes) ? hours * 100 + minutes : 0;
}

std::string ParseTimeText(std::string_view text) {
  const std::string_view t = TrimSpaces(text);
  if (t.empty()) return {};
  std::string_view hoursPart = t, minutesPart;
  const size_t separator = t.find_first_of(DateSeparators);
  if (separator != std::string_view::npos) {
    hoursPart = t.substr(0, separator);
    minutesPart = t.substr(separator + 1);
  } else if (t.size() > 2) {
    // Without a separator the last two characters are the minutes: "930" gives 9 and 30. One or
    // two characters are hours alone, so "9" becomes "09:00".
    hoursPart = t.substr(0, t.size() - 2);
    minutesPart = t.substr(t.size() - 2);
  }
  int hours = 0, minutes = 0;
  if (!ParseInteger(hoursPart, hours)) return {};
  if (!minutesPart.empty() || separator != std::string_view::npos) {
    if (!ParseInteger(minutesPart, minutes)) return {};
  }
  if (hours < 0 || hours > 24 || minutes < 0 || minutes > 59) return {};
  if (hours == 24 && minutes != 0) return {};
  return TimeText(hours, minutes);
}

std::chrono::seconds TimeTextToDateTime(std::string_view text) {
  int hours = 0, minutes = 0;
  if (!ReadTimeFields(TrimSpaces(text), hours, minutes)) return kEndOfDay;
  // Out-of-range parts are pulled in, not turned down: "09:75" gives 09:59, and 25 hours become
  // 24, the end of the day.
  hours = std::clamp(hours, 0, 24);
  minutes = std::clamp(minutes, 0, 59);
  if (hours == 24) return kEndOfDay;
  return std::chrono::hours(hours) + std::chrono::minutes(minutes);
}

std::string DateTimeToTimeText(std::chrono::seconds timeOfDay) {
  using namespace std::chrono;
  // Rounding down to whole days keeps t from 0 up to a day even for a negative time: -1 second
  // becomes 23:59:59.
  const seconds t = timeOfDay - floor<days>(timeOfDay);
  // Only this exact second is the end of the day; 23:59:58 gives "23:59".
  if (t == kEndOfDay) return "24:00";
  const auto hours = duration_cast<std::chrono::hours>(t);
  const auto minutes = duration_cast<std::chrono::minutes>(t - hours);
  return TimeText(static_cast<int>(hours.count()), static_cast<int>(minutes.count()));
}

}  // namespace tw
