#pragma once
// The time held by a time edit, as HH:MM. A committed empty entry is
// midnight, which the edit shows as a dash.
#include <string>
#include <string_view>

namespace tw {

// Reads a typed time: "9" is 09:00, "930" 09:30, "1745" 17:45, "9.30" and
// "9:30" 09:30; hours below 24 and minutes below 60 (24:00 is refused).
// An empty text reads as 00:00. Gives HH:MM, or empty when it does not read.
std::string ReadTimeEditText(std::string_view text);

// Digits, the separators " -/,.;:" and control characters.
bool AcceptsTimeKey(char key);

class TTimeEditState {
 public:
  const std::string& TimeNow() const { return timeNow_; }
  // From code: empty clears; any other text must read as a time. Returns
  // false, and beeps when AllowBell, when it does not; the time is then
  // unchanged.
  bool SetTimeNow(std::string_view text);

  bool AllowBell = true;
  int LeadSpaces() const { return leadSpaces_; }
  void SetLeadSpaces(int count);
  bool Valid = true;

  // The user's entry, on leaving the control or Enter.
  bool Commit(std::string_view text);
  std::string DisplayText() const;

 private:
  std::string timeNow_;
  int leadSpaces_ = 3;
};

}  // namespace tw
