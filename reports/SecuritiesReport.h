#pragma once
// The lines of the "List of Security Names" report (window 126): the
// Portfolio's securities in the securities window's order, either as one
// table of names (cut to "Name chars") and types, or grouped under the
// types of security that have securities, each name uncut after four
// spaces.
#include "controls/ReportContent.h"
#include "reports/PortReportOptions.h"

namespace tw {

class TPortfolio;

inline constexpr char kSecuritiesReportTitle[] = "List of Security Names";

// The list orders of the report's choice.
inline constexpr int kSecuritiesNormal = 0;
inline constexpr int kSecuritiesByType = 1;

// Appends the report in that order to the cleared content; any order other
// than kSecuritiesByType gives the table.
void BuildSecuritiesReport(TReportContent& content, const TPortfolio& portfolio, int order,
                           const TPortReportOptions& options);

}  // namespace tw
