#pragma once
// The date held by a date edit: the normalised date text, the century
// window of its two-digit years and the inclusive limits of what the user
// may enter. Entries never report errors: an entry that does not read, or
// lies outside the limits, leaves the previous date in place.
#include <string>
#include <string_view>

namespace tw {

class TDateEditState {
 public:
  const std::string& DateNow() const { return dateNow_; }
  // From code: empty clears; any other text must read as a date (limits
  // are not applied). Returns false, and beeps when AllowBell, when the
  // text does not read; the date is then unchanged.
  bool SetDateNow(std::string_view text);

  const std::string& LoDate() const { return loDate_; }
  const std::string& HiDate() const { return hiDate_; }
  // Stored normalised, and only when the text reads as a date.
  void SetLoDate(std::string_view text);
  void SetHiDate(std::string_view text);

  int BaseYear() const { return baseYear_; }
  // The first year of the window; the limits become the whole window
  // (1950: 01Jan50 to 31Dec49; 1920: 01Jan20 to 31Dec19).
  void SetBaseYear(int year);

  bool AllowBell = true;
  // Spaces shown before the date (at most 9).
  int LeadSpaces() const { return leadSpaces_; }
  void SetLeadSpaces(int count);
  // Result of the last commit.
  bool Valid = true;

  // The user's entry, on leaving the control or Enter: valid when it reads
  // and lies within the limits; an empty entry is never valid.
  bool Commit(std::string_view text);
  std::string DisplayText() const;

 private:
  std::string dateNow_;
  std::string loDate_ = "01Jan50";
  std::string hiDate_ = "31Dec49";
  int baseYear_ = 1950;
  int leadSpaces_ = 3;
};

}  // namespace tw
