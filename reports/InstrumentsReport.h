#pragma once
// The lines of the "List of Security Types" report (window 127): a legend
// of the D/N/P/T columns, then each type of security in the types' display
// order with its three settings as "Yes" or " - " and the dividend tax rate
// its rate number picks from the base currency's table.
#include "controls/ReportContent.h"

namespace tw {

class TPortfolio;

inline constexpr char kInstrumentsReportTitle[] = "List of Security Types";

// Appends the report to the cleared content. A rate number outside the
// table's five counts as the nearest one, as everywhere else.
void BuildInstrumentsReport(TReportContent& content, const TPortfolio& portfolio);

}  // namespace tw
