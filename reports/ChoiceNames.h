#pragma once
// The choice-box texts that the Portfolio reports keep for their headings,
// and the step that finds a report's chosen type and security again before
// it is built or specified.
#include <array>
#include <string>

#include "reports/ReportScope.h"

namespace tw {

// Texts of the choice boxes at OK, shown in the reports' headings. Slot 0
// the first box (transaction type, style, dividend type), 1 type of
// security, 2 and 3 the hidden sector boxes, 4 security.
using TChoiceNames = std::array<std::string, 6>;
inline constexpr int kChoiceFirst = 0;
inline constexpr int kChoiceType = 1;
inline constexpr int kChoiceSecurity = 4;
inline constexpr std::size_t kChoiceNameChars = 24;
// Every slot "All Entries", as before any choice.
TChoiceNames AllEntriesNames();

// Finds the chosen type and security of a report's choices (anything with
// a Scope and ChoiceNames) again in the portfolio; one it no longer has
// falls back to all, with the text "All Entries".
template <class TChoices>
void ResolveChoices(TChoices& choices, const TPortfolio& portfolio) {
  ResolveScope(choices.Scope, portfolio, choices.ChoiceNames[kChoiceType],
               choices.ChoiceNames[kChoiceSecurity]);
}

}  // namespace tw
