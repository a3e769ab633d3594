#pragma once
// The lines of the "List of Price Data" report (window 221): every date of
// the Companies file with the chosen name's closing price, five date and
// price pairs to a line, the dates running down the first column, then
// down the second and so on; or the dates alone.
#include "controls/ReportContent.h"

namespace tw {

class TDatePrices;
struct TCompanyPricesChoices;

inline constexpr char kCompanyPricesTitle[] = "List of Price Data";

// Finds the chosen name again first (see FindChosenName). While no name is
// chosen, the dates show with empty price cells and no record is read.
// nameChars is the "Name chars" layout option.
void BuildCompanyPricesReport(TReportContent& content, const TDatePrices& table,
                              TCompanyPricesChoices& choices, int nameChars);

}  // namespace tw
