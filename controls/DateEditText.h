#pragma once
// Reading typed dates for the date edits, and their order within a century
// window that each edit may set for itself (BaseYear).
#include <string>
#include <string_view>

namespace tw {

// How strictly a typed date is read: the grid cells and the date edits
// share one reader but differ in length, month and year rules.
struct TTypedDateRules {
  std::size_t KeepFirst;     // characters considered at all
  std::size_t MaxLength;     // longer (after a final point is dropped) is refused
  std::size_t MonthPartCut;  // a month between separators is cut to this
  bool YearModulo100;        // 2013 reads as 13; else a year above 99 is refused
};

inline constexpr TTypedDateRules kDateEditRules{14, 10, 4, true};

// Day, month and year separated by any of " -/,.;:" (the month as a number
// or its three-letter abbreviation), or the abbreviation between day and
// year without separators. Gives the seven-character date text, or empty.
std::string ReadTypedDate(std::string_view text, const TTypedDateRules& rules);

// The date edits' reading: 5/4/13, 5-apr-2013, 05.04.13, 5apr13 and
// 05APR2013 all give 05Apr13; "5-Sept-13" and texts above ten characters
// are refused.
inline std::string ReadDateEditText(std::string_view text) {
  return ReadTypedDate(text, kDateEditRules);
}

// A number that orders date texts within the window starting at baseYear:
// two-digit years from baseYear mod 100 upwards come before those below
// it. 0 for a text that is not a seven-character date text.
int DateOrdinal(std::string_view dateText, int baseYear);

}  // namespace tw
