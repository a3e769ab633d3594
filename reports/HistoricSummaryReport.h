#pragma once
// The lines of the "Historic Summary" report (window 122): every security
// sold within the chosen period, with the number sold, when the units sold
// were first bought, their cost, the last sale, the proceeds and the gain,
// in the "Normal", "Detailed" or "Extended" style, optionally of one type
// of security and (Normal and Detailed) divided by type of security.
#include "controls/ReportContent.h"
#include "reports/PortReportChoices.h"
#include "reports/PortReportOptions.h"

namespace tw {

class TPortfolio;

inline constexpr char kHistoricSummaryTitle[] = "Historic Summary";

// Appends the report to the cleared content. The holding totals are worked
// out on this portfolio for the period's sales and, after the build, over
// all dates again, so that the Portfolio's holdings and costs are left as
// they were.
void BuildHistoricSummary(TReportContent& content, TPortfolio& portfolio,
                          THistoricSummaryChoices choices, const TPortReportOptions& options);

}  // namespace tw
