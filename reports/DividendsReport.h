#pragma once
// The lines of the "List of Dividends" report (window 124): the Portfolio's
// dividends in record order, limited to one dividend type, type of
// security, security and period, optionally divided by dividend type or
// type of security, with subtotals and a grand total of the tax and the
// dividend. The foreign-income part of an ordinary dividend has a line of
// its own.
#include "controls/ReportContent.h"
#include "reports/DiviReportChoices.h"
#include "reports/PortReportOptions.h"

namespace tw {

class TPortfolio;

inline constexpr char kDividendsReportTitle[] = "List of Dividends";

// How many dividends that pass the choices' tests have a reference; the
// Reference column is titled only when some do.
int CountReferences(const TPortfolio& portfolio, const TDividendsChoices& choices);

// Appends the report to the cleared content. A chosen type or security
// that the portfolio no longer has counts as all (ResolveChoices); a
// dividend-type choice outside 0..3 lists nothing.
void BuildDividendsReport(TReportContent& content, const TPortfolio& portfolio,
                          TDividendsChoices choices, const TPortReportOptions& options);

}  // namespace tw
