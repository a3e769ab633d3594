#pragma once
// The lines of the "List of Transactions" report (window 123): the
// Portfolio's transactions in display order, limited to one transaction
// type, type of security, security and period, optionally divided by
// transaction type or type of security, with subtotals and a grand total;
// limited to one security over all dates and types it also shows that
// security's holding summary.
#include "controls/ReportContent.h"
#include "reports/PortReportChoices.h"
#include "reports/PortReportOptions.h"

namespace tw {

class TPortfolio;

inline constexpr char kTransactionsReportTitle[] = "List of Transactions";

// Appends the report to the cleared content. The holding totals are worked
// out afresh on this portfolio, over all dates, which is how every report
// leaves them. A chosen type or security that the portfolio no longer has
// counts as all (ResolveChoices).
void BuildTransactionsReport(TReportContent& content, TPortfolio& portfolio,
                             TTransactionsChoices choices, const TPortReportOptions& options);

}  // namespace tw
