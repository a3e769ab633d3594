/*
 * Guards the date of a date edit, which changes only through SetDateNow, called from code, and
 * Commit, which takes the user's entry. Both store the reader's normalised text, but Commit alone
 * applies the limits. Changing the base year replaces both limits, so narrower ones must be set
 * after it.
 */
#include "controls/DateEditState.h"

#include <algorithm>

#include "base/Bleep.h"
#include "base/DateSerial.h"
#include "base/TextHelpers.h"
#include "controls/DateEditText.h"

namespace tw {

bool TDateEditState::SetDateNow(std::string_view text) {
  if (text == dateNow_) return true;
  if (text.empty()) {
    dateNow_.clear();
    return true;
  }
  const std::string date = ReadDateEditText(text);
  if (date.empty()) {
    if (AllowBell) Bleep();
    return false;
  }
  dateNow_ = date;
  return true;
}

void TDateEditState::SetLoDate(std::string_view text) {
  const std::string date = ReadDateEditText(text);
  if (!date.empty()) loDate_ = date;
}

void TDateEditState::SetHiDate(std::string_view text) {
  const std::string date = ReadDateEditText(text);
  if (!date.empty()) hiDate_ = date;
}

void TDateEditState::SetBaseYear(int year) {
  if (year == baseYear_) return;
  baseYear_ = year;
  // Adding 100 keeps the remainder from 0 to 99 for negative years too.
  const int first = ((year % 100) + 100) % 100;
  loDate_ = "01Jan" + TwoDigits(first);
  hiDate_ = "31Dec" + TwoDigits(first == 0 ? 99 : first - 1);
}

void TDateEditState::SetLeadSpaces(int count) { leadSpaces_ = std::clamp(count, 0, 9); }

bool TDateEditState::Commit(std::string_view text) {
  // Trimmed because DisplayText puts spaces before the date, which the reader would take for
  // separators.
  const std::string date = ReadDateEditText(TrimSpaces(text));
  // Compared as ordinals because the century window decides the order: from 1950, 05Apr13 gives
  // 1130406, between 500102 for 01Jan50 and 1491232 for 31Dec49.
  const int ordinal = DateOrdinal(date, baseYear_);
  Valid = !date.empty() && ordinal >= DateOrdinal(loDate_, baseYear_) &&
          ordinal <= DateOrdinal(hiDate_, baseYear_);
  if (Valid) dateNow_ = date;
  return Valid;
}

std::string TDateEditState::DisplayText() const {
  return dateNow_.empty() ? std::string() : Spaces(leadSpaces_) + dateNow_;
}

}  // namespace tw
