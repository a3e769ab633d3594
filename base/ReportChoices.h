#pragma once
// The choices every report's Specify dialog shares: detail levels, the
// period caption, and the values a Specify dialog starts with.
#include <string>
#include <string_view>
#include <vector>

namespace tw {

// The list cleared and filled with "Normal", "Detailed" and, for variant
// 1, "PE and Yields", for any other variant "Extended".
void FillDetailChoices(std::vector<std::string>& list, int variant);
// Variant 1 (current summary) and variant 2 (historic summary).
void FillDetailChoicesPE(std::vector<std::string>& list);
void FillDetailChoicesExtended(std::vector<std::string>& list);

// Period modes of FormatPeriodCaption.
inline constexpr int PeriodAll = 1;
inline constexpr int PeriodRange = 2;
inline constexpr int PeriodTaxYear = 3;

// Sets the caption printed on a report for its period: "All Entries",
// "from - to" or "Tax year (from - to)" (at most seven characters of each
// date are used); any other mode leaves the caption as it is.
void FormatPeriodCaption(std::string_view from, std::string_view to, int mode,
                         std::string& caption);

// What a Specify dialog starts with before the user chooses: every
// entry, the whole date window, today's tax year.
struct TReportSpecStart {
  std::string Selection;    // "All Entries"
  std::string FromText;     // 01Jan50
  std::string ToText;       // 31Dec49
  double FromSerial = 0;    // 0: no lower limit
  double ToSerial = 99999;  // no upper limit
  int TaxYearIndex = 0;     // TaxYearIndexNow
  std::string TaxFromText;  // TaxYearStartText
  std::string TaxToText;    // TaxYearEndText
  double TaxFromSerial = 0;
  double TaxToSerial = 0;
  int CGTRules = 1;  // CGTRuleSet
};

// The start values, from the clock's today.
TReportSpecStart ReportSpecStart();

// The shared list that report windows fill with their choices.
std::vector<std::string>& ChoiceList();

}  // namespace tw
