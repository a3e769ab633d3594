/*
 * Turns typed text into HH:MM and keeps the last time that could be read. SetTimeNow and Commit
 * both read through ReadTimeEditText, whose empty result means refused and leaves the stored time
 * as it was. They part on empty text: SetTimeNow clears the time, Commit stores 00:00, and
 * DisplayText shows a dash for either.
 */
#include "controls/TimeEditState.h"

#include <algorithm>

#include "base/Bleep.h"
#include "base/DateParse.h"
#include "base/DateSerial.h"
#include "base/Numbers.h"
#include "base/TextHelpers.h"

namespace tw {
namespace {

// An empty part reads as 0.
bool ReadPart(std::string_view part, int& value) {
  value = 0;
  return part.empty() || ParseInteger(part, value);
}

}  // namespace

std::string ReadTimeEditText(std::string_view typed) {
  std::string text(TrimSpaces(typed));
  int hoursOnly = 0;
  // Adds minutes to a bare hour first, as the split below would take 12 for 00:12; 45 is no hour
  // and does become 00:45.
  if (ParseInteger(text, hoursOnly) && hoursOnly > 0 && hoursOnly < 24) text += ":00";
  std::size_t separator = text.find_first_of(DateSeparators);
  if (separator == std::string::npos) {
    // The last two digits are minutes: 930 splits at 1 into 9:30, and a single 0 becomes :0,
    // midnight.
    separator = text.size() >= 2 ? text.size() - 2 : 0;
    text.insert(separator, ":");
  }
  int hours = 0, minutes = 0;
  if (!ReadPart(std::string_view(text).substr(0, separator), hours) ||
      !ReadPart(std::string_view(text).substr(separator + 1), minutes))
    return {};
  if (hours < 0 || hours >= 24 || minutes < 0 || minutes >= 60) return {};
  return TwoDigits(hours) + ":" + TwoDigits(minutes);
}

bool AcceptsTimeKey(char key) {
  return static_cast<unsigned char>(key) < ' ' || (key >= '0' && key <= '9') ||
         DateSeparators.find(key) != std::string_view::npos;
}

bool TTimeEditState::SetTimeNow(std::string_view text) {
  if (text == timeNow_) return true;
  if (text.empty()) {
    timeNow_.clear();
    return true;
  }
  const std::string time = ReadTimeEditText(text);
  if (time.empty()) {
    if (AllowBell) Bleep();
    return false;
  }
  timeNow_ = time;
  return true;
}

void TTimeEditState::SetLeadSpaces(int count) { leadSpaces_ = std::clamp(count, 0, 9); }

bool TTimeEditState::Commit(std::string_view text) {
  const std::string time = ReadTimeEditText(text);
  Valid = !time.empty();
  if (Valid) timeNow_ = time;
  return Valid;
}

std::string TTimeEditState::DisplayText() const {
  if (timeNow_.empty() || timeNow_ == "00:00") return Spaces(leadSpaces_) + "-";
  return Spaces(leadSpaces_) + timeNow_;
}

}  // namespace tw
