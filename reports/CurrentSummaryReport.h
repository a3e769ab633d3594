#pragma once
// The lines of the "Current Summary" report (window 121): the holdings of
// the Portfolio valued at today's prices, optionally of one type of
// security and as at an earlier date, in the "Normal", "Detailed" or "PE
// and Yields" style, optionally divided by type of security, with the
// associated Bank files' balances after the holdings.
#include "controls/ReportContent.h"
#include "reports/PortReportChoices.h"
#include "reports/PortReportOptions.h"

namespace tw {

class TBankAccount;
class TPortfolio;

inline constexpr char kCurrentSummaryTitle[] = "Current Summary";

// Appends the report to the cleared content. The holding totals are worked
// out on this portfolio up to the chosen date and, after the build, over
// all dates again. The Bank files' summaries come from bank (the loaded
// Bank file) or from their files in the Banks folder.
void BuildCurrentSummary(TReportContent& content, TPortfolio& portfolio,
                         TCurrentSummaryChoices choices, const TPortReportOptions& options,
                         const TBankAccount& bank);

}  // namespace tw
